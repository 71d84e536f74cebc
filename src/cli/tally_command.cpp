#include "cli/tally_command.h"

#include <filesystem>
#include <iterator>
#include <system_error>

#include "cli/run_cli.h"
#include "files/number_files.h"
#include "files/text_file.h"
#include "stats/file_set_counter.h"
#include "stats/patterns.h"
#include "stats/report.h"

namespace vextora {

namespace {

// The "*.txt" files of every folder, folders in the order given. A path that
// is no folder is told like a file that cannot be opened: the window's chooser
// would never have accepted it, so here it is a failure, not an empty set.
std::vector<std::string> ListFiles(const std::vector<std::string>& folders, CliPrompter& prompter) {
  std::vector<std::string> paths;
  for (const std::string& folder : folders) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
      prompter.Show(folder + "不存在！");
      continue;
    }
    std::vector<std::string> found = ListNumberFiles(folder);
    paths.insert(paths.end(), std::make_move_iterator(found.begin()),
                 std::make_move_iterator(found.end()));
  }
  return paths;
}

}  // namespace

int RunTally(const TallyCommand& command, std::ostream& out, CliPrompter& prompter) {
  const std::vector<std::string> paths = ListFiles(command.folders, prompter);
  const std::vector<std::string> candidates = BuildPatterns(command.typeIndex);
  prompter.ShowProgress("tally: reading and counting " + std::to_string(paths.size()) + " files");
  // Only the counts are needed here, so no text is kept once it is counted.
  const FileSetCounts counted = CountFileCodes(paths, prompter);
  const int lower = command.lower.value_or(static_cast<int>(counted.fileCount));
  const TallyReport report =
      BuildReport(candidates, CountCandidates(counted.counts, candidates), counted.fileCount, lower,
                  command.upper, command.showHeaders);
  prompter.EndProgress();

  if (command.outputPath) {
    WriteTextFile(report.text, *command.outputPath, prompter);
  } else {
    out.write(report.text.data(), static_cast<std::streamsize>(report.text.size()));
    out.flush();
  }
  prompter.Tell("码数: " + std::to_string(report.codeCount));
  return prompter.MessageCount() == 0 ? kExitSuccess : kExitFileFailure;
}

}  // namespace vextora
