/*
 * Checks how SelectWindow orders draws by name, cuts them off before an as-of period and then
 * keeps the last few. A table drives the first test, and its rows cover the faults and the
 * digit-name flag as well as the window itself. The second test checks that the numbers follow
 * their periods through the sort.
 */
#include "analysis/history_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vextora {
namespace {

// Built outside the table, where GCC cannot follow the optional string's state.
WindowChoice Choice(std::optional<std::size_t> last, std::optional<std::string> asOf = {}) {
  return {last, std::move(asOf)};
}

// The digit is spelled \x31 because a hex escape swallows the hex digits after it: a plain 1 would
// join \xDA.
const std::string kGbkPeriod = "\xB5\xDA\x31\xC6\xDA";  // 第1期 in GBK

TEST(SelectWindow, SortsByNameAndTakesTheLastDrawsBeforeAsOf) {
  const std::vector<Draw> lettered = {
      {"p2", "0002"}, {"p10", "0010"}, {"p1", "0001"}, {"p3", "0003"}};
  const struct {
    const char* what;
    std::vector<Draw> draws;
    WindowChoice choice;
    std::vector<std::string> periods;  // the window's, oldest first
    std::optional<WindowFault> fault;
    // Byte order puts 1000 before 999, which is not their numeric order; the flag reports that. A
    // name with a letter in it, such as a1000, leaves it false.
    bool digitNamesOfDifferentLengths;
  } cases[] = {
      {"all, in byte order", lettered, {}, {"p1", "p10", "p2", "p3"}, {}, false},
      {"the last two", lettered, Choice(2), {"p2", "p3"}, {}, false},
      {"more asked than there are", lettered, Choice(9), {"p1", "p10", "p2", "p3"}, {}, false},
      {"strictly before --as-of", lettered, Choice({}, "p2"), {"p1", "p10"}, {}, false},
      {"the last one before --as-of", lettered, Choice(1, "p3"), {"p2"}, {}, false},
      {"--as-of the first period", lettered, Choice({}, "p1"), {}, WindowFault::NoDraw, false},
      {"--as-of no period", lettered, Choice({}, "p4"), {}, WindowFault::AsOfNotInDraws, false},
      {"no draw at all", {}, {}, {}, WindowFault::NoDraw, false},
      {"digits of different lengths: 999 after 1000",
       {{"999", "0000"}, {"1000", "1111"}},
       {},
       {"1000", "999"},
       {},
       true},
      {"digits of one length",
       {{"0999", "0000"}, {"1000", "1111"}},
       {},
       {"0999", "1000"},
       {},
       false},
      {"not all digits", {{"999", "0000"}, {"a1000", "1111"}}, {}, {"999", "a1000"}, {}, false},
      {"--as-of as the text of a GBK name",
       {{kGbkPeriod, "0000"}, {"0", "1111"}},
       Choice({}, "第1期"),
       {"0"},
       {},
       false},
  };
  for (const auto& c : cases) {
    const WindowSelection selection = SelectWindow(c.draws, c.choice);
    EXPECT_EQ(selection.window.periods, c.periods) << c.what;
    // Periods and numbers run in parallel, so a row with a fault expects both empty.
    EXPECT_EQ(selection.window.numbers.size(), c.periods.size()) << c.what;
    EXPECT_EQ(selection.fault, c.fault) << c.what;
    EXPECT_EQ(selection.digitNamesOfDifferentLengths, c.digitNamesOfDifferentLengths) << c.what;
  }
}

TEST(SelectWindow, KeepsEachPeriodsNumber) {
  const WindowSelection selection =
      SelectWindow(std::vector<Draw>{{"b", "9981"}, {"a", "0415"}}, {});
  // The sort moves a to the front and its number with it; "0415" is read as 415.
  EXPECT_EQ(selection.window.numbers, (std::vector<std::uint32_t>{415, 9981}));
}

}  // namespace
}  // namespace vextora
