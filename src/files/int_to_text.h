#pragma once

#include <string>

namespace vextora {

// Decimal text of a signed 32-bit value: a minus sign when negative, no leading
// zeros, no grouping ("-2147483648", "0", "10000").
std::string IntToText(int value);

}  // namespace vextora
