#include "analysis/number_features.h"

#include <algorithm>
#include <bit>

namespace vextora {
namespace {

// The form names a number by how many orderings its digits have.
std::uint8_t FormOf(const std::array<std::uint8_t, 4>& digits) {
  std::array<int, 10> repeats{};
  for (const std::uint8_t d : digits) ++repeats[d];
  const int most = *std::max_element(repeats.begin(), repeats.end());
  const auto distinct = std::count_if(repeats.begin(), repeats.end(), [](int r) { return r > 0; });
  if (most == 1) return 24;
  if (most == 4) return 1;
  if (most == 3) return 4;
  return distinct == 2 ? 6 : 12;  // two pairs, or one pair and two singles
}

}  // namespace

NumberFeatures FeaturesOf(int n) {
  NumberFeatures f;
  for (int i = 3; i >= 0; --i, n /= 10)
    f.digits[static_cast<std::size_t>(i)] = std::uint8_t(n % 10);
  int low = 9;
  int high = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    const int d = f.digits[i];
    const auto bit = std::uint8_t(1u << i);
    f.sum = std::uint8_t(f.sum + d);
    low = std::min(low, d);
    high = std::max(high, d);
    if (IsBigDigit(d)) f.bigMask |= bit;
    if (d % 2 == 1) f.oddMask |= bit;
    if (IsPrimeDigit(d)) f.primeMask |= bit;
    f.routeCode = std::uint8_t(f.routeCode * 3 + d % 3);
    ++f.routeCounts[static_cast<std::size_t>(d % 3)];
    f.digitMask = std::uint16_t(f.digitMask | (1u << d));
  }
  f.span = std::uint8_t(high - low);
  f.bigCount = std::uint8_t(std::popcount(f.bigMask));
  f.oddCount = std::uint8_t(std::popcount(f.oddMask));
  f.primeCount = std::uint8_t(std::popcount(f.primeMask));
  f.form = FormOf(f.digits);
  f.consecutive = (f.digitMask & (f.digitMask >> 1)) != 0;
  return f;
}

const std::array<NumberFeatures, kNumberCount>& NumberFeatureTable() {
  static const std::array<NumberFeatures, kNumberCount> table = [] {
    std::array<NumberFeatures, kNumberCount> features;
    for (int n = 0; n < kNumberCount; ++n) features[static_cast<std::size_t>(n)] = FeaturesOf(n);
    return features;
  }();
  return table;
}

}  // namespace vextora
