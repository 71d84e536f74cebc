#include "cli/tally_command.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <iterator>

#include "cli/run_cli.h"
#include "cli/standard_output.h"
#include "files/number_files.h"
#include "files/text_file.h"
#include "stats/file_set_counter.h"
#include "stats/patterns.h"
#include "stats/report.h"

namespace vextora {

namespace {

// The "*.txt" files of every folder, folders in the order given. A folder that
// cannot be listed is a failure, never an empty folder.
std::vector<std::string> ListFiles(const std::vector<std::string>& folders,
                                   std::vector<FileError>& failures) {
  std::vector<std::string> paths;
  for (const std::string& folder : folders) {
    NumberFileList list = ListNumberFiles(folder);
    if (list.error) failures.push_back(*list.error);
    paths.insert(paths.end(), std::make_move_iterator(list.paths.begin()),
                 std::make_move_iterator(list.paths.end()));
  }
  return paths;
}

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
  const std::vector<std::string> paths = ListFiles(command.folders, failures);
  const std::vector<std::string> candidates = BuildPatterns(command.typeIndex);
  prompter.ShowProgress("tally: reading and counting " + std::to_string(paths.size()) + " files");
  // Only the counts are needed here, so no text is kept once it is counted.
  FileSetCounts counted = CountFileCodes(paths);
  failures.insert(failures.end(), counted.errors.begin(), counted.errors.end());
  // As the window does after a load: from the number of files up, and never
  // a range that ends below where it starts.
  const int fileCount = static_cast<int>(std::min<std::size_t>(counted.fileCount, INT_MAX));
  const int lower = command.lower.value_or(fileCount);
  const int upper = command.upper.value_or(std::max(kDefaultUpperBound, fileCount));
  const TallyReport report = BuildReport(candidates, CountCandidates(counted.counts, candidates),
                                         counted.fileCount, lower, upper, command.showHeaders);
  prompter.EndProgress();
  for (const FileError& failure : failures) prompter.Report(failure);

  const std::string result = FormatResult(command, report, counted.fileCount, lower, upper);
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
