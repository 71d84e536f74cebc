/*
 * Runs the pair batch on one folder and reports on it while it runs. RunFolderPairs does the
 * counting and calls back through hooks: progress and failures go to the prompter, and the path of
 * each written pair file goes to standard output. The exit status is success only when the batch
 * had no failure and each path could be printed.
 */
#include "cli/pairs_command.h"

#include <CLI/CLI.hpp>

#include "cli/message_texts.h"
#include "cli/run_cli.h"
#include "cli/standard_output.h"

namespace vextora {

int RunPairs(const PairsRequest& request, std::ostream& out, CliPrompter& prompter) {
  // Shared state of the run: the onPairWritten hook sets it, later calls test it, and the exit
  // status reads it. The hooks capture it by reference, so they must not be called after RunPairs
  // returns.
  FileResult outputError;
  FolderPairsHooks hooks;
  hooks.onProgress = [&](std::int64_t done, std::int64_t total) {
    prompter.ShowProgress("pairs: " + std::to_string(done) + " of " + std::to_string(total));
  };
  hooks.onFailure = [&](const FileError& error) {
    prompter.Report(error, cli_text::PairsFailure(request.folder, error));
  };
  // A path is printed once its file is written; once standard output fails,
  // the rest would be lost too, and the failure is told once.
  hooks.onPairWritten = [&](const std::string& path, const FileResult& error) {
    if (error || outputError) return;
    // The progress display is ended before the path is written, since both streams may show on the
    // same terminal.
    prompter.EndProgress();
    outputError = WriteStandardOutput(out, path + '\n');
    if (outputError) prompter.Report(*outputError);
  };
  const FolderPairsOutcome outcome =
      RunFolderPairs(request.folder, request.type, request.range, hooks, request.digits);
  // Another batch holds the folder, so the run ends as a failure without the "done" message.
  if (outcome.refusal == FolderPairsRefusal::FolderBusy) {
    prompter.Tell(cli_text::FolderBusy(request.folder));
    return kExitFileFailure;
  }
  prompter.Tell(cli_text::kPairsDone);
  return outcome.failures.empty() && !outputError ? kExitSuccess : kExitFileFailure;
}

PairsCommand::PairsCommand()
    : CliCommand("pairs",
                 "For every pair of sub-folders of FOLDER, write the pair's result file into it "
                 "and print its path") {}

void PairsCommand::AddOptions(CLI::App& command) {
  type_.AddTo(command);
  digits_.AddTo(command, type_);
  bounds_.AddTo(command, "Lowest occurrence count listed (default: 0)",
                "Highest occurrence count listed (default: 100)");
  command.add_option("FOLDER", folder_, "Folder whose sub-folders are paired")->required();
}

int PairsCommand::Run(std::ostream& out, CliPrompter& prompter) const {
  PairsRequest request;
  request.type = type_.type();
  request.digits = digits_.digits();
  // A bound that was not given keeps the value PairsRequest starts with, so the defaults live in
  // CountRange alone.
  request.range.lower = bounds_.lower().value_or(request.range.lower);
  request.range.upper = bounds_.upper().value_or(request.range.upper);
  request.folder = FolderArgument(folder_);
  return RunPairs(request, out, prompter);
}

}  // namespace vextora
