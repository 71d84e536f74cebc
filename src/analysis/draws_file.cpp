/*
 * Turns the text of a draws file into draws and line errors. ParseDraws drops a byte-order mark,
 * looks at the first line that is not blank and sends the text one of two ways: the rows under a
 * table header to ParseDrawsTable, otherwise the whole text to ParseDrawLines. Both feed a
 * DrawCollector, which alone decides on repeated periods, so a line or row ends up skipped, as a
 * draw or as one error. Periods are stored as raw bytes but compared as PeriodText gives them.
 */
#include "analysis/draws_file.h"

#include <algorithm>
#include <optional>
#include <set>

#include "analysis/delimited_records.h"
#include "analysis/draw_candidates.h"
#include "analysis/draws_table.h"
#include "files/display_utf8.h"
#include "files/text_file.h"

namespace vextora {
namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

bool IsSeparator(char c) {
  return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\v' || c == '\f';
}

// A run of separators counts as one, so "2024001, 1234" gives two fields and no empty field comes
// out; the views point into line.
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

// Unlike SplitFields, keeps commas at the ends: the delimiters of a table cell are gone already,
// so a comma left in it is content.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsSeparator(text.front()) && text.front() != ',') text.remove_prefix(1);
  while (!text.empty() && IsSeparator(text.back()) && text.back() != ',') text.remove_suffix(1);
  return text;
}

std::string_view WithoutLineEnd(std::string_view line) {
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

bool IsUtf8ContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The draws of a file, each period once.
class DrawCollector {
 public:
  // Takes the draw, or tells error that its period came before.
  void Add(std::string_view period, std::string_view number, DrawLineError error) {
    // The set holds the decoded name while the draw keeps its bytes, so one period written in
    // GB18030 and again in UTF-8 counts as repeated; the first draw stays.
    if (periods_.emplace(PeriodText(period)).second) {
      list_.draws.push_back({std::string(period), std::string(number)});
    } else {
      error.fault = DrawLineFault::RepeatedPeriod;
      list_.errors.push_back(std::move(error));
    }
  }
  void Refuse(DrawLineError error) { list_.errors.push_back(std::move(error)); }
  DrawList Take() { return std::move(list_); }

 private:
  DrawList list_;
  std::set<std::string, std::less<>> periods_;
};

// "PERIOD NUMBER" lines.
DrawList ParseDrawLines(std::string_view text, int digits) {
  DrawCollector collector;
  int lineNumber = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = WithoutLineEnd(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++lineNumber;

    DrawLineError error{lineNumber, DrawLineFault::NotPeriodAndNumber, std::string(line)};
    // Tested before the blank and "#" skips, so a comment line with a zero byte is refused too.
    if (line.find('\0') != std::string_view::npos) {
      error.fault = DrawLineFault::HoldsZeroByte;
      collector.Refuse(std::move(error));
      continue;
    }
    const std::vector<std::string_view> fields = SplitFields(line);
    if (fields.empty() || fields[0].starts_with('#')) continue;
    if (fields.size() != 2) {
      collector.Refuse(std::move(error));
    } else if (!IsDrawNumber(fields[1], digits)) {
      error.fault = DrawLineFault::WrongNumberLength;
      collector.Refuse(std::move(error));
    } else {
      collector.Add(fields[0], fields[1], std::move(error));
    }
  }
  return collector.Take();
}

bool IsBlank(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return IsSeparator(c) || c == '\n'; });
}

// The rows of a table under its header line, which starts at firstLine.
DrawList ParseDrawsTable(std::string_view rows, const DrawsTableColumns& columns, int firstLine,
                         int digits) {
  DrawCollector collector;
  DelimitedReader reader(rows, columns.delimiter, firstLine);
  DelimitedRecord record;
  while (reader.Next(record)) {
    // Spreadsheets end a table with empty rows: ",,,".
    if (std::ranges::all_of(record.fields, IsBlank)) continue;
    DrawLineError error{record.line, DrawLineFault::NotPeriodAndNumber, std::string(record.text)};
    if (record.text.find('\0') != std::string_view::npos) {
      error.fault = DrawLineFault::HoldsZeroByte;
      collector.Refuse(std::move(error));
      continue;
    }
    const std::size_t needed = std::max(columns.period, columns.number) + 1;
    const std::string_view period =
        record.fields.size() >= needed ? Trimmed(record.fields[columns.period]) : "";
    // A row too short for both columns has left period empty above, so this test also keeps the
    // number cell below from being indexed past the end: with columns 0 and 3, four fields are
    // needed.
    if (!record.closed || period.empty()) {
      collector.Refuse(std::move(error));
      continue;
    }
    const std::string number = NumberCellDigits(record.fields[columns.number]);
    if (!IsDrawNumber(number, digits)) {
      error.fault = DrawLineFault::WrongNumberLength;
      collector.Refuse(std::move(error));
    } else {
      collector.Add(period, number, std::move(error));
    }
  }
  return collector.Take();
}

// The first line that holds more than white space, and where the text after it starts.
struct FirstLine {
  std::string_view text;
  std::size_t end = 0;
  int number = 0;
};

FirstLine FirstWrittenLine(std::string_view text) {
  FirstLine first;
  while (first.end < text.size()) {
    const std::size_t lineEnd = text.find('\n', first.end);
    const std::size_t stop = lineEnd == std::string_view::npos ? text.size() : lineEnd;
    first.text = text.substr(first.end, stop - first.end);
    first.end = lineEnd == std::string_view::npos ? text.size() : lineEnd + 1;
    ++first.number;
    if (!IsBlank(first.text)) break;
  }
  return first;
}

}  // namespace

DrawList ParseDraws(std::string_view text, int digits) {
  if (text.starts_with(kUtf8ByteOrderMark)) text.remove_prefix(kUtf8ByteOrderMark.size());
  const FirstLine first = FirstWrittenLine(text);
  if (const std::optional<DrawsTableColumns> columns = DrawsTableHeader(first.text)) {
    return ParseDrawsTable(text.substr(first.end), *columns, first.number + 1, digits);
  }
  // Starts again from the top of the text, blank lines included, so the line numbers in errors
  // match the file.
  return ParseDrawLines(text, digits);
}

DrawsFile ReadDrawsFile(const std::string& path, int digits) {
  const TextRead read = ReadTextFile(path, TextEnd::FileEnd);
  if (read.error) return {{}, read.error};
  return {ParseDraws(read.text, digits), std::nullopt};
}

std::string PeriodText(std::string_view period) { return DisplayUtf8(period); }

std::string EchoedLine(std::string_view line) {
  std::string text = DisplayUtf8(line);
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsUtf8ContinuationByte(text[i])) continue;
    // Only a character's first byte gets here, so the cut at the start of the 81st splits none,
    // and a text of exactly 80 characters stays whole.
    if (characters++ == kEchoedLineCharacters) {
      text.resize(i);
      text += "\xE2\x80\xA6";  // …
      break;
    }
  }
  return text;
}

}  // namespace vextora
