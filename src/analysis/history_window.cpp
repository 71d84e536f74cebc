/*
 * Sorts the draws by period name in byte order and copies out a run of them, oldest first. The run
 * ends just before the chosen period, or with the last draw when none is chosen. When the period
 * is not found or the run would be empty, SelectWindow sets a fault and returns with the window
 * unfilled.
 */
#include "analysis/history_window.h"

#include <algorithm>
#include <string_view>

#include "analysis/code_classes.h"

namespace vextora {
namespace {

struct SortedDraw {
  // A view, not a copy; the window gets its own entries at the end.
  std::string_view period;
  std::uint32_t number;
};

// The value of a draw's digits.
std::uint32_t NumberValue(std::string_view digits) {
  std::uint32_t value = 0;
  for (const char c : digits) value = value * 10 + static_cast<std::uint32_t>(c - '0');
  return value;
}

bool IsDigits(std::string_view name) {
  return !name.empty() && std::ranges::all_of(name, [](char c) { return c >= '0' && c <= '9'; });
}

// Matters because byte order puts "10" before "9". A single name that is not all digits makes the
// answer false, whatever the lengths.
bool DigitNamesOfDifferentLengths(std::span<const SortedDraw> draws) {
  if (draws.empty()) return false;
  const std::size_t length = draws.front().period.size();
  bool differ = false;
  for (const SortedDraw& draw : draws) {
    if (!IsDigits(draw.period)) return false;
    differ = differ || draw.period.size() != length;
  }
  return differ;
}

// Where period stands among draws, or draws.size(). A name typed on the
// command line may be the text of a GBK name in the file, so texts are
// compared where no bytes are equal.
std::size_t PlaceOf(std::span<const SortedDraw> draws, std::string_view period) {
  // The binary search needs draws sorted by period bytes. Only when it fails are texts compared,
  // one draw after another.
  const auto byBytes = std::ranges::lower_bound(draws, period, {}, &SortedDraw::period);
  if (byBytes != draws.end() && byBytes->period == period) {
    return static_cast<std::size_t>(byBytes - draws.begin());
  }
  const std::string text = PeriodText(period);
  const auto byText = std::ranges::find_if(
      draws, [&](const SortedDraw& draw) { return PeriodText(draw.period) == text; });
  return static_cast<std::size_t>(byText - draws.begin());
}

}  // namespace

WindowSelection SelectWindow(std::span<const Draw> draws, const WindowChoice& choice) {
  std::vector<SortedDraw> sorted;
  sorted.reserve(draws.size());
  for (const Draw& draw : draws) {
    sorted.push_back({draw.period, NumberValue(draw.number)});
  }
  std::ranges::sort(sorted, {}, &SortedDraw::period);

  WindowSelection selection;
  selection.digitNamesOfDifferentLengths = DigitNamesOfDifferentLengths(sorted);
  std::size_t end = sorted.size();
  if (choice.asOf) {
    end = PlaceOf(sorted, *choice.asOf);
    if (end == sorted.size()) {
      selection.fault = WindowFault::AsOfNotInDraws;
      return selection;
    }
  }
  // end is exclusive, so the asOf draw itself stays out. With asOf at place 6 and last 4, places 2
  // to 5 are taken. An asOf at place 0 or a last of 0 leaves no draw.
  const std::size_t size = std::min(end, choice.last.value_or(end));
  if (size == 0) {
    selection.fault = WindowFault::NoDraw;
    return selection;
  }
  HistoryWindow& window = selection.window;
  window.periods.reserve(size);
  window.numbers.reserve(size);
  for (const SortedDraw& draw : std::span(sorted).subspan(end - size, size)) {
    window.periods.emplace_back(draw.period);
    window.numbers.push_back(draw.number);
  }
  return selection;
}

}  // namespace vextora
