#include "analysis/draws_file.h"

#include <set>

#include "analysis/draw_candidates.h"
#include "files/display_utf8.h"
#include "files/text_file.h"

namespace vextora {
namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

bool IsSeparator(char c) {
  return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\v' || c == '\f';
}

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
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

bool IsUtf8ContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

DrawList ParseDraws(std::string_view text) {
  DrawList list;
  if (text.starts_with(kUtf8ByteOrderMark)) text.remove_prefix(kUtf8ByteOrderMark.size());
  std::set<std::string, std::less<>> periods;
  int lineNumber = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = WithoutLineEnd(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++lineNumber;

    DrawLineError error{lineNumber, DrawLineFault::NotPeriodAndNumber, std::string(line)};
    if (line.find('\0') != std::string_view::npos) {
      error.fault = DrawLineFault::HoldsZeroByte;
      list.errors.push_back(std::move(error));
      continue;
    }
    const std::vector<std::string_view> fields = SplitFields(line);
    if (fields.empty() || fields[0].starts_with('#')) continue;
    if (fields.size() != 2) {
      list.errors.push_back(std::move(error));
    } else if (!IsDrawNumber(fields[1])) {
      error.fault = DrawLineFault::NotFourDigits;
      list.errors.push_back(std::move(error));
    } else if (!periods.emplace(PeriodText(fields[0])).second) {
      error.fault = DrawLineFault::RepeatedPeriod;
      list.errors.push_back(std::move(error));
    } else {
      list.draws.push_back({std::string(fields[0]), std::string(fields[1])});
    }
  }
  return list;
}

DrawsFile ReadDrawsFile(const std::string& path) {
  const TextRead read = ReadTextFile(path, TextEnd::FileEnd);
  if (read.error) return {{}, read.error};
  return {ParseDraws(read.text), std::nullopt};
}

std::string PeriodText(std::string_view period) { return DisplayUtf8(period); }

std::string EchoedLine(std::string_view line) {
  std::string text = DisplayUtf8(line);
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsUtf8ContinuationByte(text[i])) continue;
    if (characters++ == kEchoedLineCharacters) {
      text.resize(i);
      text += "\xE2\x80\xA6";  // …
      break;
    }
  }
  return text;
}

}  // namespace vextora
