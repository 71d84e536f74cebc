#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/cli_prompter.h"
#include "cli/output_format.h"
#include "engine/patterns.h"

namespace vextora {

// `vextora-cli check`: where a drawn number's candidates stand in the folders'
// tally, and which files hold each.
struct CheckCommand {
  std::string draw;  // four digits
  int typeIndex = kTypeDirect;
  std::optional<int> lower;  // the bounds of tally, deciding what "listed" means
  std::optional<int> upper;
  OutputFormat format = OutputFormat::Text;
  std::vector<std::string> folders;  // each without a final "/" (except the root)
};

// Loads the folders as tally does, writes each draw candidate's count, group and
// files. Returns the exit status.
int RunCheck(const CheckCommand& command, std::ostream& out, CliPrompter& prompter);

}  // namespace vextora
