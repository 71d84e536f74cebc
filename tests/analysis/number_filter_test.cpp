/*
 * Checks which numbers a filter passes, and the digit features and file counts that its conditions
 * read. Expected results come from two sources: counts worked out by hand, and ReferenceNumbers, a
 * plain evaluation that the tests compare with PassingNumbers number by number. Fixed tables take
 * the condition kinds one at a time over three, four and five digits, and RandomFilters then mixes
 * them in nested groups. The last tests cover a PreparedFilter reused with new file counts, and
 * the way those counts are derived from texts.
 */
#include "analysis/number_filter.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "analysis/filter_file.h"
#include "engine/patterns.h"
#include "support/reference_filter.h"

namespace vextora {
namespace {

using testing::ReferenceNumbers;

// The errors range says how many conditions may fail, so the default {0, 0} demands that all of
// them hold. The length is not set here; tests for other lengths assign digits afterwards.
NumberFilter AllOf(std::vector<FilterCondition> conditions, ValueRange errors = {0, 0}) {
  return {errors, std::move(conditions)};
}

// A refused filter (no set) comes back as an empty set, just like a filter that passes nothing.
// Tests that must tell the two apart call PassingNumbers themselves or check that the expected set
// is not empty.
std::set<int> Passing(const NumberFilter& filter, std::span<const std::uint32_t> fileCounts = {}) {
  const std::optional<NumberSet> set = PassingNumbers(filter, fileCounts);
  std::set<int> numbers;
  if (!set) return numbers;
  // The bound is that of the default length, so filters of three or five digits need a loop over
  // their own set's size.
  for (int n = 0; n < kNumberCount; ++n) {
    if (set->test(static_cast<std::size_t>(n))) numbers.insert(n);
  }
  return numbers;
}

TEST(NumberFilter, CountsOverAllNumbersMatchTheKnownOnes) {
  const struct {
    const char* what;
    FilterCondition condition;
    // Span 9 needs both a 0 and a 9: 10^4 - 2·9^4 + 8^4 = 974. The five forms divide the numbers
    // among them, so their counts add up to 10000; form 12, one pair, is 10·36·12 = 4320.
    std::size_t count;
  } cases[] = {
      {"sum 18", RangeCondition{RangedFeature::Sum, {18, 18}}, 670},
      {"span 0", RangeCondition{RangedFeature::Span, {0, 0}}, 10},
      {"span 9", RangeCondition{RangedFeature::Span, {9, 9}}, 974},
      {"form 24", ValueSetCondition{ListedFeature::Form, {24}}, 5040},
      {"form 12", ValueSetCondition{ListedFeature::Form, {12}}, 4320},
      {"form 6", ValueSetCondition{ListedFeature::Form, {6}}, 270},
      {"form 4", ValueSetCondition{ListedFeature::Form, {4}}, 360},
      {"form 1", ValueSetCondition{ListedFeature::Form, {1}}, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(PassingNumbers(AllOf({c.condition}))->count(), c.count);
  }
}

// Worked by hand: a three- and a five-digit number's sum, span, 012路 counts
// and form, the number of distinct orderings of its digits.
TEST(NumberFeatures, ThreeAndFiveDigitNumbersWorkedByHand) {
  const struct {
    int digits;
    int number;
    int sum;
    int span;
    // Digits counted by their remainder mod 3, for 0, 1 and 2 in turn. In 455 the 4 leaves 1 and
    // both 5s leave 2, hence {0, 1, 2}; the three counts add up to the number of digits.
    std::array<int, 3> routeCounts;
    int form;
  } cases[] = {
      {3, 0, 0, 0, {3, 0, 0}, 1},         // 000 豹子
      {3, 455, 14, 1, {0, 1, 2}, 3},      // 组三
      {3, 907, 16, 9, {2, 1, 0}, 6},      // 组六
      {5, 12345, 15, 4, {1, 2, 2}, 120},  // all distinct
      {5, 11234, 11, 3, {1, 3, 1}, 60},   // one pair: 5!/2!
      {5, 11223, 9, 2, {1, 2, 2}, 30},    // two pairs: 5!/(2!2!)
      {5, 11123, 8, 2, {1, 3, 1}, 20},    // three alike: 5!/3!
      {5, 11122, 7, 1, {0, 3, 2}, 10},    // three and two: 5!/(3!2!)
      {5, 10000, 1, 1, {4, 1, 0}, 5},     // four alike, read with leading zeros
      {5, 99999, 45, 0, {5, 0, 0}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.digits) + " digits: " + std::to_string(c.number));
    const NumberFeatures f = FeaturesOf(c.number, c.digits);
    EXPECT_EQ(f.sum, c.sum);
    EXPECT_EQ(f.span, c.span);
    // The expected ints are converted because std::array compares only with an array of the same
    // element type.
    EXPECT_EQ(f.routeCounts, (std::array<std::uint8_t, 3>{std::uint8_t(c.routeCounts[0]),
                                                          std::uint8_t(c.routeCounts[1]),
                                                          std::uint8_t(c.routeCounts[2])}));
    EXPECT_EQ(f.form, c.form);
    // The table is indexed by the number itself and must agree with the direct calculation.
    EXPECT_EQ(NumberFeatureTable(c.digits)[static_cast<std::size_t>(c.number)].form, c.form);
  }
  // Comparing vectors fixes the order too: largest form first, each form once.
  EXPECT_EQ(FormsOf(3), (std::vector<int>{6, 3, 1}));
  EXPECT_EQ(FormsOf(4), (std::vector<int>{24, 12, 6, 4, 1}));
  EXPECT_EQ(FormsOf(5), (std::vector<int>{120, 60, 30, 20, 10, 5, 1}));
}

// A filter of L digits runs over the 10^L numbers: counts worked out by hand.
TEST(NumberFilter, RunsOverTheNumbersOfItsLength) {
  const auto over = [](int digits, std::vector<FilterCondition> conditions) {
    NumberFilter filter{{0, 0}, std::move(conditions)};
    filter.digits = digits;
    return PassingNumbers(filter)->count();
  };
  const struct {
    const char* what;
    int digits;
    FilterCondition condition;
    // Remainder 0 has four digits (0, 3, 6, 9) and remainders 1 and 2 have three each, so the
    // route 01201 gives 4·3·3·4·3 = 432. An empty position takes any digit, which leaves 10^4
    // numbers when only the last place is fixed.
    std::size_t count;
  } cases[] = {
      {"组六", 3, ValueSetCondition{ListedFeature::Form, {6}}, 720},  // 10·9·8
      {"组三", 3, ValueSetCondition{ListedFeature::Form, {3}}, 270},  // 10·9·3
      {"豹子", 3, ValueSetCondition{ListedFeature::Form, {1}}, 10},
      {"sum 27", 3, RangeCondition{RangedFeature::Sum, {27, 27}}, 1},
      {"every digit 0 mod 3", 3, RouteCountCondition{{{{3, 3}, {0, 0}, {0, 0}}}}, 64},  // 4^3
      {"position 1 2 any", 3, PositionCondition{{"1", "2", ""}}, 10},
      {"big small", 3, PatternCondition{PatternFeature::BigSmall, {"BSB"}}, 125},
      {"five all distinct", 5, ValueSetCondition{ListedFeature::Form, {120}}, 30240},
      {"five four alike", 5, ValueSetCondition{ListedFeature::Form, {5}}, 450},  // 10·9·5
      {"five sum 45", 5, RangeCondition{RangedFeature::Sum, {45, 45}}, 1},
      {"five odd", 5, RangeCondition{RangedFeature::OddCount, {5, 5}}, 3125},
      {"five every digit 0 mod 3", 5, RouteCountCondition{{{{5, 5}, {0, 0}, {0, 0}}}}, 1024},
      {"five route", 5, PatternCondition{PatternFeature::Route, {"01201"}}, 4 * 3 * 3 * 4 * 3},
      {"five last place 9", 5, PositionCondition{{"", "", "", "", "9"}}, 10000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(over(c.digits, {c.condition}), c.count);
  }
  // File counts are read per number of the length: 10^L of them.
  NumberFilter files{{0, 0}, {RangeCondition{RangedFeature::FileCount, {1, 1}}}};
  files.digits = 3;
  // One entry short gives no set at all, not a result for the first 999 numbers. With 1000 ones,
  // every count lies in {1, 1} and every number passes.
  EXPECT_FALSE(PassingNumbers(files, std::vector<std::uint32_t>(999, 1)).has_value());
  EXPECT_EQ(PassingNumbers(files, std::vector<std::uint32_t>(1000, 1))->count(), 1000u);
}

TEST(NumberFileCounts, TellsTheLengthByTheCodesCounted) {
  for (const int digits : {3, 5}) {
    SCOPED_TRACE(digits);
    // The same text serves both lengths: 234 is found inside 12345 when codes have three digits,
    // and 00042 is number 42 when they have five.
    const std::string text = "12345 00042";
    const CodeCounts counts =
        CountCodes(std::span<const std::string>(&text, 1), CountOptions{.digits = digits});
    const std::vector<std::uint32_t> files = NumberFileCounts(counts);
    ASSERT_EQ(files.size(), std::size_t(NumberCountOf(digits)));
    // Two routes to the same figures: reading the counts per number, and counting candidates over
    // the direct patterns of that length.
    EXPECT_EQ(files, CountCandidates(counts, BuildPatterns(StatType::Direct, digits)));
    EXPECT_EQ(files[digits == 3 ? 234u : 42u], 1u);
  }
  // Counts whose size fits no length yield an empty vector, which callers can test for.
  EXPECT_TRUE(NumberFileCounts(CodeCounts(12)).empty());
}

// Each kind of condition, some at their edges, against the plain evaluation.
TEST(NumberFilter, EveryConditionKindPassesWhatThePlainEvaluationPasses) {
  std::vector<std::uint32_t> fileCounts(kNumberCount);
  // The counts cycle through 0, 2, 4, 1, 3 as n grows, so each value from 0 to 4 occurs equally
  // often and the files range {1, 3} passes 6000 numbers and rejects 4000.
  for (std::size_t n = 0; n < fileCounts.size(); ++n) fileCounts[n] = std::uint32_t(n * 7 % 5);
  const struct {
    const char* what;
    FilterCondition condition;
  } cases[] = {
      {"sum", RangeCondition{RangedFeature::Sum, {10, 20}}},
      {"sum at its ends", RangeCondition{RangedFeature::Sum, {0, 36}}},
      {"sum_tail", ValueSetCondition{ListedFeature::SumTail, {0, 3, 7}}},
      {"span", RangeCondition{RangedFeature::Span, {3, 7}}},
      {"big_count", RangeCondition{RangedFeature::BigCount, {1, 3}}},
      {"odd_count", RangeCondition{RangedFeature::OddCount, {4, 4}}},
      {"prime_count, 1 a prime", RangeCondition{RangedFeature::PrimeCount, {0, 2}}},
      {"big_small", PatternCondition{PatternFeature::BigSmall, {"BSBB", "SSBB"}}},
      {"odd_even", PatternCondition{PatternFeature::OddEven, {"OEOE"}}},
      {"prime_composite", PatternCondition{PatternFeature::PrimeComposite, {"PPCC"}}},
      {"route", PatternCondition{PatternFeature::Route, {"0120", "2222"}}},
      {"route_count", RouteCountCondition{{ValueRange{1, 2}, {0, 4}, {0, 4}}}},
      {"form", ValueSetCondition{ListedFeature::Form, {24, 12}}},
      {"gall", GallCondition{"158", {1, 2}}},
      {"gall of repeated digits", GallCondition{"11", {1, 1}}},
      {"kill", KillCondition{"09"}},
      {"position", PositionCondition{{"0123", "4567", "", "89"}}},
      {"consecutive", ConsecutiveCondition{true}},
      {"no consecutive", ConsecutiveCondition{false}},
      {"files", RangeCondition{RangedFeature::FileCount, {1, 3}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const NumberFilter filter = AllOf({c.condition});
    const std::set<int> expected = ReferenceNumbers(filter, fileCounts);
    EXPECT_EQ(Passing(filter, fileCounts), expected);
    // Without this check a refused filter could match an empty expectation, since Passing turns
    // both into an empty set.
    EXPECT_GT(expected.size(), 0u) << "a case that passes nothing shows little";
  }
}

// Each kind of condition over three and five digits, at the edges of their
// length, against the plain evaluation.
TEST(NumberFilter, EveryConditionKindOfThreeAndFiveDigitsPassesWhatThePlainEvaluationPasses) {
  const struct {
    const char* what;
    // The length moves the upper edges: the largest sum is 27 for three digits and 45 for five,
    // and patterns and position lists have one entry per digit.
    int digits;
    FilterCondition condition;
  } cases[] = {
      {"sum", 3, RangeCondition{RangedFeature::Sum, {20, 27}}},
      {"sum_tail", 3, ValueSetCondition{ListedFeature::SumTail, {0, 7}}},
      {"span", 3, RangeCondition{RangedFeature::Span, {8, 9}}},
      {"big_count", 3, RangeCondition{RangedFeature::BigCount, {3, 3}}},
      {"prime_count", 3, RangeCondition{RangedFeature::PrimeCount, {0, 1}}},
      {"odd_even", 3, PatternCondition{PatternFeature::OddEven, {"OEO", "EEE"}}},
      {"route", 3, PatternCondition{PatternFeature::Route, {"012", "222"}}},
      {"route_count", 3, RouteCountCondition{{ValueRange{1, 1}, {0, 3}, {2, 3}}}},
      {"组三 and 豹子", 3, ValueSetCondition{ListedFeature::Form, {3, 1}}},
      {"gall", 3, GallCondition{"158", {2, 3}}},
      {"position", 3, PositionCondition{{"09", "", "5"}}},
      {"no consecutive", 3, ConsecutiveCondition{false}},
      {"a group", 3,
       GroupCondition{NumberFilter{{0, 1}, {KillCondition{"0"}, ConsecutiveCondition{true}}, 3}}},
      {"sum", 5, RangeCondition{RangedFeature::Sum, {40, 45}}},
      {"odd_count", 5, RangeCondition{RangedFeature::OddCount, {5, 5}}},
      {"big_small", 5, PatternCondition{PatternFeature::BigSmall, {"BSBSB", "SSSSS"}}},
      {"prime_composite", 5, PatternCondition{PatternFeature::PrimeComposite, {"PPCCP"}}},
      {"route", 5, PatternCondition{PatternFeature::Route, {"01201", "22222"}}},
      {"route_count", 5, RouteCountCondition{{ValueRange{0, 1}, {4, 5}, {0, 5}}}},
      {"forms of five", 5, ValueSetCondition{ListedFeature::Form, {60, 20, 10, 5}}},
      {"gall", 5, GallCondition{"1", {1, 1}}},
      {"kill", 5, KillCondition{"13579"}},
      {"position", 5, PositionCondition{{"1", "", "23", "", "9"}}},
      {"consecutive", 5, ConsecutiveCondition{true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.digits) + " digits: " + c.what);
    NumberFilter filter = AllOf({c.condition});
    // This sets the outer filter only. A nested filter carries its own length, which is why the
    // group case above ends its NumberFilter with 3.
    filter.digits = c.digits;
    const std::set<int> expected = ReferenceNumbers(filter);
    const std::optional<NumberSet> passing = PassingNumbers(filter);
    ASSERT_TRUE(passing.has_value());
    std::set<int> numbers;
    for (std::size_t n = 0; n < passing->size(); ++n) {
      if (passing->test(n)) numbers.insert(static_cast<int>(n));
    }
    EXPECT_EQ(numbers, expected);
    EXPECT_GT(expected.size(), 0u) << "a case that passes nothing shows little";
  }
}

TEST(NumberFilter, ErrorsCountTheFailedConditionsInNestedGroups) {
  const FilterCondition sum18 = RangeCondition{RangedFeature::Sum, {18, 18}};  // 670
  // Span 0 means four equal digits, whose sum is a multiple of 4 and so cannot be 18.
  const FilterCondition span0 = RangeCondition{RangedFeature::Span, {0, 0}};   // 10, none of sum 18
  const struct {
    const char* what;
    NumberFilter filter;
    // As the two conditions never hold together, 670 + 10 = 680 numbers fail exactly one and 9320
    // fail both. A group counts as a single condition however many fail inside it: a number of sum
    // 18 passes the inner group and fails span 0, one error, which gives the 670. An upper limit
    // above the number of conditions is allowed.
    std::size_t count;
  } cases[] = {
      {"both", AllOf({sum18, span0}), 0},
      {"at least one", AllOf({sum18, span0}, {0, 1}), 680},
      {"exactly one fails", AllOf({sum18, span0}, {1, 1}), 680},
      {"both fail", AllOf({sum18, span0}, {2, 2}), 9320},
      {"any", AllOf({sum18, span0}, {0, 5}), 10000},
      {"a group of one of two, and span 0",
       AllOf({GroupCondition{AllOf({sum18, span0}, {0, 1})}, span0}), 10},
      {"that with one failure exactly",
       AllOf({GroupCondition{AllOf({sum18, span0}, {0, 1})}, span0}, {1, 1}), 670},
      {"no conditions", AllOf({}), 10000},
      {"an empty set passes nothing", AllOf({ValueSetCondition{ListedFeature::SumTail, {}}}), 0},
      {"an empty group fails nothing", AllOf({GroupCondition{AllOf({})}}), 10000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The reference is held to the hand count first, so an error shared by both evaluations would
    // still show.
    EXPECT_EQ(ReferenceNumbers(c.filter).size(), c.count) << "the reference disagrees";
    EXPECT_EQ(Passing(c.filter), ReferenceNumbers(c.filter));
  }
}

// Random filters, groups within groups and file counts included.
class RandomFilters {
 public:
  // One seed repeats the same filters with the same standard library. The output of mt19937 is
  // fixed by the standard but that of uniform_int_distribution is not, so another library may draw
  // different filters.
  explicit RandomFilters(unsigned seed) : random_(seed) {}

  // The depth falls by one with each group, and at 0 Condition draws no group, which ends the
  // recursion. A list may come out empty.
  NumberFilter List(int depth) {
    NumberFilter filter;
    const int m = Between(0, 4);
    for (int i = 0; i < m; ++i) filter.conditions.push_back(Condition(depth));
    // The low end never exceeds the number of conditions, so some failure count is always in
    // range; the high end may go one past it. With no conditions the range is {0, 0} or {0, 1}.
    const int low = Between(0, m);
    filter.errors = {low, Between(low, m + 1)};
    return filter;
  }

 private:
  // Both ends are included, and low must not exceed high: the distribution requires it.
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  ValueRange Range(int low, int high) {
    const int a = Between(low, high);
    return {a, Between(a, high)};
  }
  // Characters may repeat in the result, and a count of 0 gives an empty string. The characters
  // must not be empty, or Between would get a high end of -1.
  std::string Pick(const std::string& characters, int count) {
    std::string picked;
    for (int i = 0; i < count; ++i)
      picked += characters[static_cast<std::size_t>(Between(0, int(characters.size()) - 1))];
    return picked;
  }

  FilterCondition Condition(int depth) {
    // The value 10 reaches the default branch, the group, and is drawn only while depth remains. A
    // new case has to move this bound as well.
    switch (Between(0, depth > 0 ? 10 : 9)) {
      case 0:
        return RangeCondition{RangedFeature::Sum, Range(0, 36)};
      case 1: {
        const RangedFeature features[] = {RangedFeature::Span, RangedFeature::BigCount,
                                          RangedFeature::OddCount, RangedFeature::PrimeCount};
        const RangedFeature feature = features[Between(0, 3)];
        // Span runs to 9, whereas the other three count digits and stop at 4, the length of the
        // numbers used here.
        return RangeCondition{feature, Range(0, feature == RangedFeature::Span ? 9 : 4)};
      }
      case 2: {
        std::vector<int> tails;
        // Tails are drawn independently, so a list may name the same tail twice.
        for (int i = Between(1, 4); i > 0; --i) tails.push_back(Between(0, 9));
        return ValueSetCondition{ListedFeature::SumTail, tails};
      }
      case 3: {
        const int forms[] = {24, 12, 6, 4, 1};
        return ValueSetCondition{ListedFeature::Form, {forms[Between(0, 4)], forms[Between(0, 4)]}};
      }
      case 4: {
        // The cast needs the enum to number its values in the order of the letters below:
        // BigSmall, OddEven, PrimeComposite, Route. Any other order would give a feature patterns
        // in the wrong letters.
        const PatternFeature feature = static_cast<PatternFeature>(Between(0, 3));
        const std::string letters[] = {"BS", "OE", "PC", "012"};
        std::vector<std::string> patterns;
        for (int i = Between(1, 6); i > 0; --i) {
          patterns.push_back(Pick(letters[static_cast<int>(feature)], 4));
        }
        return PatternCondition{feature, patterns};
      }
      case 5:
        // The ranges are drawn independently, so they may be impossible to meet together: three
        // times {0, 0} passes nothing, as the counts of four digits add up to 4.
        return RouteCountCondition{{Range(0, 4), Range(0, 4), Range(0, 4)}};
      case 6:
        // Both branches are wrapped in FilterCondition because the conditional operator needs one
        // common type.
        return Between(0, 1) == 0
                   ? FilterCondition(GallCondition{Pick("0123456789", Between(0, 5)), Range(0, 4)})
                   : FilterCondition(KillCondition{Pick("0123456789", Between(0, 3))});
      case 7:
        return PositionCondition{
            {Pick("0123456789", Between(0, 6)), Pick("0123456789", Between(0, 6)),
             Pick("0123456789", Between(0, 6)), Pick("0123456789", Between(0, 6))}};
      case 8:
        return ConsecutiveCondition{Between(0, 1) == 1};
      case 9:
        return RangeCondition{RangedFeature::FileCount, Range(0, 4)};
      default:
        return GroupCondition{List(depth - 1)};
    }
  }

  // Every draw advances this engine, so adding or reordering a draw changes all the filters that
  // follow.
  std::mt19937 random_;
};

TEST(NumberFilter, RandomFiltersPassWhatThePlainEvaluationPasses) {
  std::mt19937 random(7);
  std::vector<std::uint32_t> fileCounts(kNumberCount);
  // Counts from 0 to 4 match the ranges that RandomFilters draws for FileCount. They have an
  // engine of their own, so changes to the filters leave them alone.
  for (std::uint32_t& count : fileCounts) count = std::uint32_t(random() % 5);
  RandomFilters filters(2024);
  for (int round = 0; round < 60; ++round) {
    const NumberFilter filter = filters.List(2);
    // On a failure the trace prints the whole filter, which can then be examined without replaying
    // the earlier rounds.
    SCOPED_TRACE(FilterJson(filter));
    EXPECT_EQ(Passing(filter, fileCounts), ReferenceNumbers(filter, fileCounts));
  }
}

TEST(PreparedFilter, FileCountsAreReadAnewEachTimeAndRequiredWhereUsed) {
  const NumberFilter filter =
      AllOf({RangeCondition{RangedFeature::Sum, {18, 18}},
             GroupCondition{AllOf(
                 {RangeCondition{RangedFeature::FileCount, {2, 9}}, KillCondition{"0"}}, {0, 1})}});
  const PreparedFilter prepared(filter);
  // The files condition sits inside a group, so the answer has to come from the nested filters
  // too.
  EXPECT_TRUE(prepared.usesFileCounts());
  EXPECT_FALSE(prepared.Passing().has_value());
  EXPECT_FALSE(prepared.Passing(std::vector<std::uint32_t>(kNumberCount - 1)).has_value());

  // One prepared filter is used with both lists, so a result kept from the first would show in the
  // second. With 0 the files condition fails everywhere and uses up the group's one error, leaving
  // the sum 18 numbers without a 0; with 2 it holds everywhere and all 670 pass.
  for (const std::uint32_t everyCount : {0u, 2u}) {
    const std::vector<std::uint32_t> counts(kNumberCount, everyCount);
    const std::optional<NumberSet> passing = prepared.Passing(counts);
    ASSERT_TRUE(passing.has_value());
    EXPECT_EQ(passing->count(), ReferenceNumbers(filter, counts).size());
  }
  EXPECT_FALSE(PreparedFilter(AllOf({KillCondition{"0"}})).usesFileCounts());
  // Numbers without a 0 have nine choices per place: 9^4 = 6561. No file counts are passed, and
  // none are needed.
  EXPECT_EQ(PreparedFilter(AllOf({KillCondition{"0"}})).Passing()->count(), 6561u);
}

// What a `files` condition reads: per number, the count of its own code.
TEST(NumberFileCounts, GivesEachNumberTheCountOfItsCode) {
  const std::string texts[] = {"0415 9999 04*5", "0415 0000", "*415"};
  const CodeCounts counts = CountCodes(texts);
  EXPECT_EQ(NumberFileCounts(counts), CountCandidates(counts, BuildPatterns(StatType::Direct)));
  // 0415 occurs in the first two texts; the *415 in the third adds nothing to it.
  EXPECT_EQ(NumberFileCounts(counts)[415], 2u);
}

}  // namespace
}  // namespace vextora
