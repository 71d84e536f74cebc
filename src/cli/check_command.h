#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/number_filter.h"
#include "cli/cli_command.h"
#include "cli/cli_prompter.h"
#include "cli/command_options.h"
#include "cli/filter_option.h"
#include "cli/output_format.h"
#include "engine/stat_type.h"

namespace vextora {

// `vextora-cli check`: where a drawn number's candidates stand in the folders'
// tally, and which files hold each.
struct CheckRequest {
  std::string draw;  // `digits` digits
  StatType type = StatType::Direct;
  int digits = kDefaultDigits;
  std::optional<int> lower;  // the bounds of tally, deciding what "listed" means
  std::optional<int> upper;
  OutputFormat format = OutputFormat::Text;
  std::vector<std::string> folders;  // each without a final "/" (except the root)
  // Direct only: a candidate that fails it is not listed; its rank and group
  // stay those among all candidates.
  std::optional<NumberFilter> filter;
};

// Loads the folders as tally does, writes each draw candidate's count, group and
// files. Returns the exit status.
int RunCheck(const CheckRequest& request, std::ostream& out, CliPrompter& prompter);

// check's options and what the command line gave them.
class CheckCommand final : public CliCommand {
 public:
  CheckCommand();
  void AddOptions(CLI::App& command) override;
  int Run(std::ostream& out, CliPrompter& prompter) const override;

 private:
  std::string draw_;
  TypeOption type_;
  DigitsOption digits_;
  CountBoundOptions bounds_;
  OutputFormatOption format_;
  FilterOption filter_;
  std::vector<std::string> folders_;
};

}  // namespace vextora
