#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vextora {

// One period's drawn number.
struct Draw {
  std::string period;
  std::string number;  // four digits
};

enum class DrawLineFault {
  NotPeriodAndNumber,  // not exactly two fields
  NotFourDigits,       // the number is not four digits
  RepeatedPeriod,      // the period has a draw on an earlier line
};

// A line that gave no draw.
struct DrawLineError {
  int line = 0;  // from 1
  DrawLineFault fault = DrawLineFault::NotPeriodAndNumber;
  std::string text;  // the line as read, without its line end
};

struct DrawList {
  std::vector<Draw> draws;  // in the order of their lines
  std::vector<DrawLineError> errors;
};

// The draws of a draws file: one "PERIOD NUMBER" per line, separated by white
// space or a comma. Blank lines and lines whose first non-blank character is
// "#" are skipped; a line that cannot be read is an error and the rest goes on.
// A repeated period is an error too, since a period has one draw.
DrawList ParseDraws(std::string_view text);

}  // namespace vextora
