/*
 * Decides which numbers pass a filter by counting, for each number, the conditions it fails and
 * checking that count against the allowed errors. The DigitNumbers overloads turn one condition
 * into the set of numbers meeting it by scanning the feature table. PreparedFilter::List folds
 * those sets into failure counts once, at construction, and keeps apart what depends on file
 * counts, which Passing adds in on each call. NumberFileCounts converts counts per code into the
 * counts per number that Passing takes.
 */
#include "analysis/number_filter.h"

#include <algorithm>
#include <bit>
#include <type_traits>

namespace vextora {

// Written out: a defaulted comparison of a type that holds itself through the
// variant crashes some clang versions.
bool NumberFilter::operator==(const NumberFilter& other) const {
  return errors == other.errors && conditions == other.conditions && digits == other.digits;
}

namespace {

using FeatureTable = std::span<const NumberFeatures>;

// The numbers whose feature value passes test.
template <typename Test>
NumberSet NumbersWhere(const FeatureTable& table, Test test) {
  NumberSet set;
  for (std::size_t n = 0; n < table.size(); ++n) {
    if (test(table[n])) set.set(n);
  }
  return set;
}

int RangedValue(RangedFeature feature, const NumberFeatures& f) {
  switch (feature) {
    case RangedFeature::Sum:
      return f.sum;
    case RangedFeature::Span:
      return f.span;
    case RangedFeature::BigCount:
      return f.bigCount;
    case RangedFeature::OddCount:
      return f.oddCount;
    case RangedFeature::PrimeCount:
      return f.primeCount;
    case RangedFeature::FileCount:
      break;  // not a digit feature: read from the file counts
  }
  // List sets file-count conditions aside before it calls DigitNumbers, so no range is compared
  // with this value.
  return -1;
}

// Bit d for every digit character d of digits.
std::uint16_t DigitMask(const std::string& digits) {
  std::uint16_t mask = 0;
  for (const char c : digits) {
    // Characters other than digits are ignored, and a repeated digit sets the same bit again.
    if (c >= '0' && c <= '9') mask = std::uint16_t(mask | (1u << (c - '0')));
  }
  return mask;
}

// A pattern's code in the feature it spells: a position mask of the first
// letter (B, O, P) for the letter patterns, the base-3 number for routes.
int PatternCode(PatternFeature feature, const std::string& pattern) {
  // The code must equal what FeaturesOf stores for a matching number. BSSB sets bits 0 and 3,
  // giving 9, the bigMask of 7018; route 1201 gives 46, the routeCode of 1234. S, E and C just
  // leave their bit clear.
  int code = 0;
  for (std::size_t i = 0; i < pattern.size() && i < kMaxDigits; ++i) {
    const char c = pattern[i];
    if (feature == PatternFeature::Route) {
      code = code * 3 + (c - '0');
    } else if (c == 'B' || c == 'O' || c == 'P') {
      code |= 1 << i;
    }
  }
  return code;
}

std::uint8_t PatternMaskOf(PatternFeature feature, const NumberFeatures& f) {
  switch (feature) {
    case PatternFeature::BigSmall:
      return f.bigMask;
    case PatternFeature::OddEven:
      return f.oddMask;
    case PatternFeature::PrimeComposite:
      return f.primeMask;
    case PatternFeature::Route:
      return f.routeCode;
  }
  return 0;
}

NumberSet DigitNumbers(const FeatureTable& table, const RangeCondition& c) {
  return NumbersWhere(
      table, [&](const NumberFeatures& f) { return c.range.Contains(RangedValue(c.feature, f)); });
}

NumberSet DigitNumbers(const FeatureTable& table, const ValueSetCondition& c) {
  std::bitset<128> listed;  // room for every form of five digits, up to 120
  for (const int v : c.values) {
    // Values outside the bitset are dropped, since set would throw on them and no sum tail or form
    // is that large.
    if (v >= 0 && v < 128) listed.set(static_cast<std::size_t>(v));
  }
  return NumbersWhere(table, [&](const NumberFeatures& f) {
    return listed.test(c.feature == ListedFeature::SumTail ? f.sum % 10u : f.form);
  });
}

NumberSet DigitNumbers(const FeatureTable& table, const PatternCondition& c) {
  // 243 places hold the route codes, 0 to 242, as well as the position masks, which reach 31. A
  // route pattern must use only 0 to 2 for its code to stay in range. With no patterns listed, no
  // number passes.
  std::bitset<PowerOf(3, kMaxDigits)> listed;
  for (const std::string& pattern : c.patterns) {
    listed.set(static_cast<std::size_t>(PatternCode(c.feature, pattern)));
  }
  return NumbersWhere(
      table, [&](const NumberFeatures& f) { return listed.test(PatternMaskOf(c.feature, f)); });
}

NumberSet DigitNumbers(const FeatureTable& table, const RouteCountCondition& c) {
  return NumbersWhere(table, [&](const NumberFeatures& f) {
    for (std::size_t r = 0; r < 3; ++r) {
      // All three ranges must hold: 1234 has one digit that is 0 mod 3, two that are 1 and one
      // that is 2.
      if (!c.ranges[r].Contains(f.routeCounts[r])) return false;
    }
    return true;
  });
}

NumberSet DigitNumbers(const FeatureTable& table, const GallCondition& c) {
  const std::uint16_t gall = DigitMask(c.digits);
  return NumbersWhere(table, [&](const NumberFeatures& f) {
    // Both sides are masks, so a digit counts once however often it occurs: digits "12" against
    // 1123 gives 2, not 3.
    return c.count.Contains(std::popcount(static_cast<unsigned>(f.digitMask & gall)));
  });
}

NumberSet DigitNumbers(const FeatureTable& table, const KillCondition& c) {
  const std::uint16_t killed = DigitMask(c.digits);
  // With no digits to kill the mask is 0 and every number passes.
  return NumbersWhere(table, [&](const NumberFeatures& f) { return (f.digitMask & killed) == 0; });
}

NumberSet DigitNumbers(const FeatureTable& table, const PositionCondition& c) {
  std::size_t length = 0;  // the table has 10^length numbers
  for (std::size_t count = table.size(); count > 1; count /= 10) ++length;
  std::array<std::uint16_t, kMaxDigits> allowed{};
  for (std::size_t i = 0; i < length; ++i) {
    // 0x3FF has bits 0 to 9 set, so an empty string allows each digit at that position.
    allowed[i] = c.digits[i].empty() ? std::uint16_t(0x3FF) : DigitMask(c.digits[i]);
  }
  return NumbersWhere(table, [&](const NumberFeatures& f) {
    for (std::size_t i = 0; i < length; ++i) {
      if ((allowed[i] >> f.digits[i] & 1u) == 0) return false;
    }
    return true;
  });
}

NumberSet DigitNumbers(const FeatureTable& table, const ConsecutiveCondition& c) {
  return NumbersWhere(table, [&](const NumberFeatures& f) { return f.consecutive == c.wanted; });
}

// Calls UsesFileCounts for a group, which calls back here for the group's conditions, so a
// file-count condition is found at any depth.
bool ReadsFileCounts(const FilterCondition& condition) {
  if (const auto* ranged = std::get_if<RangeCondition>(&condition)) {
    return ranged->feature == RangedFeature::FileCount;
  }
  if (const auto* group = std::get_if<GroupCondition>(&condition)) {
    return UsesFileCounts(group->filter);
  }
  return false;
}

}  // namespace

bool UsesFileCounts(const NumberFilter& filter) {
  return std::any_of(filter.conditions.begin(), filter.conditions.end(), ReadsFileCounts);
}

// A list with its conditions that read no file counts folded into a count of
// failures per number; what reads file counts stays to be evaluated per call.
struct PreparedFilter::List {
  ValueRange errors;
  std::vector<std::uint16_t> failures;  // per number, of the conditions folded in
  std::vector<ValueRange> fileRanges;   // the file-count conditions
  std::vector<List> groups;             // the groups that read file counts

