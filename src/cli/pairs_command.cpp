#include "cli/pairs_command.h"

#include "cli/message_texts.h"
#include "cli/run_cli.h"
#include "cli/standard_output.h"

namespace vextora {

int RunPairs(const PairsCommand& command, std::ostream& out, CliPrompter& prompter) {
  FileResult outputError;
  FolderPairsHooks hooks;
  hooks.onProgress = [&](std::int64_t done, std::int64_t total) {
    prompter.ShowProgress("pairs: " + std::to_string(done) + " of " + std::to_string(total));
  };
  hooks.onFailure = [&](const FileError& error) {
    prompter.Report(error, cli_text::PairsFailure(command.folder, error));
  };
  // A path is printed once its file is written; once standard output fails,
  // the rest would be lost too, and the failure is told once.
  hooks.onPairWritten = [&](const std::string& path, const FileResult& error) {
    if (error || outputError) return;
    prompter.EndProgress();
    outputError = WriteStandardOutput(out, path + '\n');
    if (outputError) prompter.Report(*outputError);
  };
  const FolderPairsOutcome outcome =
      RunFolderPairs(command.folder, command.typeIndex, command.range, hooks);
  if (outcome.refusal == FolderPairsRefusal::FolderBusy) {
    prompter.Tell(cli_text::FolderBusy(command.folder));
    return kExitFileFailure;
  }
  prompter.Tell(cli_text::kPairsDone);
  return outcome.failures.empty() && !outputError ? kExitSuccess : kExitFileFailure;
}

}  // namespace vextora
