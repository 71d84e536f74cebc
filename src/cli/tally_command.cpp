#include "cli/tally_command.h"

#include <algorithm>
#include <cerrno>
#include <climits>

#include "cli/folder_files.h"
#include "cli/run_cli.h"
#include "cli/standard_output.h"
#include "files/text_file.h"
#include "stats/file_set_counter.h"
#include "stats/patterns.h"
#include "stats/report.h"

namespace vextora {

CountRange ListedRange(std::optional<int> lower, std::optional<int> upper, std::size_t fileCount) {
  // As the window does after a load: from the number of files up, and never
  // a range that ends below where it starts.
  const int files = static_cast<int>(std::min<std::size_t>(fileCount, INT_MAX));
  return {lower.value_or(files), upper.value_or(std::max(kDefaultUpperBound, files))};
}

int RunTally(const TallyCommand& command, std::ostream& out, CliPrompter& prompter) {
  std::vector<FileError> failures;
  const std::vector<std::string> paths = ListFolderFiles(command.folders, failures);
  const std::vector<std::string> candidates = BuildPatterns(command.typeIndex);
  prompter.ShowProgress("tally: reading and counting " + std::to_string(paths.size()) + " files");
  // Only the counts are needed here, so no text is kept once it is counted.
  FileSetCounts counted = CountFileCodes(paths);
  failures.insert(failures.end(), counted.errors.begin(), counted.errors.end());
  const CountRange range = ListedRange(command.lower, command.upper, counted.fileCount);
  const TallyReport report =
      BuildReport(candidates, CountCandidates(counted.counts, candidates), counted.fileCount,
                  range.lower, range.upper, command.showHeaders);
  prompter.EndProgress();
  for (const FileError& failure : failures) prompter.Report(failure);

  const FileResult written = command.outputPath ? WriteTextFile(report.text, *command.outputPath)
                                                : WriteStandardOutput(out, report.text);
  if (written) {
    prompter.Report(*written);
    failures.push_back(*written);
  }
  prompter.Tell("码数: " + std::to_string(report.codeCount));
  return failures.empty() ? kExitSuccess : kExitFileFailure;
}

}  // namespace vextora