  // digits: the root's, which every group takes.
  List(const NumberFilter& filter, int digits)
      : errors(filter.errors), failures(static_cast<std::size_t>(NumberCountOf(digits))) {
    const FeatureTable table = NumberFeatureTable(digits);
    for (const FilterCondition& condition : filter.conditions) {
      if (const auto* ranged = std::get_if<RangeCondition>(&condition);
          ranged != nullptr && ranged->feature == RangedFeature::FileCount) {
        // Only the range is kept, because the counts it is tested against arrive with each call to
        // Passing.
        fileRanges.push_back(ranged->range);
      } else if (const auto* group = std::get_if<GroupCondition>(&condition)) {
        // The nested list is built before it is known whether it reads file counts. If it does
        // not, its result is already final and is folded in as a single condition: a number
        // failing the group gains one failure here, however many conditions it failed inside.
        List nested(group->filter, digits);
        if (nested.readsFileCounts()) {
          groups.push_back(std::move(nested));
        } else {
          AddFailures(nested.Passing({}));
        }
      } else {
        AddFailures(std::visit(
            [&](const auto& c) {
              // The visitor must compile for each alternative of the variant, and no DigitNumbers
              // overload takes a group. Groups were caught by the branch before, so this one is
              // not reached at run time.
              if constexpr (std::is_same_v<std::decay_t<decltype(c)>, GroupCondition>) {
                return NumberSet();  // handled above
              } else {
                return DigitNumbers(table, c);
              }
            },
            condition));
      }
    }
  }

