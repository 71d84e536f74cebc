#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/count_range.h"
#include "analysis/folder_pairs.h"
#include "analysis/number_filter.h"
#include "cli/cli_command.h"
#include "cli/cli_prompter.h"
#include "cli/command_options.h"
#include "cli/filter_option.h"
#include "cli/report_formats.h"
#include "engine/stat_type.h"

namespace vextora {

// The window's 至 before anything is loaded.
inline constexpr int kDefaultUpperBound = 100;

// `vextora-cli tally`: what the window does after loading folders with "..."
// and pressing "统计" (and "保存" when outputPath is given).
struct TallyRequest {
  StatType type = StatType::Direct;
  int digits = kDefaultDigits;  // of the numbers counted
  std::optional<int> lower;     // the number of loaded files when not given
  std::optional<int> upper;     // 100, or the number of loaded files when more
  bool showHeaders = false;
  ReportFormat format = ReportFormat::Text;  // of what goes to stdout or outputPath
  std::optional<std::string> outputPath;     // standard output when not given
  std::vector<std::string> folders;          // each without a final "/" (except the root)
  // Direct only: the codes listed are those that pass, files conditions
  // reading each code's count in this tally.
  std::optional<NumberFilter> filter;
};

// The range of counts listed: lower, else the number of loaded files; upper,
// else 100 or the number of loaded files when more.
CountRange ListedRange(std::optional<int> lower, std::optional<int> upper, std::size_t fileCount);

// Loads the folders in order, writes the result in the request's format and "码数: N" on
// the prompter's stream. Returns the exit status.
int RunTally(const TallyRequest& request, std::ostream& out, CliPrompter& prompter);

// tally's options and what the command line gave them.
class TallyCommand final : public CliCommand {
 public:
  TallyCommand();
  void AddOptions(CLI::App& command) override;
  int Run(std::ostream& out, CliPrompter& prompter) const override;

 private:
  TypeOption type_;
  DigitsOption digits_;
  CountBoundOptions bounds_;
  bool headers_ = false;
  std::string format_{kReportFormatNames[static_cast<std::size_t>(ReportFormat::Text)]};
  std::optional<std::string> output_;
  FilterOption filter_;
  std::vector<std::string> folders_;
};

}  // namespace vextora
