/*
 * Declares the options that choose whose files count and turns them into a ForecasterRule. Misuse
 * tells a half-given rule apart from none at all, which rule() alone cannot.
 */
#include "cli/rule_options.h"

#include <CLI/CLI.hpp>
#include <limits>

namespace vextora {

void RuleOptions::AddTo(CLI::App& command) {
  const CLI::Range atLeastOne(1, std::numeric_limits<int>::max());
  CLI::Option* best =
      command
          .add_option("--best", best_,
                      "Count only the files of the K forecasters with the best records")
          ->check(atLeastOne)
          ->type_name("K");
  CLI::Option* weighted =
      command.add_flag("--weighted", weighted_,
                       "Weight each file by its forecaster's record (1 + hits beyond chance)");
  // With both refused together by the parser, rule() may take a given best_ to mean that
  // --weighted is absent.
  best->excludes(weighted);
  command
      .add_option("--window", window_,
                  "Records over each forecaster's last N periods before each one")
      ->check(atLeastOne)
      ->type_name("N");
}

std::optional<ForecasterRule> RuleOptions::rule() const {
  // A rule without its window also gives none here, so Misuse has to be asked to tell the user
  // about it.
  if (!window_ || (!best_ && !weighted_)) return std::nullopt;
  // A weighted rule carries 0 as its K.
  return ForecasterRule{best_ ? RuleKind::Best : RuleKind::Weighted, best_.value_or(0), *window_};
}

std::string RuleOptions::Misuse() const {
  if ((best_ || weighted_) && !window_) return "--best 和 --weighted 需要 --window N";
  if (window_ && !best_ && !weighted_) return "--window 需要 --best K 或 --weighted";
  return "";
}

}  // namespace vextora
