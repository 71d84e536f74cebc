#pragma once

#include <ostream>
#include <string>

#include "analysis/count_range.h"
#include "analysis/folder_pairs.h"
#include "cli/cli_command.h"
#include "cli/cli_prompter.h"
#include "cli/command_options.h"
#include "engine/stat_type.h"

namespace vextora {

// `vextora-cli pairs`: the window's "目录统计" on one folder, with the count
// range the window starts with unless given.
struct PairsRequest {
  StatType type = StatType::Direct;
  int digits = kDefaultDigits;  // of the numbers counted
  CountRange range;
  std::string folder;  // without a final "/" (except the root)
};

// Runs the batch, printing each pair file's path on out as it is written.
// Returns the exit status.
int RunPairs(const PairsRequest& request, std::ostream& out, CliPrompter& prompter);

// pairs' options and what the command line gave them.
class PairsCommand final : public CliCommand {
 public:
  PairsCommand();
  void AddOptions(CLI::App& command) override;
  int Run(std::ostream& out, CliPrompter& prompter) const override;

 private:
  TypeOption type_;
  DigitsOption digits_;
  CountBoundOptions bounds_;
  std::string folder_;
};

}  // namespace vextora
