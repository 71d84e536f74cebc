#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analysis/draws_file.h"

namespace vextora {

// Which past draws the history looks at.
struct WindowChoice {
  std::optional<std::size_t> last;  // the last N draws, at least 1; all when not given
  std::optional<std::string> asOf;  // only draws strictly before this period
};

// Why no window could be taken; the front ends word it as a usage error.
enum class WindowFault {
  AsOfNotInDraws,  // asOf names no period of the draws
  NoDraw,          // no draw before asOf, or none at all
};

// The draws of a window, oldest first: the draw at position t (1 ... N) is
// numbers[t - 1], drawn in periods[t - 1].
struct HistoryWindow {
  std::vector<std::string> periods;
  std::vector<std::uint32_t> numbers;  // the numbers' values: 0-9999 for four digits
};

struct WindowSelection {
  HistoryWindow window;  // empty with a fault
  std::optional<WindowFault> fault;
  // Every period name is digits but not all of the same length, so byte order
  // puts "999" after "1000": worth a word to the user.
  bool digitNamesOfDifferentLengths = false;
};

// Sorts draws by period name in byte order, as period folders are, and takes
// the last choice.last of those strictly before choice.asOf (compared as
// PeriodText gives names), or of all of them; fewer when there are fewer.
// The draws are as ParseDraws gives them: numbers of one length, periods once.
WindowSelection SelectWindow(std::span<const Draw> draws, const WindowChoice& choice);

}  // namespace vextora
