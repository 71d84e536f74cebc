/*
 * Checks the figures of a draw history, such as counts, gaps and heat, against cases worked by
 * hand and against a slow, separate calculation over random short histories. Draws go in oldest
 * first as plain integers, and the figures come back in the order of EventValues::values(), so a
 * value's place in that list is also its index in the figures. Reference and ReferenceHeat supply
 * the slow side: the former tells which draws a value occurs in, the latter ranks the keys that
 * follow from that. The remaining tests cover windows, heat classes, trend rows, and draws of
 * three and five digits.
 */
#include "analysis/history_figures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "analysis/history_window.h"
#include "analysis/trend_rows.h"
#include "engine/patterns.h"

namespace vextora {
namespace {

// The braces select the iterator-pair constructor, as iterators do not convert to numbers. Each
// int becomes unsigned on the way, so a draw must not be negative.
std::vector<std::uint32_t> Numbers(const std::vector<int>& draws) {
  return {draws.begin(), draws.end()};
}

// The figures of the value written text.
ValueFigures FiguresOfValue(HistoryEvent event, const std::vector<int>& draws,
                            const std::string& text) {
  const EventValues values(event);
  // The text must be one of the event's values, because the place found here is used as the index
  // into the figures.
  const auto found = std::ranges::find(values.values(), text, &EventValue::text);
  EXPECT_NE(found, values.values().end()) << text;
  return HistoryFigures(values,
                        Numbers(draws))[static_cast<std::size_t>(found - values.values().begin())];
}

TEST(HistoryFigures, WorkedCheck) {
  // 1234 is drawn 1st and 3rd of 4. The current gap is 4 - 3 = 1, the last gap 3 - 1 - 1 = 1. The
  // two other draws spread over three gaps (before, between, after) give a mean of 2/3, and due is
  // current over mean, 1 / (2/3) = 1.5.
  const ValueFigures f = FiguresOfValue(HistoryEvent::Straight, {1234, 5678, 1234, 0}, "1234");
  EXPECT_EQ(f.count, 2u);
  EXPECT_EQ(f.currentGap, 1u);
  EXPECT_EQ(f.lastGap, 1u);
  EXPECT_EQ(f.maxGap, 1u);
  EXPECT_DOUBLE_EQ(f.meanGap, 2.0 / 3);
  EXPECT_DOUBLE_EQ(f.due.value(), 1.5);
  EXPECT_DOUBLE_EQ(f.expected, 4.0 / 10000);
}

TEST(HistoryFigures, HandWorkedCases) {
  const std::vector<int> draws = {1234, 5678, 1234, 0};
  // A value never drawn has the whole history as its gap: 4 draws, mean 4 / 1, due 1. The last gap
  // needs two occurrences, so it is empty for none or one. A value in every draw has a mean gap of
  // 0, by which due cannot be divided, so due is empty.
  const struct {
    const char* what;
    HistoryEvent event;
    std::vector<int> draws;
    std::string value;
    std::uint32_t count, currentGap;
    std::optional<std::uint32_t> lastGap;
    std::uint32_t maxGap;
    double meanGap;
    std::optional<double> due;
  } cases[] = {
      {"k = 0", HistoryEvent::Straight, draws, "9999", 0, 4, {}, 4, 4.0, 1.0},
      {"k = 1", HistoryEvent::Straight, draws, "5678", 1, 2, {}, 2, 1.5, 2 / 1.5},
      {"in the newest draw", HistoryEvent::Straight, draws, "0000", 1, 0, {}, 3, 1.5, 0.0},
      {"in every draw: no due", HistoryEvent::Digit, {1, 10, 100}, "0", 3, 0, 0, 0, 0.0, {}},
      {"one window of one draw", HistoryEvent::Sum, {9}, "9", 1, 0, {}, 0, 0.0, {}},
      {"三定 in the tally's form", HistoryEvent::Three, draws, "12*4", 2, 1, 1, 1, 2.0 / 3, 1.5},
      {"二定", HistoryEvent::Two, {1234, 1299, 5678}, "12**", 2, 1, 0, 1, 1.0 / 3, 3.0},
      {"position", HistoryEvent::Position, draws, "百=2", 2, 1, 1, 1, 2.0 / 3, 1.5},
      {"a digit twice in a draw counts once",
       HistoryEvent::Digit,
       {1123},
       "1",
       1,
       0,
       {},
       0,
       0.0,
       {}},
      {"form", HistoryEvent::Form, draws, "1", 1, 0, {}, 3, 1.5, 0.0},
      {"route", HistoryEvent::Route, draws, "2012", 1, 2, {}, 2, 1.5, 2 / 1.5},
      {"span", HistoryEvent::Span, draws, "3", 3, 1, 0, 1, 0.25, 4.0},
  };
  for (const auto& c : cases) {
    const ValueFigures f = FiguresOfValue(c.event, c.draws, c.value);
    EXPECT_EQ(f.count, c.count) << c.what;
    EXPECT_EQ(f.currentGap, c.currentGap) << c.what;
    EXPECT_EQ(f.lastGap, c.lastGap) << c.what;
    EXPECT_EQ(f.maxGap, c.maxGap) << c.what;
    EXPECT_DOUBLE_EQ(f.meanGap, c.meanGap) << c.what;
    EXPECT_EQ(f.due.has_value(), c.due.has_value()) << c.what;
    // The line above has already failed if only one of the two is set; this keeps an empty
    // optional from being read.
    if (f.due && c.due) {
      EXPECT_DOUBLE_EQ(*f.due, *c.due) << c.what;
    }
  }
}

TEST(HistoryFigures, AsOfLeavesLaterDrawsOut) {
  const std::vector<Draw> draws = {{"p1", "1234"}, {"p2", "5678"}, {"p3", "1234"}, {"p4", "0000"}};
  // The window as of p3 ends before p3 and holds p1 and p2 only. So 1234 is counted once, with p2
  // as its gap, and the expected count is 2 draws times 1/10000.
  const WindowSelection selection = SelectWindow(draws, {{}, "p3"});
  const EventValues values(HistoryEvent::Straight);
  const std::vector<ValueFigures> figures = HistoryFigures(values, selection.window.numbers);
  // For straight numbers the place in the value list is the number itself, so 1234 can serve as
  // the index.
  EXPECT_EQ(figures[1234].count, 1u);
  EXPECT_EQ(figures[1234].currentGap, 1u);
  EXPECT_EQ(figures[0].count, 0u);
  EXPECT_EQ(figures[0].currentGap, 2u);
  EXPECT_DOUBLE_EQ(figures[0].expected, 2.0 / 10000);
}

TEST(HeatClasses, EqualKeysShareAClass) {
  using H = Heat;
  const auto keys = [](std::vector<std::pair<std::uint32_t, std::uint32_t>> pairs) {
    std::vector<HeatKey> k;
    for (const auto& [count, gap] : pairs) k.push_back({count, gap});
    return k;
  };
  // With n values, at most h = 3n/10, rounded down, may be hot and as many cold: 3 of 10, 1 of 4,
  // 0 of 3. A higher count is hotter, and for equal counts the smaller gap. If a group of equal
  // keys would pass the limit, the whole group stays warm: with third and fourth alike, four
  // values would be hot, so only two are.
  const struct {
    const char* what;
    std::vector<HeatKey> keys;
    std::vector<Heat> classes;
  } cases[] = {
      {"ten distinct: three hot, three cold",
       keys({{9, 0}, {8, 0}, {7, 0}, {6, 0}, {5, 0}, {4, 0}, {3, 0}, {2, 0}, {1, 0}, {0, 9}}),
       {H::Hot, H::Hot, H::Hot, H::Warm, H::Warm, H::Warm, H::Warm, H::Cold, H::Cold, H::Cold}},
      {"the third and fourth tie: neither is hot",
       keys({{9, 0}, {8, 0}, {7, 1}, {7, 1}, {5, 0}, {4, 0}, {3, 0}, {2, 0}, {1, 0}, {0, 9}}),
       {H::Hot, H::Hot, H::Warm, H::Warm, H::Warm, H::Warm, H::Warm, H::Cold, H::Cold, H::Cold}},
      {"a count tie broken by the current gap",
       keys({{9, 0}, {8, 0}, {7, 0}, {7, 1}, {5, 0}, {4, 0}, {3, 0}, {1, 2}, {1, 3}, {1, 4}}),
       {H::Hot, H::Hot, H::Hot, H::Warm, H::Warm, H::Warm, H::Warm, H::Cold, H::Cold, H::Cold}},
      {"the coldest four alike: none is cold",
       keys({{9, 0}, {8, 0}, {7, 0}, {6, 0}, {5, 0}, {4, 0}, {0, 9}, {0, 9}, {0, 9}, {0, 9}}),
       {H::Hot, H::Hot, H::Hot, H::Warm, H::Warm, H::Warm, H::Warm, H::Warm, H::Warm, H::Warm}},
      {"all alike", keys({{1, 1}, {1, 1}, {1, 1}, {1, 1}}), {H::Warm, H::Warm, H::Warm, H::Warm}},
      {"three values: h = 0", keys({{3, 0}, {2, 0}, {1, 0}}), {H::Warm, H::Warm, H::Warm}},
      {"order given does not matter",
       keys({{0, 9}, {9, 0}, {5, 0}, {8, 0}, {1, 0}, {6, 0}, {3, 0}, {7, 0}, {2, 0}, {4, 0}}),
       {H::Cold, H::Hot, H::Warm, H::Hot, H::Cold, H::Warm, H::Warm, H::Hot, H::Cold, H::Warm}},
  };
  for (const auto& c : cases) EXPECT_EQ(HeatClasses(c.keys), c.classes) << c.what;
}

TEST(HistoryFigures, NumbersNeverDrawnAreAllWarm) {
  const std::vector<ValueFigures> figures =
      HistoryFigures(EventValues(HistoryEvent::Straight), Numbers({1234, 5678, 1234, 0}));
  std::map<Heat, int> classes;
  for (const ValueFigures& f : figures) ++classes[f.heat];
  // The 9997 numbers not drawn share one key, far more than the 3000 that may be cold, so none of
  // them is. The three that were drawn rank above them and are hot.
  EXPECT_EQ(classes, (std::map<Heat, int>{{Heat::Hot, 3}, {Heat::Warm, 9997}}));
  const std::vector<std::size_t> order = HottestFirst(figures);
  // 1234 leads with two occurrences. 0 and 5678 have one each, but 0 is in the newest draw while
  // 5678 has a gap of 2. Of the undrawn numbers, all alike, the lowest comes first.
  EXPECT_EQ(std::vector<std::size_t>(order.begin(), order.begin() + 4),
            (std::vector<std::size_t>{1234, 0, 5678, 1}));
}

// An independent reading of the definitions, value by value, for the brute force below.
std::string DigitsOf(int n) {
  std::string s(4, '0');
  // Fills from the last digit back, so short numbers keep leading zeros: 42 gives "0042". n must
  // lie in 0 to 9999, as further digits would be dropped.
  for (int i = 3; i >= 0; --i, n /= 10) s[static_cast<std::size_t>(i)] = char('0' + n % 10);
  return s;
}

// Number of distinct orderings of the four digits: 4! divided by r! for each digit that appears r
// times. 1123 gives 24 / 2 = 12, 1122 gives 24 / 2 / 2 = 6, and 1111 gives 24 / 2 / 3 / 4 = 1.
// Each division is exact.
int FormByPermutations(const std::string& digits) {
  std::map<char, int> repeats;
  for (const char d : digits) ++repeats[d];
  int orderings = 24;
  for (const auto& [digit, r] : repeats) {
    for (int i = 2; i <= r; ++i) orderings /= i;
  }
  return orderings;
}

struct ReferenceEvent {
  std::vector<std::string> values;  // natural order
  std::function<bool(const std::string& value, const std::string& draw)> occurs;
  // Probability that a single draw, with all 10000 numbers equally likely, is an occurrence of the
  // value.
  std::function<double(const std::string& value)> chance;
};

ReferenceEvent Reference(HistoryEvent event) {
  // Gets a chance by trying all 10000 numbers. The predicate is captured by value because the
  // returned function outlives this call.
  const auto shareOfNumbers = [](auto occurs) {
    return [occurs](const std::string& value) {
      int n = 0;
      for (int x = 0; x < 10000; ++x) n += occurs(value, DigitsOf(x)) ? 1 : 0;
      return n / 10000.0;
    };
  };
  // A '*' accepts any digit and the other places must match exactly: 12*4 accepts 1234 but not
  // 1235.
  const auto wildcard = [](const std::string& value, const std::string& draw) {
    for (std::size_t i = 0; i < 4; ++i) {
      if (value[i] != '*' && value[i] != draw[i]) return false;
    }
    return true;
  };
  const auto ints = [](std::initializer_list<int> list) {
    std::vector<std::string> v;
    for (const int i : list) v.push_back(std::to_string(i));
    return v;
  };
  const auto range = [](int first, int last) {
    std::vector<std::string> v;
    for (int i = first; i <= last; ++i) v.push_back(std::to_string(i));
    return v;
  };
  ReferenceEvent r;
  switch (event) {
    case HistoryEvent::Straight:
      for (int x = 0; x < 10000; ++x) r.values.push_back(DigitsOf(x));
      r.occurs = [](const std::string& v, const std::string& d) { return v == d; };
      r.chance = [](const std::string&) { return 1.0 / 10000; };
      break;
    case HistoryEvent::Three:
      // The texts come from the engine's pattern list, so only the matching is worked out
      // separately here. Three fixed digits leave a chance of 1 in 10^3.
      r.values = BuildPatterns(StatType::ThreeFixed);
      r.occurs = wildcard;
      r.chance = [](const std::string&) { return 1.0 / 1000; };
      break;
    case HistoryEvent::Two:
      r.values = BuildPatterns(StatType::TwoFixed);
      r.occurs = wildcard;
      r.chance = [](const std::string&) { return 1.0 / 100; };
      break;
    case HistoryEvent::Position: {
      const std::vector<std::string> names = {"千", "百", "十", "个"};
      for (const std::string& name : names) {
        for (char d = '0'; d <= '9'; ++d) r.values.push_back(name + "=" + d);
      }
      // The position names take several bytes each, so the name is found by cutting the last two
      // bytes, "=" and the digit. Its index in names is the place in the draw: 百=2 looks at d[1].
      // names is copied into the lambda because it ends with this block.
      r.occurs = [names](const std::string& v, const std::string& d) {
        const auto at = std::ranges::find(names, v.substr(0, v.size() - 2));
        return d[static_cast<std::size_t>(at - names.begin())] == v.back();
      };
      r.chance = [](const std::string&) { return 0.1; };
      break;
    }
    case HistoryEvent::Digit:
      r.values = range(0, 9);
      r.occurs = [](const std::string& v, const std::string& d) {
        return d.find(v) != std::string::npos;
      };
      // One minus the chance that all four places miss the digit, 1 - 0.9^4 = 0.3439. A digit that
      // appears twice in a draw is still one occurrence.
      r.chance = [](const std::string&) { return 1 - std::pow(0.9, 4); };
      break;
    case HistoryEvent::Sum:
      // Four digits add up to at most 4 * 9 = 36. No chance is set here, nor for span, form and
      // route, so it is counted at the end.
      r.values = range(0, 36);
      r.occurs = [](const std::string& v, const std::string& d) {
        return std::stoi(v) == (d[0] - '0') + (d[1] - '0') + (d[2] - '0') + (d[3] - '0');
      };
      break;
    case HistoryEvent::Span:
      r.values = range(0, 9);
      r.occurs = [](const std::string& v, const std::string& d) {
        return std::stoi(v) == *std::ranges::max_element(d) - *std::ranges::min_element(d);
      };
      break;
    case HistoryEvent::Form:
      r.values = ints({24, 12, 6, 4, 1});
      r.occurs = [](const std::string& v, const std::string& d) {
        return std::stoi(v) == FormByPermutations(d);
      };
      break;
    case HistoryEvent::Route:
      // A route replaces each digit by its remainder modulo 3, so 4890 has the route 1200. Keeping
      // the numbers made of 0, 1 and 2 only gives the 3^4 = 81 routes in ascending order.
      for (int x = 0; x < 10000; ++x) {
        const std::string d = DigitsOf(x);
        if (std::ranges::all_of(d, [](char c) { return c <= '2'; })) r.values.push_back(d);
      }
      r.occurs = [](const std::string& v, const std::string& d) {
        for (std::size_t i = 0; i < 4; ++i) {
          if ((d[i] - '0') % 3 != v[i] - '0') return false;
        }
        return true;
      };
      break;
    case HistoryEvent::Four:  // five-digit draws only: four-digit draws have no value of it
      break;
  }
  // Must come after the switch, when occurs is set. For the sum 1, for instance, four numbers
  // qualify (0001, 0010, 0100, 1000), a chance of 4 / 10000.
  if (!r.chance) r.chance = shareOfNumbers(r.occurs);
  return r;
}

// hot: at most h values are at least as hot; cold: at most h at least as cold.
std::vector<Heat> ReferenceHeat(const std::vector<HeatKey>& keys) {
  // (count, -gap) grows with heat.
  std::map<std::pair<long, long>, std::size_t> alike;
  // The gap is made signed before it is negated; an unsigned negation would wrap to a huge value
  // and reverse the order.
  for (const HeatKey& k : keys) ++alike[{long(k.count), -long(k.currentGap)}];
  const std::size_t h = keys.size() * 3 / 10;
  std::vector<Heat> heat;
  for (const HeatKey& k : keys) {
    const std::pair<long, long> key = {long(k.count), -long(k.currentGap)};
    std::size_t atLeastAsHot = 0;
    std::size_t atLeastAsCold = 0;
    for (const auto& [other, n] : alike) {
      if (other >= key) atLeastAsHot += n;
      if (other <= key) atLeastAsCold += n;
    }
    // The order of the two tests does not matter. The two counts together cover all values and the
    // key's own group twice, so they exceed the number of values and cannot both be within three
    // tenths of it.
    heat.push_back(atLeastAsHot <= h ? Heat::Hot : atLeastAsCold <= h ? Heat::Cold : Heat::Warm);
  }
  return heat;
}

TEST(HistoryFigures, FollowTheDefinitionsOverRandomShortHistories) {
  // The fixed seed gives the same histories on each run of a build, so a failure can be repeated.
  std::mt19937 random(26);
  for (const HistoryEvent event : kHistoryEvents) {
    const ReferenceEvent reference = Reference(event);
    const EventValues values(event);
    std::vector<std::string> texts;
    for (const EventValue& v : values.values()) texts.push_back(v.text);
    // The order has to match too, because figures and reference values are compared by index
    // below.
    ASSERT_EQ(texts, reference.values) << static_cast<int>(event);
    std::vector<double> chances;
    // Worked out once per event and not per history, since a counted chance goes through 10000
    // numbers for each value.
    for (const std::string& v : reference.values) chances.push_back(reference.chance(v));

    for (int history = 0; history < 30; ++history) {
      // Few digits, so that values repeat and gaps of every kind turn up.
      const int base = std::uniform_int_distribution(2, 10)(random);
      const auto n = std::uniform_int_distribution(1, 12)(random);
      std::vector<int> draws;
      for (int t = 0; t < n; ++t) {
        int x = 0;
        for (int i = 0; i < 4; ++i) x = x * 10 + std::uniform_int_distribution(0, base - 1)(random);
        draws.push_back(x);
      }
      const std::vector<ValueFigures> figures = HistoryFigures(values, Numbers(draws));
      ASSERT_EQ(figures.size(), reference.values.size());
      std::vector<HeatKey> keys;
      for (std::size_t v = 0; v < figures.size(); ++v) {
        std::vector<int> at;  // t_1 < ... < t_k
        for (int t = 1; t <= n; ++t) {
          if (reference.occurs(reference.values[v], DigitsOf(draws[std::size_t(t - 1)]))) {
            at.push_back(t);
          }
        }
        // For 5 draws with occurrences at 2 and 3, the current gap is 5 - 3 = 2, the largest is
        // the maximum of 1 before, 0 between and 2 after, and the mean is (5 - 2) / 3 = 1. With no
        // occurrence, the current and largest gaps are both n, and the mean comes to n / 1.
        const auto k = static_cast<int>(at.size());
        const int current = k == 0 ? n : n - at.back();
        int maxGap = k == 0 ? n : std::max(at.front() - 1, n - at.back());
        for (int i = 0; i + 1 < k; ++i) maxGap = std::max(maxGap, at[i + 1] - at[i] - 1);
        const double mean = double(n - k) / (k + 1);
        const ValueFigures& f = figures[v];
        const std::string where = reference.values[v] + " in history " + std::to_string(history);
        ASSERT_EQ(f.count, std::uint32_t(k)) << where;
        EXPECT_EQ(f.currentGap, std::uint32_t(current)) << where;
        EXPECT_EQ(f.lastGap, k < 2 ? std::nullopt
                                   : std::optional<std::uint32_t>(at[std::size_t(k - 1)] -
                                                                  at[std::size_t(k - 2)] - 1))
            << where;
        EXPECT_EQ(f.maxGap, std::uint32_t(maxGap)) << where;
        EXPECT_DOUBLE_EQ(f.meanGap, mean) << where;
        // Comparing a double with 0 is exact here: the mean is 0 only when n equals k, that is,
        // when the value is in every draw.
        EXPECT_EQ(f.due.has_value(), mean != 0) << where;
        if (f.due && mean != 0) {
          EXPECT_DOUBLE_EQ(*f.due, current / mean) << where;
        }
        // A tolerance is needed because the reference may reach the chance by another calculation,
        // such as pow, and round differently.
        EXPECT_NEAR(f.expected, n * chances[v], 1e-9) << where;
        keys.push_back({std::uint32_t(k), std::uint32_t(current)});
      }
      // Heat can only be checked after the loop, as the class of one value depends on the keys of
      // all the others.
      const std::vector<Heat> heat = ReferenceHeat(keys);
      for (std::size_t v = 0; v < figures.size(); ++v) {
        ASSERT_EQ(figures[v].heat, heat[v]) << reference.values[v] << " in history " << history;
      }
    }
  }
}

TEST(TrendRows, EachRowGivesThePositionGapsOfTheDrawsUpToIt) {
  std::mt19937 random(4);
  std::vector<std::uint32_t> numbers;
  for (int t = 0; t < 40; ++t) {
    // Makes numbers such as 2 * 1111 + 1 = 2223. The last digit is at most 3 + 2 = 5, so nothing
    // carries, and with so few digits they come back often enough to reset the gaps.
    numbers.push_back(std::uint32_t(std::uniform_int_distribution(0, 3)(random) * 1111 +
                                    std::uniform_int_distribution(0, 2)(random)));
  }
  const std::vector<TrendRow> rows = TrendRows(numbers);
  ASSERT_EQ(rows.size(), numbers.size());
  const EventValues positions(HistoryEvent::Position);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    // The prefix includes the row's own draw, so the digits just drawn have the gap 0.
    const std::vector<ValueFigures> figures =
        HistoryFigures(positions, std::span(numbers).first(r + 1));
    // Four positions of ten digits each, in the order of the position values: the cell is 10 *
    // position + digit. A draw of 2223 puts 0 in cells 2, 12, 22 and 33.
    for (std::size_t cell = 0; cell < 40; ++cell) {
      ASSERT_EQ(rows[r].gaps[cell], figures[cell].currentGap) << "row " << r << " cell " << cell;
    }
    const std::string digits = DigitsOf(numbers[r]);
    int sum = 0;
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(rows[r].digits[i], digits[i] - '0');
      sum += digits[i] - '0';
    }
    EXPECT_EQ(rows[r].sum, sum);
    EXPECT_EQ(rows[r].span, *std::ranges::max_element(digits) - *std::ranges::min_element(digits));
  }
}

