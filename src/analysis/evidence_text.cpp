/*
 * Formats figures as text through std::to_chars, with Fixed for a set number of decimals and
 * TwoSignificant for small values; the public functions choose between them, some by the size of
 * the value.
 */
#include "analysis/evidence_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace vextora {
namespace {

// Locale-free, whatever the program's locale says about the decimal point.
std::string Fixed(double value, int decimals) {
  char text[64];
  const auto end =
      std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr;
  std::string shown(text, end);
  // A value that rounds to zero shows no sign.
  if (shown.starts_with('-') && shown.find_first_not_of("-0.") == std::string::npos)
    shown.erase(0, 1);
  return shown;
}

// value > 0 to two significant digits, in fixed notation.
std::string TwoSignificant(double value) {
  char text[32];
  const auto end =
      std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 1).ptr;
  const std::string_view scientific(text, static_cast<std::size_t>(end - text));  // "d.de-XX"
  // The exponent is read after rounding to two digits, so 0.996 arrives as "1.0e+00" and shows
  // "1.0".
  const int exponent = std::atoi(std::string(scientific.substr(scientific.find('e') + 1)).c_str());
  const std::string digits = {scientific[0], scientific[2]};
  if (exponent >= 1) return Fixed(value, 0);
  if (exponent == 0) return digits.substr(0, 1) + "." + digits.substr(1);
  // 0.0056 is "5.6e-03" here: two zeros after the point, then the digits 56.
  return "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
}

}  // namespace

std::string PValueText(double pValue) {
  if (pValue < 0.001) return "< 0.001";
  return TwoSignificant(pValue);
}

std::string PValueClause(double pValue) {
  // Has to share PValueText's cut-off, or the clause would read "p = < 0.001".
  return pValue < 0.001 ? "p < 0.001" : "p = " + PValueText(pValue);
}

std::string ExpectedText(double expected) {
  // Zero is kept from TwoSignificant, which would show it as "0.0".
  if (expected == 0) return "0";
  if (expected < 1) return TwoSignificant(expected);
  return Fixed(expected, 1);
}

std::string LiftText(double lift) { return Fixed(lift, 2); }

std::string MoneyText(double amount) { return Fixed(amount, 2); }

std::string RoiText(double roi) { return Fixed(roi * 100, 1); }

}  // namespace vextora
