#pragma once

#include <optional>
#include <string>

#include "analysis/forecaster_rule.h"

namespace CLI {
class App;
}

namespace vextora {

// --best K or --weighted, with --window N: whose files count, on their
// forecasters' records over their last N periods.
class RuleOptions {
 public:
  void AddTo(CLI::App& command);
  // The rule given; none without --best or --weighted.
  std::optional<ForecasterRule> rule() const;
  // Why the options do not make a rule ("" when they do, or when none is
  // asked for): --window without a rule, a rule without --window.
  std::string Misuse() const;

 private:
  std::optional<int> best_;
  bool weighted_ = false;
  std::optional<int> window_;
};

}  // namespace vextora
