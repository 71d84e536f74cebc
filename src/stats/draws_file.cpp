/*
 * Turns the text of a draws file into draws and errors in one pass. Each line is split into fields
 * and ends as a draw, an error or, if blank or a comment, nothing. A set of the periods accepted
 * so far finds repeats.
 */
#include "stats/draws_file.h"

#include <set>

#include "stats/draw_candidates.h"

namespace vextora {
namespace {

bool IsSeparator(char c) {
  return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\v' || c == '\f';
}

// A run of separators counts as one, so "A, 1234" gives two fields and no empty one between them.
// The fields are views into line.
std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsSeparator(line[i])) ++i;
    const std::size_t start = i;
    while (i < line.size() && !IsSeparator(line[i])) ++i;
    if (i > start) fields.push_back(line.substr(start, i - start));
  }
  return fields;
}

std::string_view WithoutLineEnd(std::string_view line) {
  // Keeps the carriage return of a CRLF line out of the error text.
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

}  // namespace

DrawList ParseDraws(std::string_view text) {
  DrawList list;
  std::set<std::string, std::less<>> periods;
  int lineNumber = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = WithoutLineEnd(text.substr(0, end));
    // The last line may lack a newline; taking all that is left then ends the loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++lineNumber;

    const std::vector<std::string_view> fields = SplitFields(line);
    if (fields.empty() || fields[0].starts_with('#')) continue;
    DrawLineError error{lineNumber, DrawLineFault::NotPeriodAndNumber, std::string(line)};
    if (fields.size() != 2) {
      list.errors.push_back(std::move(error));
    } else if (!IsDrawNumber(fields[1])) {
      error.fault = DrawLineFault::NotFourDigits;
      // The period is entered only after the number passes, so a line with a bad number does not
      // block a later good one.
      list.errors.push_back(std::move(error));
    } else if (!periods.emplace(fields[0]).second) {
      error.fault = DrawLineFault::RepeatedPeriod;
      list.errors.push_back(std::move(error));
    } else {
      list.draws.push_back({std::string(fields[0]), std::string(fields[1])});
    }
  }
  return list;
}

}  // namespace vextora
