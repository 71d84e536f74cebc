#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vextora {

// Where a draws table, as lottery sites export their histories, holds what a
// draw needs.
struct DrawsTableColumns {
  char delimiter = ',';  // a tab when the header holds one
  std::size_t period = 0;
  std::size_t number = 0;
};

// The columns that header, a table's first line, names: the first named 期号,
// 期数, 期次, period or issue, and the first named 开奖号码, 号码, 中奖号码,
// number, draw or result (names compared as text, Latin letters in any case,
// spaces around them ignored). None when it names no such two columns.
std::optional<DrawsTableColumns> DrawsTableHeader(std::string_view header);

// The digits 0-9 of a table's number cell in their order, every other
// character left out ("1,2,3,4" and "1 2 3 4" give "1234"); a cell that is not
// UTF-8 is read as GB18030 first, so no byte of a character counts as a digit.
std::string NumberCellDigits(std::string_view cell);

}  // namespace vextora
