#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/number_length.h"
#include "files/file_error.h"

namespace vextora {

// One period's drawn number.
struct Draw {
  std::string period;
  std::string number;  // the digits of its game, four unless told otherwise
};

enum class DrawLineFault {
  NotPeriodAndNumber,  // not exactly two fields
  WrongNumberLength,   // the number is not as many digits as the game's
  RepeatedPeriod,      // the period has a draw on an earlier line
  HoldsZeroByte,       // a zero byte: no text file holds one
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
// space or a comma, NUMBER being `digits` digits. Blank lines and lines whose first non-blank
// character is
// "#" are skipped, and so is a UTF-8 byte-order mark before the first line;
// a line that cannot be read is an error and the rest goes on. A repeated
// period is an error too, since a period has one draw; periods are compared
// as PeriodText gives them.
//
// A table as lottery sites export it is read too: when the first line that is
// not blank is a header naming a period and a number column (DrawsTableHeader),
// the rows below it are RFC 4180 records (tab-separated when the header holds
// a tab, else comma-separated), each giving its period cell, trimmed, and the
// digits of its number cell (NumberCellDigits), which must be `digits` long; the other
// columns are not read. Blank rows are skipped; a row without those cells, or
// with a quote left open, is a NotPeriodAndNumber error of the line it starts on.
DrawList ParseDraws(std::string_view text, int digits = kDefaultDigits);

// A draws file as read: its draws, or why it could not be read.
struct DrawsFile {
  DrawList list;
  FileResult error;
};

// Reads path whole (a zero byte ends no text here, it spoils its line) and
// parses its draws. A UTF-16 file (with its byte-order mark) is read as its
// text, as number files are; a file that is not UTF-8 keeps its periods' bytes
// (PeriodText reads them as GB18030).
DrawsFile ReadDrawsFile(const std::string& path, int digits = kDefaultDigits);

// A period's name as text: bytes that are valid UTF-8 as they are, any other
// decoded as GB18030, as the window shows a name. Folder names and draw lines
// name the same period when their texts are equal, whatever their encodings.
std::string PeriodText(std::string_view period);

// A bad line is echoed with at most this many characters.
inline constexpr std::size_t kEchoedLineCharacters = 80;

// A bad line as the notes quote it: as text (see PeriodText), cut after
// kEchoedLineCharacters characters with "…" put in place of the rest.
std::string EchoedLine(std::string_view line);

}  // namespace vextora
