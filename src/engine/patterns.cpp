/*
 * Builds the packed candidate list for a statistic type and a number length. Four digits go
 * through loops that spell out their order by hand; other lengths combine every value of the fixed
 * digits with every placement of the stars. The string form is unpacked from the same list, so
 * both share one order.
 */
#include "engine/patterns.h"

#include <string>

#include "engine/populated_pages.h"

namespace vextora {
namespace {

// The k-digit number t with leading zeros.
std::string ZeroPadded(int t, int k) {
  std::string digits(static_cast<std::size_t>(k), '0');
  for (int at = k - 1; at >= 0; --at, t /= 10)
    digits[static_cast<std::size_t>(at)] = static_cast<char>('0' + t % 10);
  return digits;
}

// Every choice of `stars` positions out of `digits`, as ascending tuples in
// lexicographic order, each as a mask of a bool per position.
std::vector<std::vector<bool>> StarPlacements(int digits, int stars) {
  std::vector<std::vector<bool>> placements;
  std::vector<int> chosen(static_cast<std::size_t>(stars));
  // Starts from the lowest tuple. With no stars it is empty, and the loop returns a single mask
  // without stars, which is what direct lists need.
  for (int k = 0; k < stars; ++k) chosen[static_cast<std::size_t>(k)] = k;
  while (true) {
    std::vector<bool> mask(static_cast<std::size_t>(digits), false);
    for (const int at : chosen) mask[static_cast<std::size_t>(at)] = true;
    placements.push_back(std::move(mask));
    // Finds the rightmost entry that can still move up, then restarts those after it as low as
    // they go. For 2 stars in 4 places, {0, 3} has its last entry at the limit, so the first
    // becomes 1 and the next tuple is {1, 2}.
    int k = stars - 1;
    while (k >= 0 && chosen[static_cast<std::size_t>(k)] == digits - stars + k) --k;
    if (k < 0) return placements;
    ++chosen[static_cast<std::size_t>(k)];
    for (int j = k + 1; j < stars; ++j) {
      chosen[static_cast<std::size_t>(j)] = chosen[static_cast<std::size_t>(j - 1)] + 1;
    }
  }
}

// The candidates of numbers of other lengths than four: the fixed digits t
// ascending, and for each t its placements in the order of StarPlacements.
PatternList PlacedPatterns(int fixed, int digits) {
  const std::vector<std::vector<bool>> placements = StarPlacements(digits, digits - fixed);
  PatternList patterns(static_cast<std::size_t>(digits));
  patterns.Reserve(static_cast<std::size_t>(PowerOf(10, fixed)) * placements.size());
  std::string pattern(static_cast<std::size_t>(digits), '*');
  for (int t = 0; t < PowerOf(10, fixed); ++t) {
    const std::string d = ZeroPadded(t, fixed);
    for (const std::vector<bool>& stars : placements) {
      std::size_t next = 0;
      // Every place is rewritten, so the buffer needs no reset; "123" with stars at 1 and 3 gives
      // "1*2*3".
      for (std::size_t at = 0; at < stars.size(); ++at) pattern[at] = stars[at] ? '*' : d[next++];
      patterns.Append(pattern);
    }
  }
  return patterns;
}

// The zero-padded digits of n within its range: a leading "1" carries the
// padding and is dropped, so 1007 gives "007".
std::string PaddedDigits(int n) { return std::to_string(n).substr(1); }

PatternList DirectPatterns() {
  PatternList patterns(4);
  patterns.Reserve(10000);
  // Each number lands at the index equal to its value: "0042" is candidate 42.
  for (int n = 10000; n <= 19999; ++n) patterns.Append(PaddedDigits(n));
  return patterns;
}

PatternList ThreeFixedPatterns() {
  PatternList patterns(4);
  patterns.Reserve(4000);
  for (int n = 1000; n <= 1999; ++n) {
    const std::string d = PaddedDigits(n);
    // The star goes last, first, second, third, unlike the order of StarPlacements, so sending
    // four digits through PlacedPatterns would move candidates to other indexes.
    patterns.Append(d + "*");
    patterns.Append("*" + d);
    patterns.Append(d.substr(0, 1) + "*" + d.substr(1));
    patterns.Append(d.substr(0, 2) + "*" + d.substr(2));
  }
  return patterns;
}

PatternList TwoFixedPatterns() {
  PatternList patterns(4);
  patterns.Reserve(600);
  for (int n = 100; n <= 199; ++n) {
    const std::string d = PaddedDigits(n);
    const std::string a = d.substr(0, 1);
    const std::string b = d.substr(1, 1);
    patterns.Append(a + b + "**");
    patterns.Append("*" + a + b + "*");
    patterns.Append("**" + a + b);
    patterns.Append(a + "*" + b + "*");
    patterns.Append(a + "**" + b);
    patterns.Append("*" + a + "*" + b);
  }
  return patterns;
}

}  // namespace

std::vector<StatType> StatTypesOf(int digits) {
  if (!IsNumberLength(digits)) return {};
  std::vector<StatType> types{StatType::Direct};
  // Starts below the full length, since fixing every digit is Direct: five digits add FourFixed,
  // ThreeFixed and TwoFixed, three digits only TwoFixed.
  for (int fixed = digits - 1; fixed >= 2; --fixed) types.push_back(TypeFixing(fixed, digits));
  return types;
}

// The same count means different types by length: 3 is Direct for three digits but ThreeFixed for
// five. Counts outside 2 to 4 give Direct.
StatType TypeFixing(int fixedDigits, int digits) {
  switch (fixedDigits) {
    case 4:
      return digits == 4 ? StatType::Direct : StatType::FourFixed;
    case 3:
      return digits == 3 ? StatType::Direct : StatType::ThreeFixed;
    case 2:
      return StatType::TwoFixed;
    default:
      return StatType::Direct;
  }
}

PatternList BuildPatternList(StatType type, int digits) {
  // Also turns away unsupported lengths, so PlacedPatterns only sees three or five digits.
  if (!HasStatType(digits, type)) return PatternList(0);
  if (digits != kDefaultDigits) return PlacedPatterns(FixedDigitsOf(type, digits), digits);
  switch (type) {
    case StatType::Direct:
      return DirectPatterns();
    case StatType::ThreeFixed:
      return ThreeFixedPatterns();
    case StatType::TwoFixed:
      return TwoFixedPatterns();
    // Not reached with four digits, as HasStatType has already refused this type for them.
    case StatType::FourFixed:
      break;
  }
  return PatternList(0);
}

std::vector<std::string> BuildPatterns(StatType type, int digits) {
  return BuildPatternList(type, digits).Strings();
}

std::vector<std::string> PatternList::Strings() const {
  std::vector<std::string> strings;
  // Five digits' direct candidates fill megabytes.
  ReservePopulated(strings, size());
  // Each string copies its characters, so the result outlives the temporary list in BuildPatterns.
  for (std::size_t j = 0; j < size(); ++j) strings.emplace_back((*this)[j]);
  return strings;
}

}  // namespace vextora
