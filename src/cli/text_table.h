#pragma once

#include <string>
#include <vector>

namespace vextora {

// Rows of UTF-8 cells as lines whose columns line up on a terminal: each cell
// is padded to its column's widest cell, counting an East Asian wide
// character as two columns, and two spaces separate the columns.
std::string TextTable(const std::vector<std::vector<std::string>>& rows);

}  // namespace vextora
