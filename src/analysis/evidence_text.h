#pragma once

#include <string>

namespace vextora {

// How the front ends show the evidence figures, so that the window and the
// command line round alike. None of them carries a unit or a sign.

// A p-value to two significant digits ("0.69", "0.0056", "1.0"), or "< 0.001"
// below 0.001.
std::string PValueText(double pValue);
// "p = 0.69", or "p < 0.001".
std::string PValueClause(double pValue);
// An expected count: one decimal ("36.2"), or two significant digits below 1
// ("0.042") so that a small expectation does not read as none; "0" for 0.
std::string ExpectedText(double expected);
// A lift: two decimals ("1.25").
std::string LiftText(double lift);
// An amount of money, two decimals, "-" before a loss ("-12.50").
std::string MoneyText(double amount);
// A return on investment as a percentage with one decimal ("-37.5").
std::string RoiText(double roi);

}  // namespace vextora