  bool readsFileCounts() const { return !fileRanges.empty() || !groups.empty(); }

  void AddFailures(const NumberSet& passing) {
    // The negated test adds 1 for a number outside the set and 0 for one inside.
    for (std::size_t n = 0; n < failures.size(); ++n) failures[n] += !passing.test(n);
  }

  // fileCounts holds a count per number where readsFileCounts().
  NumberSet Passing(std::span<const std::uint32_t> fileCounts) const {
    // Starts all clear, and the loops stop at failures.size(), so bits past the last number of a
    // shorter length stay clear.
    NumberSet passing;
    if (!readsFileCounts()) {
      // With errors [0, 1], a number failing one of three conditions passes and one failing two
      // does not. A low bound above 0 also turns away numbers that fail too few: [1, 1] rejects
      // those that meet every condition.
      for (std::size_t n = 0; n < failures.size(); ++n) passing[n] = errors.Contains(failures[n]);
      return passing;
    }
    // Each group is evaluated once for all numbers, so the loop below only looks up a bit per
    // group.
    std::vector<NumberSet> groupPassing;
    groupPassing.reserve(groups.size());
    for (const List& group : groups) groupPassing.push_back(group.Passing(fileCounts));
    for (std::size_t n = 0; n < failures.size(); ++n) {
      // Starts from a copy of the folded count, which leaves the list unchanged and ready for
      // other file counts.
      long long failed = failures[n];
      for (const ValueRange& range : fileRanges) failed += !range.Contains(fileCounts[n]);
      for (const NumberSet& group : groupPassing) failed += !group.test(n);
      passing[n] = errors.Contains(failed);
    }
    return passing;
  }
};

// List copies the ranges and counts it needs, so the filter may change or go away afterwards
// without effect here.
PreparedFilter::PreparedFilter(const NumberFilter& filter)
    : root_(std::make_unique<List>(filter, filter.digits)) {}
// The destructor and moves are defined here because unique_ptr needs the complete List to delete
// it. A moved-from object has no root and must not be evaluated until it is assigned again.
PreparedFilter::~PreparedFilter() = default;
PreparedFilter::PreparedFilter(PreparedFilter&&) noexcept = default;
PreparedFilter& PreparedFilter::operator=(PreparedFilter&&) noexcept = default;

bool PreparedFilter::usesFileCounts() const { return root_->readsFileCounts(); }

std::optional<NumberSet> PreparedFilter::Passing(std::span<const std::uint32_t> fileCounts) const {
  // A span that is too short would be read past its end. A longer one is accepted and its surplus
  // ignored; a filter that reads no file counts takes any span, even an empty one.
  if (usesFileCounts() && fileCounts.size() < root_->failures.size()) {
    return std::nullopt;
  }
  return root_->Passing(fileCounts);
}

std::optional<NumberSet> PassingNumbers(const NumberFilter& filter,
                                        std::span<const std::uint32_t> fileCounts) {
  return PreparedFilter(filter).Passing(fileCounts);
}

std::vector<std::uint32_t> NumberFileCounts(const CodeCounts& codeCounts) {
  // Tries each length until its code space matches the size exactly; running past kMaxDigits means
  // that none did.
  int digits = kMinDigits;
  while (digits <= kMaxDigits && static_cast<std::size_t>(CodeSpaceOf(digits)) != codeCounts.size())
    ++digits;
  if (digits > kMaxDigits) return {};
  std::vector<std::uint32_t> counts(static_cast<std::size_t>(NumberCountOf(digits)));
  for (int n = 0; n < NumberCountOf(digits); ++n) {
    // A number's code reads its digits in base 11, as CandidateCode does.
    int code = 0;
    // Starting at the highest place keeps leading zeros: 57 at four digits is read as 0, 0, 5, 7
    // and gives code 5 * 11 + 7 = 62.
    for (int place = NumberCountOf(digits - 1); place > 0; place /= 10) {
      code = code * 11 + n / place % 10;
    }
    counts[static_cast<std::size_t>(n)] = codeCounts[static_cast<std::size_t>(code)];
  }
  return counts;
}

}  // namespace vextora
