/*
 * Binds the number length to its field and lets the parse refuse lengths outside 3 to 5.
 */
#include "cli/digits_option.h"

#include <CLI/CLI.hpp>

namespace vextora {

void DigitsOption::AddTo(CLI::App& command) {
  command
      .add_option("--digits", digits_,
                  "How many digits the numbers have: 3 (3D, 排列3), 4 (default) or 5 (排列5)")
      ->check(CLI::Range(kMinDigits, kMaxDigits))
      ->type_name("L");
}

}  // namespace vextora
