/*
 * Counts in how many files of the given folders each candidate number occurs, and writes the
 * listing as text, CSV or JSON. Run turns the parsed options into a TallyRequest, and RunTally
 * carries it through listing, counting, building the report, formatting and writing. File failures
 * on the way do not stop the work: they are gathered, reported, and decide the exit status at the
 * end. A filter that fails to load ends the run before any folder is listed.
 */
#include "cli/tally_command.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <iterator>
#include <utility>

#include "analysis/filtered_report.h"
#include "analysis/report.h"
#include "cli/folder_files.h"
#include "cli/message_texts.h"
#include "cli/run_cli.h"
#include "cli/standard_output.h"
#include "engine/file_set_counter.h"
#include "engine/patterns.h"
#include "files/text_file.h"

namespace vextora {

// A bound that was given is taken as it stands; a missing one follows the file count. With no
// bounds, 12 files give 12 to 100 and 150 files give 150 to 150. The count is capped at INT_MAX
// before the cast because the bounds are int.
CountRange ListedRange(std::optional<int> lower, std::optional<int> upper, std::size_t fileCount) {
  // As the window does after a load: from the number of files up, and never
  // a range that ends below where it starts.
  const int files = static_cast<int>(std::min<std::size_t>(fileCount, INT_MAX));
  return {lower.value_or(files), upper.value_or(std::max(kDefaultUpperBound, files))};
}

namespace {

// The text is the window's own; the other formats carry the groups it lists.
std::string FormatResult(const TallyRequest& request, TallyReport report, std::size_t fileCount,
                         int lower, int upper) {
  // The report is held by value, so its text can be moved out. Csv and Json read its groups
  // instead, which is why RunTally keeps the buckets for them.
  switch (request.format) {
    case ReportFormat::Text:
      return std::move(report.text);
    case ReportFormat::Csv:
      return TallyCsv(ListedGroups(report, lower, upper));
    case ReportFormat::Json:
      return TallyJson({request.type, fileCount, lower, upper, report.codeCount,
                        ListedGroups(report, lower, upper)});
  }
  // Reached only by a format that matches no case above.
  return std::move(report.text);
}

}  // namespace

int RunTally(const TallyRequest& request, std::ostream& out, CliPrompter& prompter) {
  std::vector<FileError> failures;
  const std::vector<FolderFileNames> files = ListFolderFileNames(request.folders, failures);
  std::size_t fileCount = 0;
  for (const FolderFileNames& names : files) fileCount += names.size();
  // The same digits must go to the candidates and to the counting options, so that both speak of
  // codes of one length.
  const PatternList candidates = BuildPatternList(request.type, request.digits);
  prompter.ShowProgress("tally: reading and counting " + std::to_string(fileCount) + " files");
  // Only the counts are needed here, so no text is kept once it is counted.
  CountOptions options;
  options.digits = request.digits;
  FileSetCounts counted = CountFileCodes(files, options);
  failures.insert(failures.end(), counted.errors.begin(), counted.errors.end());
  const CountRange range = ListedRange(request.lower, request.upper, counted.fileCount);
  std::vector<std::uint32_t> candidateCounts = CountCandidates(counted.counts, candidates);
  // The text alone needs no buckets.
  const ReportBuckets buckets =
      request.format == ReportFormat::Text ? ReportBuckets::Left : ReportBuckets::Kept;
  // The choice of buckets reaches only the unfiltered build; the filtered one takes the candidates
  // as strings.
  TallyReport report =
      request.filter
          ? BuildFilteredReport(*request.filter, candidates.Strings(), candidateCounts,
                                counted.fileCount, range.lower, range.upper, request.showHeaders)
          : BuildReport(candidates, candidateCounts, counted.fileCount, range.lower, range.upper,
                        request.showHeaders, buckets);
  // Copied now because the report is moved into FormatResult before the count is told.
  const int codeCount = report.codeCount;
  prompter.EndProgress();
  for (const FileError& failure : failures) prompter.Report(failure);
  // Every candidate is then listed as held by no file, which reads as a
  // result; a folder that could not be listed has been told already.
  if (counted.fileCount == 0 && failures.empty()) prompter.Tell(cli_text::kNoNumberFiles);

  const std::string result =
      FormatResult(request, std::move(report), counted.fileCount, range.lower, range.upper);
  const FileResult written = request.outputPath ? WriteTextFile(result, *request.outputPath)
                                                : WriteStandardOutput(out, result);
  // A FileResult holds an error when set, so this branch is the failed write. The loop over
  // failures has already run, hence the separate Report; the push makes the exit status count it.
  if (written) {
    prompter.Report(*written);
    failures.push_back(*written);
  }
  prompter.Tell("码数: " + std::to_string(codeCount));
  return failures.empty() ? kExitSuccess : kExitFileFailure;
}

TallyCommand::TallyCommand()
    : CliCommand("tally",
                 "Tally the \"*.txt\" files of the folders; the result goes to standard output, "
                 "the code count to standard error") {}

void TallyCommand::AddOptions(CLI::App& command) {
  type_.AddTo(command);
  digits_.AddTo(command, type_);
  bounds_.AddTo(command, "Lowest occurrence count listed (default: the number of files)",
                "Highest occurrence count listed (default: 100, or the number of files when "
                "more)");
  command.add_flag("--headers", headers_, "Put a header line over each count's group");
  AddChoiceOption(command, "--format", format_, kReportFormatNames,
                  "Result format: text (the window's bytes, default), csv (code,files rows), "
                  "json (the groups and the range)");
  command
      .add_option("--output", output_, "Write the result to FILE instead of stdout (\"-\": stdout)")
      ->type_name("FILE");
  filter_.AddTo(command);
  command.add_option("FOLDER", folders_, "Folders of number files")->required();
}

int TallyCommand::Run(std::ostream& out, CliPrompter& prompter) const {
  TallyRequest request;
  LoadedFilter loaded = LoadFilter(filter_.path(), type_.type(), prompter, digits_.digits());
  if (loaded.failureStatus) return *loaded.failureStatus;
  request.filter = std::move(loaded.filter);
  request.type = type_.type();
  request.digits = digits_.digits();
  request.lower = bounds_.lower();
  request.upper = bounds_.upper();
  request.showHeaders = headers_;
  // The position of the name is cast straight to the enum, so kReportFormatNames must keep the
  // order of ReportFormat's values.
  request.format = static_cast<ReportFormat>(IndexOfName(kReportFormatNames, format_));
  // "-" is standard output, as for the tools it is used with.
  if (output_ != "-") request.outputPath = output_;
  std::transform(folders_.begin(), folders_.end(), std::back_inserter(request.folders),
                 FolderArgument);
  return RunTally(request, out, prompter);
}

}  // namespace vextora
