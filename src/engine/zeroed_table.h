#pragma once

#include <cstdlib>
#include <memory>
#include <new>
#include <type_traits>

namespace vextora {

// A table of numbers that starts all zero, from calloc: a large one comes as
// fresh pages that the system maps only when first touched, where a vector
// would write every zero itself. A marker of five digits holds megabytes of
// tables, of which a tally may touch only the flags' few hundred kilobytes.
template <typename T>
class ZeroedTable {
  static_assert(std::is_arithmetic_v<T>);

 public:
  explicit ZeroedTable(std::size_t size)
      : items_(static_cast<T*>(std::calloc(size == 0 ? 1 : size, sizeof(T)))), size_(size) {
    if (items_ == nullptr) throw std::bad_alloc();
  }

  std::size_t size() const { return size_; }
  T* data() { return items_.get(); }
  const T* data() const { return items_.get(); }
  T* begin() { return data(); }
  T* end() { return data() + size_; }
  T& operator[](std::size_t at) { return items_[at]; }
  const T& operator[](std::size_t at) const { return items_[at]; }

 private:
  struct Free {
    void operator()(T* items) const { std::free(items); }
  };
  std::unique_ptr<T[], Free> items_;
  std::size_t size_;
};

}  // namespace vextora
