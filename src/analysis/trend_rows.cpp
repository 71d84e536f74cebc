#include "analysis/trend_rows.h"

#include "analysis/number_features.h"

namespace vextora {

std::vector<TrendRow> TrendRows(std::span<const std::uint16_t> numbers) {
  const auto& features = NumberFeatureTable();
  std::vector<TrendRow> rows;
  rows.reserve(numbers.size());
  std::array<std::uint32_t, 40> gaps{};
  for (const std::uint16_t number : numbers) {
    const NumberFeatures& f = features[number];
    for (std::uint32_t& gap : gaps) ++gap;
    for (std::size_t i = 0; i < 4; ++i) gaps[i * 10 + f.digits[i]] = 0;
    rows.push_back({f.digits, f.sum, f.span, gaps});
  }
  return rows;
}

}  // namespace vextora
