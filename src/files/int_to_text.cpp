/*
 * Formats an int in a stack buffer, independent of locale.
 */
#include "files/int_to_text.h"

#include <charconv>

namespace vextora {

std::string IntToText(int value) {
  // The longest text, "-2147483648", takes 11 characters.
  char digits[16];
  auto result = std::to_chars(digits, digits + sizeof digits, value);
  return std::string(digits, result.ptr);
}

}  // namespace vextora
