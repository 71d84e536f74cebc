// Draw candidates, code classes, coverage and scores for numbers of three,
// four and five digits.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "analysis/code_classes.h"
#include "analysis/draw_candidates.h"
#include "analysis/period_chance.h"
#include "analysis/score_report.h"
#include "engine/occurrence_counter.h"
#include "engine/patterns.h"

namespace vextora {
namespace {

// In these cases the forms ascend by their digits read without the stars: 12*, 1*3, *23 as 12, 13,
// 23. Where the digits are equal, as for 111, the form with the earlier star comes first. A draw
// of another length than digits gives no forms, nor does a type that would fix as many digits as
// the number has, or more.
TEST(DigitsDrawCandidates, AreTheDrawsFormsInTheLengthsListOrder) {
  const struct {
    std::string draw;
    StatType type;
    int digits;
    std::vector<std::string> expected;
  } cases[] = {
      {"123", StatType::Direct, 3, {"123"}},
      {"123", StatType::TwoFixed, 3, {"12*", "1*3", "*23"}},
      {"111", StatType::TwoFixed, 3, {"*11", "1*1", "11*"}},
      {"12345", StatType::FourFixed, 5, {"1234*", "123*5", "12*45", "1*345", "*2345"}},
      {"12345",
       StatType::ThreeFixed,
       5,
       {"123**", "12*4*", "12**5", "1*34*", "1*3*5", "1**45", "*234*", "*23*5", "*2*45", "**345"}},
      {"1234", StatType::Direct, 3, {}},
      {"12345", StatType::Direct, 4, {}},
      {"123", StatType::ThreeFixed, 3, {}},
      {"1234", StatType::FourFixed, 4, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DrawCandidates(c.draw, c.type, c.digits), c.expected)
        << c.draw << " type " << static_cast<int>(c.type) << " digits " << c.digits;
  }
}

// Whole-number arithmetic, free of the rounding of std::pow; an exponent of 0 gives 1.
int Power(int base, int exponent) {
  int power = 1;
  while (exponent-- > 0) power *= base;
  return power;
}

// The division leaves no remainder, since the product before it is k times the result: Choose(5,
// 2) is Choose(4, 1) * 5 / 2 = 20 / 2 = 10. Needs k no greater than n.
int Choose(int n, int k) { return k == 0 ? 1 : Choose(n - 1, k - 1) * n / k; }

// A class per placement of the stars, each of 10^(L - stars) candidates; a
// draw's candidate of each class is one of the forms DrawCandidates gives,
// and each candidate comes true for 10^stars draws.
TEST(DigitsCodeClasses, HoldEachDrawsFormsOnce) {
  for (const int digits : {3, 4, 5}) {
    for (const StatType type : StatTypesOf(digits)) {
      SCOPED_TRACE("digits " + std::to_string(digits) + " type " +
                   std::to_string(static_cast<int>(type)));
      const CodeClasses classes(type, digits);
      // With 5 digits and 2 fixed there are 3 stars: 10 classes of 100 candidates, each true for
      // 1000 draws.
      const int stars = digits - FixedDigitsOf(type, digits);
      EXPECT_EQ(classes.drawCount(), Power(10, digits));
      EXPECT_EQ(classes.classCount(), static_cast<std::size_t>(Choose(digits, stars)));
      EXPECT_EQ(classes.classSize(), static_cast<std::uint32_t>(Power(10, digits - stars)));
      EXPECT_EQ(classes.candidateCodes().size(), classes.classCount() * classes.classSize());
      for (const int code : classes.candidateCodes()) {
        ASSERT_EQ(classes.DrawsOf(code).size(), static_cast<std::size_t>(Power(10, stars)));
      }
      // Covers the lowest and highest draw and numbers that need leading zeros.
      for (const int draw : {0, 7, 123, Power(10, digits) - 1, Power(10, digits) / 3}) {
        std::string text = std::to_string(draw);
        // Pads to the full length, 7 to "00007" for five digits. No draw in the list is longer
        // than digits, so the subtraction cannot wrap.
        text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
        EXPECT_EQ(DrawValue(text, digits), draw);
        // Sets, because the two sides need not list the forms in the same order. A set hides
        // duplicates, hence the size check after it.
        std::set<int> expected;
        for (const std::string& form : DrawCandidates(text, type, digits)) {
          expected.insert(CandidateCode(form));
        }
        const std::span<const int> drawn = classes.CandidatesOfDraw(draw);
        EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()), expected) << text;
        EXPECT_EQ(drawn.size(), classes.classCount()) << text;
      }
    }
  }
  EXPECT_EQ(DrawValue("1234", 3), -1);
  EXPECT_EQ(DrawValue("042", 3), 42);
}

// 12* and 1*3 share the draw 123: 19 of the 1000 draws.
TEST(DigitsDrawCoverage, CountsTheDrawsOfTheLength) {
  const struct {
    int digits;
    StatType type;
    // Codes of another type are set as well and must add nothing: under Direct 12* is ignored,
    // leaving 999 and 000.
    std::vector<std::string> held;
    // Draws held twice count once: 1000 + 1000 - 10 = 1990 in the last case.
    std::uint32_t covered;
  } cases[] = {
      {3, StatType::TwoFixed, {"12*", "1*3", "999"}, 19},
      {3, StatType::Direct, {"12*", "999", "000"}, 2},
      {5, StatType::FourFixed, {"1234*", "*2345"}, 19},
      {5, StatType::TwoFixed, {"12***", "***12"}, 1990},  // 12x12 in both
  };
  for (const auto& c : cases) {
    const CodeClasses classes(c.type, c.digits);
    std::vector<std::uint64_t> bits(CodeBitWordsOf(c.digits), 0);
    for (const std::string& code : c.held) {
      const auto at = static_cast<std::size_t>(CandidateCode(code));
      // Code 130 is bit 2 of word 2. The one must be 64 bits wide, or shifts past 31 would be
      // undefined.
      bits[at / 64] |= std::uint64_t{1} << (at % 64);
    }
    DrawCoverage coverage(classes);
    EXPECT_EQ(coverage.Count(bits), c.covered) << c.held.front();
  }
}

// The scaled score is in units of 10^-digits, so 29997 is 2.9997 for four digits and 29.997 for
// three. Zeros at the end stay.
TEST(DigitsScoreText, HasADecimalPerDigit) {
  const struct {
    std::int64_t scaled;
    int digits;
    std::string text;
  } cases[] = {
      {29997, 4, "2.9997"}, {29997, 3, "29.997"}, {199990, 5, "1.99990"}, {5, 5, "0.00005"},
      {-10, 3, "-0.010"},   {1000, 3, "1.000"},   {-2, 4, "-0.0002"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SignedScoreText(c.scaled, c.digits), c.text);
    // ScoreText takes an unsigned value, and a negative one would wrap to a huge number.
    if (c.scaled >= 0) {
      EXPECT_EQ(ScoreText(static_cast<std::uint64_t>(c.scaled), c.digits), c.text);
    }
  }
}

}  // namespace
}  // namespace vextora