// Over draws of three and five digits: the events the length has, and each
// number an occurrence of as many values as its definition says, C(L, k) of
// the k定 codes that match it in every fixed digit.
TEST(EventValues, ThreeAndFiveDigitDrawsHaveTheEventsOfTheirLength) {
  using E = HistoryEvent;
  EXPECT_EQ(HistoryEventsOf(3), (std::vector<E>{E::Straight, E::Two, E::Position, E::Digit, E::Sum,
                                                E::Span, E::Form, E::Route}));
  EXPECT_EQ(HistoryEventsOf(4), std::vector<E>(kHistoryEvents.begin(), kHistoryEvents.end()));
  EXPECT_EQ(HistoryEventsOf(5), (std::vector<E>{E::Straight, E::Four, E::Three, E::Two, E::Position,
                                                E::Digit, E::Sum, E::Span, E::Form, E::Route}));
  // An event the length does not have yields an empty value list.
  EXPECT_EQ(EventValues(E::Three, 3).size(), 0u);
  // Names belong to places counted from the right, so a shorter draw loses the leading names and
  // keeps 个 for its last digit.
  EXPECT_EQ(PositionNamesOf(3), (std::vector<std::string>{"百", "十", "个"}));
  EXPECT_EQ(PositionNamesOf(5), (std::vector<std::string>{"万", "千", "百", "十", "个"}));

  // 455 matches C(3, 2) = 3 codes with two fixed digits, and 10000 matches C(5, 3) = 10 with
  // three. The route of 455 is 122, as 4 leaves 1 and 5 leaves 2. Forms are 3! / 2! = 3 for 455
  // and 5! / (3! * 2!) = 10 for 11122. 42 is padded to all five digits.
  const struct {
    int digits;
    E event;
    int number;
    std::vector<std::string> values;  // what the number is an occurrence of
  } cases[] = {
      {3, E::Two, 455, {"*55", "4*5", "45*"}},
      {3, E::Position, 455, {"百=4", "十=5", "个=5"}},
      {3, E::Digit, 455, {"4", "5"}},
      {3, E::Form, 455, {"3"}},
      {3, E::Route, 455, {"122"}},
      {5, E::Straight, 42, {"00042"}},
      {5, E::Four, 12345, {"*2345", "1*345", "12*45", "123*5", "1234*"}},
      {5,
       E::Three,
       10000,
       {"**000", "*0*00", "*00*0", "*000*", "1**00", "1*0*0", "1*00*", "10**0", "10*0*", "100**"}},
      {5, E::Sum, 99999, {"45"}},
      {5, E::Form, 11122, {"10"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.number) + " of " + std::to_string(c.digits) + " digits");
    const EventValues values(c.event, c.digits);
    std::vector<std::string> texts;
    // ValuesOf gives places in values(), not texts, so each one is looked up.
    for (const std::uint32_t place : values.ValuesOf(c.number)) {
      texts.push_back(values.values()[place].text);
    }
    std::vector<std::string> expected = c.values;
    // Both sides are sorted because only the set of values matters here, not their order.
    // Duplicates are kept, so a value given twice would still fail.
    std::ranges::sort(texts);
    std::ranges::sort(expected);
    EXPECT_EQ(texts, expected);
  }
}

}  // namespace
}  // namespace vextora
