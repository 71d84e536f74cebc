#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/number_length.h"

namespace vextora {

// One row of a 走势图: a draw of the window and, for each position (for four
// digits 千 百 十 个) and digit, its current 遗漏 as of that draw.
struct TrendRow {
  std::vector<std::uint8_t> digits;  // the draw's L digits, left to right
  std::uint8_t sum = 0;
  std::uint8_t span = 0;
  // [position * 10 + digit], 10L of them: 0 where the row drew that digit
  // there; otherwise the draws since it last did, or the row's position from
  // 1 when it has not yet, within the window. The current_gap of the position
  // event over the window's draws up to this row.
  std::vector<std::uint32_t> gaps;
};

// A row per draw of the window's numbers (of `digits` digits, oldest first).
std::vector<TrendRow> TrendRows(std::span<const std::uint32_t> numbers,
                                int digits = kDefaultDigits);

}  // namespace vextora
