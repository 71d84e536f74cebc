#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "analysis/number_features.h"
#include "engine/occurrence_counter.h"

namespace vextora {

// For each number of a filter's length (0000-9999 for four digits), indexed
// by the number: whether it passes. Sized for the longest numbers; the bits
// past the filter's last number stay clear.
using NumberSet = std::bitset<kMaxNumberCount>;

// Inclusive bounds; a range whose low lies above its high takes nothing.
struct ValueRange {
  int low = 0;
  int high = 0;

  constexpr bool Contains(long long value) const { return low <= value && value <= high; }
  bool operator==(const ValueRange&) const = default;
};

// What a range condition bounds, for numbers of L digits.
enum class RangedFeature {
  Sum,         // d1 + ... + dL, 0 to 9L (0-36 for four digits)
  Span,        // largest digit less smallest, 0-9
  BigCount,    // digits 5-9, 0 to L
  OddCount,    // odd digits, 0 to L
  PrimeCount,  // digits 1 2 3 5 7, 0 to L
  FileCount,   // loaded files holding the number
};

struct RangeCondition {
  RangedFeature feature = RangedFeature::Sum;
  ValueRange range;
  bool operator==(const RangeCondition&) const = default;
};

// What a set condition lists values of.
enum class ListedFeature {
  SumTail,  // the sum's last digit
  // The distinct orderings of the digits (FormsOf): for four digits 24 all
  // distinct, 12 one pair, 6 two pairs, 4 three alike, 1 four alike.
  Form,
};

struct ValueSetCondition {
  ListedFeature feature = ListedFeature::SumTail;
  std::vector<int> values;  // the number passes when its value is one of them
  bool operator==(const ValueSetCondition&) const = default;
};

// What a pattern condition spells, position by position.
enum class PatternFeature {
  BigSmall,        // B big (5-9), S small
  OddEven,         // O odd, E even
  PrimeComposite,  // P prime (1 2 3 5 7), C composite (0 4 6 8 9)
  Route,           // the digit mod 3: 0, 1 or 2
};

struct PatternCondition {
  PatternFeature feature = PatternFeature::BigSmall;
  // L characters each: the letters above, or 0-2 for Route. The number
  // passes when its pattern is one of them.
  std::vector<std::string> patterns;
  bool operator==(const PatternCondition&) const = default;
};

// How many digits are 0, 1 and 2 mod 3, each within its range (0 to L).
struct RouteCountCondition {
  std::array<ValueRange, 3> ranges{};
  bool operator==(const RouteCountCondition&) const = default;
};

// The number of distinct digits of the number found in digits, within count.
struct GallCondition {
  std::string digits;
  ValueRange count;
  bool operator==(const GallCondition&) const = default;
};

// No digit of the number is in digits.
struct KillCondition {
  std::string digits;
  bool operator==(const KillCondition&) const = default;
};

// Digit i of the number is one of digits[i]; an empty string takes any digit.
// Only the first L strings are read; those past them stay empty.
struct PositionCondition {
  std::array<std::string, kMaxDigits> digits;
  bool operator==(const PositionCondition&) const = default;
};

// wanted: some two digits are consecutive values (v and v + 1, in any
// positions); not wanted: no two are.
struct ConsecutiveCondition {
  bool wanted = true;
  bool operator==(const ConsecutiveCondition&) const = default;
};

struct GroupCondition;

using FilterCondition = std::variant<RangeCondition, ValueSetCondition, PatternCondition,
                                     RouteCountCondition, GallCondition, KillCondition,
                                     PositionCondition, ConsecutiveCondition, GroupCondition>;

// A list of conditions: a number passes when the number of conditions it
// fails lies within errors (容错). [0, 0] asks all of them to hold; [0, m - 1]
// of m conditions asks at least one. The filter runs over the numbers of
// `digits` digits; a group runs over its parent's.
struct NumberFilter {
  ValueRange errors{0, 0};
  std::vector<FilterCondition> conditions;
  int digits = kDefaultDigits;
  bool operator==(const NumberFilter&) const;
};

// A nested list: one condition of its parent, passing by its own errors.
struct GroupCondition {
  NumberFilter filter;
  bool operator==(const GroupCondition&) const = default;
};

// Per number of L digits, the number of files holding it, from the counts of
// every code of L characters (as CountCodes gives them, CodeSpaceOf(L) of
// them; L is told by their number): what a `files` condition reads. Empty
// when the counts are of no number length.
std::vector<std::uint32_t> NumberFileCounts(const CodeCounts& codeCounts);

// True when some condition, in a group or not, reads the numbers' file counts.
bool UsesFileCounts(const NumberFilter& filter);

// The numbers of filter.digits digits that pass. fileCounts holds, per number,
// the number of loaded files holding it; it is read only when
// UsesFileCounts(filter). None when the filter reads file counts and fewer
// than NumberCountOf(filter.digits) are given.
std::optional<NumberSet> PassingNumbers(const NumberFilter& filter,
                                        std::span<const std::uint32_t> fileCounts = {});

// A filter with everything that does not read file counts worked out once:
// evaluating it for another set of file counts (a backtest's next period)
// costs only its file-count conditions and the combining of failures.
class PreparedFilter {
 public:
  explicit PreparedFilter(const NumberFilter& filter);
  ~PreparedFilter();
  PreparedFilter(PreparedFilter&&) noexcept;
  PreparedFilter& operator=(PreparedFilter&&) noexcept;

  bool usesFileCounts() const;
  // As PassingNumbers.
  std::optional<NumberSet> Passing(std::span<const std::uint32_t> fileCounts = {}) const;

 private:
  struct List;
  std::unique_ptr<List> root_;
};

}  // namespace vextora
