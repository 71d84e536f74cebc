#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/forecaster_rule.h"
#include "analysis/number_filter.h"
#include "cli/cli_command.h"
#include "cli/cli_prompter.h"
#include "cli/command_options.h"
#include "cli/filter_option.h"
#include "cli/output_format.h"
#include "cli/rule_options.h"
#include "engine/stat_type.h"

namespace vextora {

// `vextora-cli consensus`: the coming period's tally of the folders' files,
// counting only the forecasters a rule chooses, or weighting each by their
// record, the records taken over the history's periods.
struct ConsensusRequest {
  std::string historyRoot;  // period sub-folders, as backtest takes them
  std::string drawsPath;
  ForecasterRule rule;
  StatType type = StatType::Direct;
  int digits = kDefaultDigits;  // of the draws and the numbers counted
  std::optional<int> lower;
  std::optional<int> upper;
  std::optional<NumberFilter> filter;
  OutputFormat format = OutputFormat::Text;
  std::vector<std::string> folders;  // the coming period's files
};

// Writes the report: text as tally writes it (by score under Weighted, "得分"
// for "出现 N 次", a score with as many decimals as the numbers have digits), with the forecasters
// and their records on the prompter's stream, or JSON with both. Returns the exit status.
int RunConsensusCommand(const ConsensusRequest& request, std::ostream& out, CliPrompter& prompter);

class ConsensusCommand final : public CliCommand {
 public:
  ConsensusCommand();
  void AddOptions(CLI::App& command) override;
  int Run(std::ostream& out, CliPrompter& prompter) const override;

 private:
  std::string historyRoot_;
  std::string drawsPath_;
  RuleOptions rule_;
  TypeOption type_;
  DigitsOption digits_;
  CountBoundOptions bounds_;
  FilterOption filter_;
  OutputFormatOption format_;
  std::vector<std::string> folders_;
};

}  // namespace vextora
