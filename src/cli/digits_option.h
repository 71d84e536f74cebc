#pragma once

#include "engine/number_length.h"

namespace CLI {
class App;
}

namespace vextora {

// --digits: how many digits the game's numbers have, 3 to 5, four unless
// given; any other value is a usage error.
class DigitsOption {
 public:
  void AddTo(CLI::App& command);
  int digits() const { return digits_; }

 private:
  int digits_ = kDefaultDigits;
};

}  // namespace vextora
