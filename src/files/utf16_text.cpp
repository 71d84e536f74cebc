/*
 * Turns the bytes of a file marked as UTF-16 into UTF-8. Utf16FileText looks for the mark and
 * gives nullopt without one; otherwise the bytes after it are seen as code units in the mark's
 * order, joined into code points and appended as one to four UTF-8 bytes each. Past the mark
 * nothing fails: what cannot be decoded becomes U+FFFD.
 */
#include "files/utf16_text.h"

#include <cstddef>

namespace vextora {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

enum class ByteOrder { LittleEndian, BigEndian };

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

void AppendUtf8(char32_t codePoint, std::string& text) {
  const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
  const auto continuation = [](char32_t bits) { return static_cast<char>(0x80 | (bits & 0x3F)); };
  if (codePoint < 0x80) {
    text += byte(codePoint);
  } else if (codePoint < 0x800) {
    // For U+00E9, 0xE9 >> 6 is 3, which gives C3, and the low six bits, 0x29, give A9.
    text += byte(0xC0 | codePoint >> 6);
    text += continuation(codePoint);
  } else if (codePoint < 0x10000) {
    text += byte(0xE0 | codePoint >> 12);
    text += continuation(codePoint >> 6);
    text += continuation(codePoint);
  } else {
    text += byte(0xF0 | codePoint >> 18);
    text += continuation(codePoint >> 12);
    text += continuation(codePoint >> 6);
    text += continuation(codePoint);
  }
}

// The two-byte code units of a UTF-16 text, in the byte order of its mark.
class CodeUnits {
 public:
  CodeUnits(std::string_view bytes, ByteOrder order) : bytes_(bytes), order_(order) {}

  std::size_t count() const { return bytes_.size() / 2; }
  bool hasOddByte() const { return bytes_.size() % 2 != 0; }

  char32_t operator[](std::size_t index) const {
    // Taken as unsigned char because plain char may be signed, and a byte such as 0xFF would then
    // spread its sign over the other half of the unit.
    const auto first = static_cast<unsigned char>(bytes_[2 * index]);
    const auto second = static_cast<unsigned char>(bytes_[2 * index + 1]);
    return order_ == ByteOrder::BigEndian ? char32_t(first << 8 | second)
                                          : char32_t(second << 8 | first);
  }

 private:
  std::string_view bytes_;
  ByteOrder order_;
};

// The byte order a UTF-16 byte-order mark at the start of bytes announces.
std::optional<ByteOrder> MarkedByteOrder(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xFE")) return ByteOrder::LittleEndian;
  if (bytes.starts_with("\xFE\xFF")) return ByteOrder::BigEndian;
  return std::nullopt;
}

std::string Utf16ToUtf8(const CodeUnits& units, TextEnd end) {
  std::string text;
  for (std::size_t i = 0; i < units.count(); ++i) {
    char32_t codePoint = units[i];
    if (codePoint == 0 && end == TextEnd::FirstZero) return text;
    if (IsHighSurrogate(codePoint) && i + 1 < units.count() && IsLowSurrogate(units[i + 1])) {
      // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600; the extra step of i then passes
      // over the low half.
      codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (units[i + 1] - 0xDC00);
      ++i;
    } else if (IsHighSurrogate(codePoint) || IsLowSurrogate(codePoint)) {
      codePoint = kReplacement;
    }
    AppendUtf8(codePoint, text);
  }
  // Not reached when a zero ended the text early, so an odd byte after that zero adds nothing.
  if (units.hasOddByte()) AppendUtf8(kReplacement, text);
  return text;
}

}  // namespace

std::optional<std::string> Utf16FileText(std::string_view fileBytes, TextEnd end) {
  const std::optional<ByteOrder> order = MarkedByteOrder(fileBytes);
  if (!order) return std::nullopt;
  return Utf16ToUtf8(CodeUnits(fileBytes.substr(2), *order), end);
}

}  // namespace vextora
