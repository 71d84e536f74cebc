#pragma once

#include <string_view>
#include <vector>

#include "engine/code_marker.h"
#include "engine/occurrence_counter.h"
#include "engine/thread_count.h"

namespace vextora {

// What the ways of counting share: the kernel, the number of workers, and the
// merge of the workers' tables.
using ScanFunction = void (*)(std::string_view, CodeMarker&);

// A vector kernel this CPU lacks falls back to the next narrower one, down to
// the scalar kernel, which marks the same codes.
ScanFunction ChooseKernel(Kernel kernel);

// A marker for each of `count` workers, each made in place: a marker of five
// digits holds megabytes, which copying would touch.
std::vector<CodeMarker> MarkersFor(unsigned count, int digits);

// Per code of numbers of `digits` characters, the sum over every worker's
// finished texts.
CodeCounts MergeCounts(std::vector<CodeMarker>& markers, int digits);

// Marks one whole text.
inline void CountText(std::string_view text, ScanFunction scan, CodeMarker& marker) {
  marker.BeginText();
  scan(text, marker);
  marker.EndText();
}

}  // namespace vextora
