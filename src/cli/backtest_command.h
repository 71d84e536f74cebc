#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "analysis/evidence.h"
#include "cli/cli_command.h"
#include "cli/cli_prompter.h"
#include "cli/command_options.h"
#include "cli/filter_option.h"
#include "cli/output_format.h"
#include "cli/rule_options.h"
#include "engine/stat_type.h"

namespace vextora {

// `vextora-cli backtest`: how past draws stood in each period folder's tally,
// and how often each forecaster's file held a draw candidate.
struct BacktestRequest {
  std::string drawsPath;  // "PERIOD NUMBER" lines
  StatType type = StatType::Direct;
  int digits = kDefaultDigits;  // of the draws and the numbers counted
  OutputFormat format = OutputFormat::Text;
  std::string root;            // one sub-folder per period; without a final "/" (except the root)
  int pick = 1;                // the strategy's top groups, at least 1
  std::optional<Stake> stake;  // money is shown only with a price and a payout
  std::optional<NumberFilter> filter;  // direct only: the tickets must pass it
  std::string filterPath;              // the filter's file, to name it
  std::optional<ForecasterRule> rule;  // whose files count in each period
};

// Reads the draws, runs the backtest over root and writes its result. Draws
// lines that cannot be read, periods without a draw, draws without a folder and
// draws with several folders are told on the prompter's stream and the rest
// goes on; a root that cannot be listed is told and nothing is written.
// Returns the exit status: 1 when the draws file, root, a folder or a file
// could not be read, a draws line was bad or a draw had several folders.
int RunBacktestCommand(const BacktestRequest& request, std::ostream& out, CliPrompter& prompter);

// backtest's options and what the command line gave them.
class BacktestCommand final : public CliCommand {
 public:
  BacktestCommand();
  void AddOptions(CLI::App& command) override;
  int Run(std::ostream& out, CliPrompter& prompter) const override;

 private:
  std::string drawsPath_;
  TypeOption type_;
  DigitsOption digits_;
  OutputFormatOption format_;
  int pick_ = 1;
  std::optional<double> price_;
  std::optional<double> payout_;
  FilterOption filter_;
  RuleOptions rule_;
  std::string root_;
};

}  // namespace vextora
