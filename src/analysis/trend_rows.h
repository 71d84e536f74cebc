#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace vextora {

// One row of a 走势图: a draw of the window and, for each position (千 百 十
// 个) and digit, its current 遗漏 as of that draw.
struct TrendRow {
  std::array<std::uint8_t, 4> digits{};
  std::uint8_t sum = 0;
  std::uint8_t span = 0;
  // [position * 10 + digit]: 0 where the row drew that digit there; otherwise
  // the draws since it last did, or the row's position from 1 when it has not
  // yet, within the window. The current_gap of the position event over the
  // window's draws up to this row.
  std::array<std::uint32_t, 40> gaps{};
};

// A row per draw of the window's numbers (0-9999, oldest first).
std::vector<TrendRow> TrendRows(std::span<const std::uint16_t> numbers);

}  // namespace vextora
