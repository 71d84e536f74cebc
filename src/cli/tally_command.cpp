#include "cli/tally_command.h"

#include <filesystem>
#include <system_error>

#include "cli/run_cli.h"
#include "files/number_files.h"
#include "files/text_file.h"
#include "stats/occurrence_counter.h"
#include "stats/report.h"

namespace vextora {

namespace {

// The texts of every folder's "*.txt" files, folders in the order given. A path
// that is no folder is told like a file that cannot be opened: the window's
// chooser would never have accepted it, so here it is a failure, not an empty set.
std::vector<std::string> LoadTexts(const std::vector<std::string>& folders, CliPrompter& prompter) {
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < folders.size(); ++i) {
    std::error_code error;
    if (!std::filesystem::is_directory(folders[i], error)) {
      prompter.Show(folders[i] + "不存在！");
      continue;
    }
    for (LoadedFile& file : LoadNumberFiles(folders[i], prompter)) {
      texts.push_back(std::move(file.text));
    }
    prompter.ShowProgress("tally: " + std::to_string(texts.size()) + " files read from " +
                          std::to_string(i + 1) + " of " + std::to_string(folders.size()) +
                          " folders");
  }
  return texts;
}

}  // namespace

int RunTally(const TallyCommand& command, std::ostream& out, CliPrompter& prompter) {
  const std::vector<std::string> texts = LoadTexts(command.folders, prompter);
  const std::vector<std::string> candidates = BuildPatterns(command.typeIndex);
  prompter.ShowProgress("tally: counting " + std::to_string(candidates.size()) + " candidates in " +
                        std::to_string(texts.size()) + " files");
  const int lower = command.lower.value_or(static_cast<int>(texts.size()));
  const TallyReport report = BuildReport(candidates, CountOccurrences(texts, candidates),
                                         texts.size(), lower, command.upper, command.showHeaders);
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
