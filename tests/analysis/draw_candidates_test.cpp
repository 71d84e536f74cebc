/*
 * Checks that DrawCandidates gives the forms of a four-digit draw in the order of BuildPatterns,
 * and none for a draw of another length, one with a character that is no digit, or an unknown
 * type.
 */
#include "analysis/draw_candidates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/patterns.h"

namespace vextora {
namespace {

TEST(DrawCandidates, GivesTheFormsOfTheDrawInTheListsOrder) {
  const struct {
    std::string draw;
    StatType type;
    std::vector<std::string> expected;
  } cases[] = {
      {"0415", StatType::Direct, {"0415"}},
      {"0415", StatType::ThreeFixed, {"*415", "0*15", "04*5", "041*"}},
      {"0415", StatType::TwoFixed, {"**15", "*4*5", "*41*", "0**5", "0*1*", "04**"}},
      {"1111", StatType::TwoFixed, {"**11", "*1*1", "*11*", "1**1", "1*1*", "11**"}},
      {"041", StatType::Direct, {}},
      {"04150", StatType::ThreeFixed, {}},
      {"04*5", StatType::Direct, {}},
      {"0a15", StatType::TwoFixed, {}},
      {"0415", static_cast<StatType>(3), {}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> sorted = c.expected;
    const std::vector<std::string> list = BuildPatterns(c.type);
    // The expected forms, reordered as the candidate list has them.
    std::sort(sorted.begin(), sorted.end(), [&](const std::string& a, const std::string& b) {
      // Compares positions in the list, so expected may be written in any order. A form the list
      // lacks gets the end position and sorts last.
      return std::find(list.begin(), list.end(), a) < std::find(list.begin(), list.end(), b);
    });
    const std::vector<std::string> drawn = DrawCandidates(c.draw, c.type);
    EXPECT_EQ(drawn, sorted) << c.draw << " type " << static_cast<int>(c.type);
    EXPECT_EQ(drawn.size(), c.expected.size()) << c.draw << " type " << static_cast<int>(c.type);
  }
}

}  // namespace
}  // namespace vextora
