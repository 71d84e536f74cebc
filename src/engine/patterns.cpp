#include "engine/patterns.h"

#include <string>

namespace vextora {
namespace {

// The zero-padded digits of n within its range: a leading "1" carries the
// padding and is dropped, so 1007 gives "007".
std::string PaddedDigits(int n) { return std::to_string(n).substr(1); }

std::vector<std::string> DirectPatterns() {
  std::vector<std::string> patterns;
  patterns.reserve(10000);
  for (int n = 10000; n <= 19999; ++n) patterns.push_back(PaddedDigits(n));
  return patterns;
}

std::vector<std::string> ThreeFixedPatterns() {
  std::vector<std::string> patterns;
  patterns.reserve(4000);
  for (int n = 1000; n <= 1999; ++n) {
    const std::string d = PaddedDigits(n);
    patterns.push_back(d + "*");
    patterns.push_back("*" + d);
    patterns.push_back(d.substr(0, 1) + "*" + d.substr(1));
    patterns.push_back(d.substr(0, 2) + "*" + d.substr(2));
  }
  return patterns;
}

std::vector<std::string> TwoFixedPatterns() {
  std::vector<std::string> patterns;
  patterns.reserve(600);
  for (int n = 100; n <= 199; ++n) {
    const std::string d = PaddedDigits(n);
    const std::string a = d.substr(0, 1);
    const std::string b = d.substr(1, 1);
    patterns.push_back(a + b + "**");
    patterns.push_back("*" + a + b + "*");
    patterns.push_back("**" + a + b);
    patterns.push_back(a + "*" + b + "*");
    patterns.push_back(a + "**" + b);
    patterns.push_back("*" + a + "*" + b);
  }
  return patterns;
}

}  // namespace

std::vector<std::string> BuildPatterns(StatType type) {
  switch (type) {
    case StatType::Direct:
      return DirectPatterns();
    case StatType::ThreeFixed:
      return ThreeFixedPatterns();
    case StatType::TwoFixed:
      return TwoFixedPatterns();
  }
  return {};
}

}  // namespace vextora
