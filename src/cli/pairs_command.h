#pragma once

#include <ostream>
#include <string>

#include "analysis/folder_pairs.h"
#include "cli/cli_prompter.h"
#include "engine/patterns.h"

namespace vextora {

// `vextora-cli pairs`: the window's "目录统计" on one folder, with the count
// range the window starts with unless given.
struct PairsCommand {
  int typeIndex = kTypeDirect;
  CountRange range;
  std::string folder;  // without a final "/" (except the root)
};

// Runs the batch, printing each pair file's path on out as it is written.
// Returns the exit status.
int RunPairs(const PairsCommand& command, std::ostream& out, CliPrompter& prompter);

}  // namespace vextora
