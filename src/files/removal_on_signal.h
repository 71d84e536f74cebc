#pragma once

#include <string>

namespace vextora {

// While it lives, SIGINT or SIGTERM removes path before the signal ends the
// program, so an interrupted save leaves no temporary file behind. It takes
// effect only where the signal's action is the default one: a program that
// handles or ignores the signal itself decides how it ends, and then the save
// removes its file on the way out as on any failure. One path at a time: while
// one is held, another save goes without (it is rare, and the save still
// removes its file on failure).
class RemovalOnSignal {
 public:
  explicit RemovalOnSignal(const std::string& path);
  ~RemovalOnSignal();
  RemovalOnSignal(const RemovalOnSignal&) = delete;
  RemovalOnSignal& operator=(const RemovalOnSignal&) = delete;

 private:
  bool held_ = false;
};

}  // namespace vextora
