#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "analysis/history_events.h"
#include "analysis/history_window.h"
#include "cli/cli_command.h"
#include "cli/cli_prompter.h"
#include "cli/command_options.h"
#include "cli/report_formats.h"

namespace vextora {

// `vextora-cli history`: 遗漏 and 冷热 of an event's values over past draws.
struct HistoryRequest {
  std::string drawsPath;
  int digits = kDefaultDigits;  // the draws' numbers have this many
  HistoryEvent event = HistoryEvent::Straight;
  WindowChoice window;
  ReportFormat format = ReportFormat::Text;
};

// Reads the draws, takes the window and writes every value's figures. Bad
// draws lines (a number of another length among them) are told and the rest
// goes on (exit 1 at the end); an event the length does not have, an --as-of
// period that is not in the file, or a window without a draw, is a usage
// error (2). Returns the exit status.
int RunHistoryCommand(const HistoryRequest& request, std::ostream& out, CliPrompter& prompter);

// history's options and what the command line gave them.
class HistoryCommand final : public CliCommand {
 public:
  HistoryCommand();
  void AddOptions(CLI::App& command) override;
  int Run(std::ostream& out, CliPrompter& prompter) const override;

 private:
  std::string drawsPath_;
  std::string event_{"straight"};
  std::optional<int> last_;
  std::optional<std::string> asOf_;
  std::string format_{"text"};
  DigitsOption digits_;
};

}  // namespace vextora
