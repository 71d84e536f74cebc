#pragma once

#include <cstddef>

namespace vextora {

// requested workers (0: one per core), never more than there are items to share.
unsigned ChooseThreadCount(unsigned requested, std::size_t itemCount);

}  // namespace vextora
