#include "cli/pairs_command.h"

#include "cli/run_cli.h"

namespace vextora {

int RunPairs(const PairsCommand& command, std::ostream& out, CliPrompter& prompter) {
  FolderPairsHooks hooks;
  hooks.readRange = [&] { return command.range; };
  hooks.onProgress = [&](int done, int total) {
    prompter.ShowProgress("pairs: " + std::to_string(done) + " of " + std::to_string(total));
  };
  hooks.onPairWritten = [&](const std::string& path) {
    prompter.EndProgress();
    out << path << '\n' << std::flush;
  };
  RunFolderPairs(command.folder, command.typeIndex, hooks, prompter);
  prompter.Tell(kFolderPairsDoneMessage);
  return prompter.MessageCount() == 0 ? kExitSuccess : kExitFileFailure;
}

}  // namespace vextora
