#include "cli/tally_command.h"

#include <algorithm>
#include <cerrno>
#include <climits>

#include "analysis/report.h"
#include "cli/folder_files.h"
#include "cli/message_texts.h"
#include "cli/run_cli.h"
#include "cli/standard_output.h"
#include "engine/file_set_counter.h"
#include "engine/patterns.h"
#include "files/text_file.h"

namespace vextora {

CountRange ListedRange(std::optional<int> lower, std::optional<int> upper, std::size_t fileCount) {
  // As the window does after a load: from the number of files up, and never
  // a range that ends below where it starts.
  const int files = static_cast<int>(std::min<std::size_t>(fileCount, INT_MAX));
  return {lower.value_or(files), upper.value_or(std::max(kDefaultUpperBound, files))};
}

namespace {

// The text is the window's own; the other formats carry the groups it lists.
std::string FormatResult(const TallyCommand& command, const TallyReport& report,
                         std::size_t fileCount, int lower, int upper) {
  switch (command.format) {
    case ReportFormat::Text:
      return report.text;
    case ReportFormat::Csv:
      return TallyCsv(ListedGroups(report, lower, upper));
    case ReportFormat::Json:
      return TallyJson({command.typeIndex, fileCount, lower, upper, report.codeCount,
                        ListedGroups(report, lower, upper)});
  }
  return report.text;
}

}  // namespace

int RunTally(const TallyCommand& command, std::ostream& out, CliPrompter& prompter) {
  std::vector<FileError> failures;
  const std::vector<FolderFileNames> files = ListFolderFileNames(command.folders, failures);
  std::size_t fileCount = 0;
  for (const FolderFileNames& names : files) fileCount += names.size();
  const std::vector<std::string> candidates = BuildPatterns(command.typeIndex);
  prompter.ShowProgress("tally: reading and counting " + std::to_string(fileCount) + " files");
  // Only the counts are needed here, so no text is kept once it is counted.
  FileSetCounts counted = CountFileCodes(files);
  failures.insert(failures.end(), counted.errors.begin(), counted.errors.end());
  const CountRange range = ListedRange(command.lower, command.upper, counted.fileCount);
  const TallyReport report =
      BuildReport(candidates, CountCandidates(counted.counts, candidates), counted.fileCount,
                  range.lower, range.upper, command.showHeaders);
  prompter.EndProgress();
  for (const FileError& failure : failures) prompter.Report(failure);
  // Every candidate is then listed as held by no file, which reads as a
  // result; a folder that could not be listed has been told already.
  if (counted.fileCount == 0 && failures.empty()) prompter.Tell(cli_text::kNoNumberFiles);

  const std::string result =
      FormatResult(command, report, counted.fileCount, range.lower, range.upper);
  const FileResult written = command.outputPath ? WriteTextFile(result, *command.outputPath)
                                                : WriteStandardOutput(out, result);
  if (written) {
    prompter.Report(*written);
    failures.push_back(*written);
  }
  prompter.Tell("码数: " + std::to_string(report.codeCount));
  return failures.empty() ? kExitSuccess : kExitFileFailure;
}

}  // namespace vextora
