#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace vextora {

// The byte offsets at which candidate occurs in text by the counting rule of
// CountCodes: on four characters of one byte each, characters cut as a GB18030
// decoder cuts them. A run inside a multi-byte character is no occurrence;
// occurrences may overlap ("1111" twice in "11111"). Ascending; none for a
// candidate that is not four characters of 0-9 and "*".
std::vector<std::size_t> OccurrenceOffsets(std::string_view text, std::string_view candidate);

}  // namespace vextora
