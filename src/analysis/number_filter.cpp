#include "analysis/number_filter.h"

#include <algorithm>
#include <bit>
#include <type_traits>

namespace vextora {

// Written out: a defaulted comparison of a type that holds itself through the
// variant crashes some clang versions.
bool NumberFilter::operator==(const NumberFilter& other) const {
  return errors == other.errors && conditions == other.conditions;
}

namespace {

using FeatureTable = std::array<NumberFeatures, kNumberCount>;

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
  return -1;
}

// Bit d for every digit character d of digits.
std::uint16_t DigitMask(const std::string& digits) {
  std::uint16_t mask = 0;
  for (const char c : digits) {
    if (c >= '0' && c <= '9') mask = std::uint16_t(mask | (1u << (c - '0')));
  }
  return mask;
}

// A pattern's code in the feature it spells: a position mask of the first
// letter (B, O, P) for the letter patterns, the base-3 number for routes.
int PatternCode(PatternFeature feature, const std::string& pattern) {
  int code = 0;
  for (std::size_t i = 0; i < pattern.size() && i < 4; ++i) {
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
  std::bitset<32> listed;
  for (const int v : c.values) {
    if (v >= 0 && v < 32) listed.set(static_cast<std::size_t>(v));
  }
  return NumbersWhere(table, [&](const NumberFeatures& f) {
    return listed.test(c.feature == ListedFeature::SumTail ? f.sum % 10u : f.form);
  });
}

NumberSet DigitNumbers(const FeatureTable& table, const PatternCondition& c) {
  std::bitset<81> listed;
  for (const std::string& pattern : c.patterns) {
    listed.set(static_cast<std::size_t>(PatternCode(c.feature, pattern)));
  }
  return NumbersWhere(
      table, [&](const NumberFeatures& f) { return listed.test(PatternMaskOf(c.feature, f)); });
}

NumberSet DigitNumbers(const FeatureTable& table, const RouteCountCondition& c) {
  return NumbersWhere(table, [&](const NumberFeatures& f) {
    for (std::size_t r = 0; r < 3; ++r) {
      if (!c.ranges[r].Contains(f.routeCounts[r])) return false;
    }
    return true;
  });
}

NumberSet DigitNumbers(const FeatureTable& table, const GallCondition& c) {
  const std::uint16_t gall = DigitMask(c.digits);
  return NumbersWhere(table, [&](const NumberFeatures& f) {
    return c.count.Contains(std::popcount(static_cast<unsigned>(f.digitMask & gall)));
  });
}

NumberSet DigitNumbers(const FeatureTable& table, const KillCondition& c) {
  const std::uint16_t killed = DigitMask(c.digits);
  return NumbersWhere(table, [&](const NumberFeatures& f) { return (f.digitMask & killed) == 0; });
}

NumberSet DigitNumbers(const FeatureTable& table, const PositionCondition& c) {
  std::array<std::uint16_t, 4> allowed{};
  for (std::size_t i = 0; i < 4; ++i) {
    allowed[i] = c.digits[i].empty() ? std::uint16_t(0x3FF) : DigitMask(c.digits[i]);
  }
  return NumbersWhere(table, [&](const NumberFeatures& f) {
    for (std::size_t i = 0; i < 4; ++i) {
      if ((allowed[i] >> f.digits[i] & 1u) == 0) return false;
    }
    return true;
  });
}

NumberSet DigitNumbers(const FeatureTable& table, const ConsecutiveCondition& c) {
  return NumbersWhere(table, [&](const NumberFeatures& f) { return f.consecutive == c.wanted; });
}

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

  explicit List(const NumberFilter& filter) : errors(filter.errors), failures(kNumberCount) {
    const FeatureTable& table = NumberFeatureTable();
    for (const FilterCondition& condition : filter.conditions) {
      if (const auto* ranged = std::get_if<RangeCondition>(&condition);
          ranged != nullptr && ranged->feature == RangedFeature::FileCount) {
        fileRanges.push_back(ranged->range);
      } else if (const auto* group = std::get_if<GroupCondition>(&condition)) {
        List nested(group->filter);
        if (nested.readsFileCounts()) {
          groups.push_back(std::move(nested));
        } else {
          AddFailures(nested.Passing({}));
        }
      } else {
        AddFailures(std::visit(
            [&](const auto& c) {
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
    for (std::size_t n = 0; n < failures.size(); ++n) failures[n] += !passing.test(n);
  }

  // fileCounts holds kNumberCount counts where readsFileCounts().
  NumberSet Passing(std::span<const std::uint32_t> fileCounts) const {
    NumberSet passing;
    if (!readsFileCounts()) {
      for (std::size_t n = 0; n < failures.size(); ++n) passing[n] = errors.Contains(failures[n]);
      return passing;
    }
    std::vector<NumberSet> groupPassing;
    groupPassing.reserve(groups.size());
    for (const List& group : groups) groupPassing.push_back(group.Passing(fileCounts));
    for (std::size_t n = 0; n < failures.size(); ++n) {
      long long failed = failures[n];
      for (const ValueRange& range : fileRanges) failed += !range.Contains(fileCounts[n]);
      for (const NumberSet& group : groupPassing) failed += !group.test(n);
      passing[n] = errors.Contains(failed);
    }
    return passing;
  }
};

PreparedFilter::PreparedFilter(const NumberFilter& filter)
    : root_(std::make_unique<List>(filter)) {}
PreparedFilter::~PreparedFilter() = default;
PreparedFilter::PreparedFilter(PreparedFilter&&) noexcept = default;
PreparedFilter& PreparedFilter::operator=(PreparedFilter&&) noexcept = default;

bool PreparedFilter::usesFileCounts() const { return root_->readsFileCounts(); }

std::optional<NumberSet> PreparedFilter::Passing(std::span<const std::uint32_t> fileCounts) const {
  if (usesFileCounts() && fileCounts.size() < static_cast<std::size_t>(kNumberCount)) {
    return std::nullopt;
  }
  return root_->Passing(fileCounts);
}

std::optional<NumberSet> PassingNumbers(const NumberFilter& filter,
                                        std::span<const std::uint32_t> fileCounts) {
  return PreparedFilter(filter).Passing(fileCounts);
}

std::vector<std::uint32_t> NumberFileCounts(const CodeCounts& codeCounts) {
  std::vector<std::uint32_t> counts(kNumberCount);
  for (int n = 0; n < kNumberCount; ++n) {
    // A number's code reads its digits in base 11, as CandidateCode does.
    const int code = ((n / 1000 * 11 + n / 100 % 10) * 11 + n / 10 % 10) * 11 + n % 10;
    counts[static_cast<std::size_t>(n)] = codeCounts[static_cast<std::size_t>(code)];
  }
  return counts;
}

}  // namespace vextora
