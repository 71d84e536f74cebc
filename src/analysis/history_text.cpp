/*
 * Formats history figures as text with a fixed two decimals, and names heat classes.
 */
#include "analysis/history_text.h"

#include <cstdio>

namespace vextora {
namespace {

std::string TwoDecimals(double value) {
  char text[32];
  // The size bound cuts an overlong value short instead of overrunning the buffer.
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

}  // namespace

std::string MeanGapText(double meanGap) { return TwoDecimals(meanGap); }

std::string DueText(double due) { return TwoDecimals(due); }

std::string_view HeatName(Heat heat) {
  switch (heat) {
    case Heat::Hot:
      return "hot";
    case Heat::Warm:
      return "warm";
    case Heat::Cold:
      return "cold";
  }
  // Reached only by a value outside the enumerators.
  return "warm";
}

}  // namespace vextora
