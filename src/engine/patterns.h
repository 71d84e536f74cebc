#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/stat_type.h"

namespace vextora {

// The candidate list of a statistic type for numbers of `digits` characters,
// in its fixed order; empty for a type those numbers do not have. Four digits
// keep the orders they always had; other lengths list the fixed digits
// ascending, and for each their placements by the positions of their stars
// (numbered from 0, in lexicographic order): "*12", "1*2", "12*".
std::vector<std::string> BuildPatterns(StatType type, int digits = kDefaultDigits);

// Candidates of one length packed end to end, a byte per character: five
// digits' 100000 direct candidates take 500 KB so, and 3.2 MB as strings,
// whose fresh pages cost a tally more than listing them does.
class PatternList {
 public:
  // Patterns of `length` characters. No default: a call given {} for its
  // candidates means a vector of strings.
  explicit PatternList(std::size_t length) : length_(length) {}

  std::size_t size() const { return length_ == 0 ? 0 : chars_.size() / length_; }
  std::string_view operator[](std::size_t j) const {
    return {chars_.data() + j * length_, length_};
  }

  void Reserve(std::size_t count) { chars_.reserve(count * length_); }
  // A pattern of the list's length.
  void Append(std::string_view pattern) { chars_.append(pattern); }

  std::vector<std::string> Strings() const;

 private:
  std::size_t length_;
  std::string chars_;
};

// BuildPatterns, packed.
PatternList BuildPatternList(StatType type, int digits = kDefaultDigits);

}  // namespace vextora
