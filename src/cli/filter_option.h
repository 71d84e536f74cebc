#pragma once

#include <optional>
#include <string>

#include "analysis/number_filter.h"
#include "cli/cli_prompter.h"
#include "engine/number_length.h"
#include "engine/stat_type.h"

namespace CLI {
class App;
}

namespace vextora {

// --filter FILE of a command that lists direct codes.
class FilterOption {
 public:
  void AddTo(CLI::App& command);
  const std::optional<std::string>& path() const { return path_; }

 private:
  std::optional<std::string> path_;
};

// A filter read before anything else is done, for numbers of `digits` digits
// (the command's --digits), or the exit status when it cannot be used, the
// user told why: a file that cannot be read (1), one that is no filter of that
// length, or a filter under a type other than direct (2).
struct LoadedFilter {
  std::optional<NumberFilter> filter;  // none when no file is given
  std::optional<int> failureStatus;
};

LoadedFilter LoadFilter(const std::optional<std::string>& path, StatType type,
                        CliPrompter& prompter, int digits = kDefaultDigits);

}  // namespace vextora
