/*
 * Turns a window of draws into table rows, carrying one array of gaps from draw to draw and
 * copying it into each row.
 */
#include "analysis/trend_rows.h"

#include "analysis/number_features.h"

namespace vextora {

std::vector<TrendRow> TrendRows(std::span<const std::uint32_t> numbers, int digits) {
  const std::span<const NumberFeatures> features = NumberFeatureTable(digits);
  const auto length = static_cast<std::size_t>(digits);
  std::vector<TrendRow> rows;
  rows.reserve(numbers.size());
  std::vector<std::uint32_t> gaps(length * 10, 0);
  for (const std::uint32_t number : numbers) {
    const NumberFeatures& f = features[number];
    // All gaps grow before the drawn digits go back to 0; the other order would leave those at 1.
    for (std::uint32_t& gap : gaps) ++gap;
    for (std::size_t i = 0; i < length; ++i) gaps[i * 10 + f.digits[i]] = 0;
    rows.push_back({{f.digits.begin(), f.digits.begin() + digits}, f.sum, f.span, gaps});
  }
  return rows;
}

}  // namespace vextora
