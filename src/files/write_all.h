#pragma once

#include <string_view>

namespace vextora {

// Writes all of text to fd, going on after short writes and interruptions.
// Returns 0 or the errno that stopped it: ENOSPC, EDQUOT or EFBIG when the
// device or a size limit is full.
int WriteAll(int fd, std::string_view text);

}  // namespace vextora
