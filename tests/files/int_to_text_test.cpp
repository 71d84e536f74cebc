/*
 * Checks the decimal text of an int at zero and at both limits, where INT_MIN has no positive
 * counterpart to negate.
 */
#include "files/int_to_text.h"

#include <climits>

#include <gtest/gtest.h>

namespace vextora {
namespace {

TEST(IntToText, WritesSignAndDigitsWithoutPadding) {
  const std::pair<int, const char*> cases[] = {
      {0, "0"},
      {7, "7"},
      {10000, "10000"},
      {-1, "-1"},
      {INT_MIN, "-2147483648"},
      {INT_MAX, "2147483647"},
  };
  for (auto [value, text] : cases) EXPECT_EQ(IntToText(value), text) << value;
}

}  // namespace
}  // namespace vextora
