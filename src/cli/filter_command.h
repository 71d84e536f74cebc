#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "analysis/number_filter.h"
#include "cli/cli_command.h"
#include "cli/cli_prompter.h"
#include "cli/command_options.h"
#include "cli/output_format.h"

namespace vextora {

// `vextora-cli filter`: the numbers that pass a filter's conditions.
struct FilterRequest {
  NumberFilter filter;  // reads no file counts; its digits are the numbers'
  // A file whose direct codes of the filter's length, found as tally finds
  // them, are the numbers filtered (the user's 大底); every number (0000-9999
  // for four digits) when not given.
  std::optional<std::string> basePath;
  OutputFormat format = OutputFormat::Text;
};

// Writes the passing numbers ascending, and their count on the prompter's
// stream. Returns the exit status.
int RunFilter(const FilterRequest& request, std::ostream& out, CliPrompter& prompter);

// filter's options and what the command line gave them.
class FilterCommand final : public CliCommand {
 public:
  FilterCommand();
  void AddOptions(CLI::App& command) override;
  int Run(std::ostream& out, CliPrompter& prompter) const override;

 private:
  std::string filterPath_;
  std::optional<std::string> base_;
  OutputFormatOption format_;
  DigitsOption digits_;
};

}  // namespace vextora
