#pragma once

#include <cstddef>
#include <vector>

namespace vextora {

// Has the system map the pages wholly inside [data, data + bytes) at once,
// ready for writing, before they are first written. A table of megabytes
// written from fresh pages otherwise costs a fault per page, which on a
// virtual machine takes about 10 µs each: more than counting into it. Only a
// request: where the system lacks it, the pages come as they are touched.
void PopulatePages(void* data, std::size_t bytes);

// Reserves room for `count` items and populates its pages.
template <typename T>
void ReservePopulated(std::vector<T>& items, std::size_t count) {
  items.reserve(count);
  PopulatePages(items.data(), count * sizeof(T));
}

}  // namespace vextora
