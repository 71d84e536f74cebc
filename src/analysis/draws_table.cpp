/*
 * Recognises a table's header line and cleans its number cells. DrawsTableHeader decodes the line,
 * chooses the delimiter, reads one record and matches its cells against the two name lists; the
 * indexes it returns tell a caller which cells of the rows to take, and NumberCellDigits reduces a
 * number cell to its digits.
 */
#include "analysis/draws_table.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <span>

#include "analysis/delimited_records.h"
#include "files/display_utf8.h"

namespace vextora {
namespace {

constexpr std::array<std::string_view, 5> kPeriodNames = {"期号", "期数", "期次", "period",
                                                          "issue"};
constexpr std::array<std::string_view, 6> kNumberNames = {"开奖号码", "号码", "中奖号码",
                                                          "number",   "draw", "result"};

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kSpaces = " \t\r\v\f";
  const std::size_t first = text.find_first_not_of(kSpaces);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// Lower-cases only the cell, so the Latin names in the lists must be written in lower case; the
// bytes of Chinese names pass through AsciiLower unchanged.
bool NamesOneOf(std::string_view cell, std::span<const std::string_view> names) {
  const std::string_view name = Trimmed(cell);
  return std::ranges::any_of(names, [&](std::string_view known) {
    return std::ranges::equal(name, known, {}, AsciiLower);
  });
}

}  // namespace

std::optional<DrawsTableColumns> DrawsTableHeader(std::string_view header) {
  // A GBK header reads as its text; the delimiters and quotes are the same bytes in both.
  const std::string text = DisplayUtf8(header);
  DrawsTableColumns columns;
  columns.delimiter = text.find('\t') != std::string::npos ? '\t' : ',';
  DelimitedReader reader(text, columns.delimiter);
  DelimitedRecord record;
  if (!reader.Next(record)) return std::nullopt;
  std::optional<std::size_t> period;
  std::optional<std::size_t> number;
  for (std::size_t i = 0; i < record.fields.size(); ++i) {
    // The first match wins for each: a header 期号,开奖号码,号码 gives columns 0 and 1.
    if (!period && NamesOneOf(record.fields[i], kPeriodNames)) period = i;
    if (!number && NamesOneOf(record.fields[i], kNumberNames)) number = i;
  }
  if (!period || !number) return std::nullopt;
  columns.period = *period;
  columns.number = *number;
  return columns;
}

std::string NumberCellDigits(std::string_view cell) {
  // GB18030's four-byte characters have bytes in the range '0' to '9', which would be copied as
  // digits from undecoded text; a pure ASCII cell needs no decoding.
  const bool ascii =
      std::ranges::all_of(cell, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  const std::string text = ascii ? std::string(cell) : DisplayUtf8(cell);
  std::string digits;
  std::ranges::copy_if(text, std::back_inserter(digits),
                       [](char c) { return c >= '0' && c <= '9'; });
  return digits;
}

}  // namespace vextora
