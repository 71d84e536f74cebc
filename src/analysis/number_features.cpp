/*
 * Works out, for each number of a given length, the digit properties that filters test, and keeps
 * them in one table per length. FeaturesOf derives a single number's record, MakeTable runs it
 * over the range in order so that index and number agree, and NumberFeatureTable holds the result
 * for the rest of the program. FormsOf reads its list back from that table.
 */
#include "analysis/number_features.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace vextora {
namespace {

constexpr int Factorial(int n) { return n <= 1 ? 1 : n * Factorial(n - 1); }

// The distinct orderings of the first `length` digits.
std::uint8_t FormOf(const std::array<std::uint8_t, kMaxDigits>& digits, int length) {
  std::array<int, 10> repeats{};
  for (int i = 0; i < length; ++i) ++repeats[digits[static_cast<std::size_t>(i)]];
  int orderings = Factorial(length);
  // Swapping equal digits gives no new ordering, so each digit's repeats divide out: 1123 gives 24
  // / 2 = 12. Absent digits divide by Factorial(0), which is 1.
  for (const int r : repeats) orderings /= Factorial(r);
  return static_cast<std::uint8_t>(orderings);
}

std::vector<NumberFeatures> MakeTable(int digits) {
  std::vector<NumberFeatures> table;
  table.reserve(static_cast<std::size_t>(NumberCountOf(digits)));
  for (int n = 0; n < NumberCountOf(digits); ++n) table.push_back(FeaturesOf(n, digits));
  return table;
}

}  // namespace

std::vector<int> FormsOf(int digits) {
  // Read off the numbers, so that the list is every form some number has.
  std::vector<int> forms;
  for (const NumberFeatures& f : NumberFeatureTable(digits)) {
    if (std::ranges::find(forms, f.form) == forms.end()) forms.push_back(f.form);
  }
  std::ranges::sort(forms, std::greater<>());
  return forms;
}

NumberFeatures FeaturesOf(int n, int digits) {
  NumberFeatures f;
  const auto length = static_cast<std::size_t>(digits);
  // Fills from the right, so 57 at four digits becomes 0, 0, 5, 7.
  for (std::size_t i = length; i-- > 0; n /= 10) f.digits[i] = std::uint8_t(n % 10);
  int low = 9;
  int high = 0;
  for (std::size_t i = 0; i < length; ++i) {
    const int d = f.digits[i];
    const auto bit = std::uint8_t(1u << i);
    f.sum = std::uint8_t(f.sum + d);
    low = std::min(low, d);
    high = std::max(high, d);
    if (IsBigDigit(d)) f.bigMask |= bit;
    if (d % 2 == 1) f.oddMask |= bit;
    if (IsPrimeDigit(d)) f.primeMask |= bit;
    // Leftmost digit first: 1234 has remainders 1, 2, 0, 1 and gives 27 + 18 + 0 + 1 = 46.
    f.routeCode = std::uint8_t(f.routeCode * 3 + d % 3);
    ++f.routeCounts[static_cast<std::size_t>(d % 3)];
    f.digitMask = std::uint16_t(f.digitMask | (1u << d));
  }
  f.span = std::uint8_t(high - low);
  f.bigCount = std::uint8_t(std::popcount(f.bigMask));
  f.oddCount = std::uint8_t(std::popcount(f.oddMask));
  f.primeCount = std::uint8_t(std::popcount(f.primeMask));
  f.form = FormOf(f.digits, digits);
  // The shifted mask has bit d where d + 1 occurs, so a shared bit means both are present; 9 and 0
  // are not neighbours.
  f.consecutive = (f.digitMask & (f.digitMask >> 1)) != 0;
  return f;
}

std::span<const NumberFeatures> NumberFeatureTable(int digits) {
  // Each length's table is made the first time it is asked for.
  if (digits == 3) {
    static const std::vector<NumberFeatures> three = MakeTable(3);
    return three;
  }
  if (digits == 5) {
    static const std::vector<NumberFeatures> five = MakeTable(5);
    return five;
  }
  // Any length other than 3 or 5 gets this table.
  static const std::vector<NumberFeatures> four = MakeTable(4);
  return four;
}

}  // namespace vextora
