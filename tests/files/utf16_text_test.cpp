/*
 * Checks the conversion of UTF-16 file bytes to UTF-8 text. Case tables give the units, and the
 * helpers turn them into file bytes, so one table serves both byte orders. The last two tests
 * build irregular byte strings: one with half a unit at the end, where a replacement character is
 * expected, and ones without a leading mark, where no text at all is expected.
 */
#include "files/utf16_text.h"

#include <gtest/gtest.h>

#include <string>

namespace vextora {
namespace {

using namespace std::string_literals;

const std::string kReplacement = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

// The bytes of a UTF-16 file of units: the byte-order mark, then each unit.
std::string Utf16File(std::u16string_view units, bool bigEndian) {
  // The mark is the unit U+FEFF written in the file's own byte order.
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (const char16_t unit : units) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    // '1' is 0x0031, so it becomes 00 31 in big-endian and 31 00 in little-endian. The braced list
    // keeps zero bytes, which a C string would end at.
    bytes += bigEndian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

std::string LittleEndianFile(std::u16string_view units) { return Utf16File(units, false); }
std::string BigEndianFile(std::u16string_view units) { return Utf16File(units, true); }

TEST(Utf16FileText, ConvertsTheUnitsAfterTheMarkToUtf8InEitherByteOrder) {
  struct Case {
    const char* what;
    std::u16string units;
    std::string text;
  };
  // The s suffix keeps the units after a \0; a plain literal would be cut there. The space after
  // \0 keeps the digits out of the octal escape. Pair example: D83D DE00 is 0x10000 + (0x3D << 10)
  // + 0x200 = 0x1F600.
  const Case cases[] = {
      {"mark only", u"", ""},
      {"ASCII digits and CRLF", u"0123 4567\r\n", "0123 4567\r\n"},
      {"Chinese", u"号码 1234", "号码 1234"},
      {"each UTF-8 length at its bounds", u"\x7F\x80\x7FF\x800\xFFFF",
       "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF"},
      {"surrogate pairs: U+1F600, U+10000, U+10FFFF", u"\xD83D\xDE00\xD800\xDC00\xDBFF\xDFFF",
       "\xF0\x9F\x98\x80\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"},
      {"unpaired high surrogate before a character", u"\xD83D号", kReplacement + "号"},
      {"unpaired high surrogate at the end", u"1\xD83D", "1" + kReplacement},
      {"unpaired low surrogate", u"\xDE00号", kReplacement + "号"},
      {"low surrogate before high", u"\xDE00\xD83D", kReplacement + kReplacement},
      {"two highs, then a low", u"\xD83D\xD83D\xDE00", kReplacement + "\xF0\x9F\x98\x80"},
      {"U+0000 ends the text", u"1234\0 5678"s, "1234"},
      {"U+0000 first", u"\0 1234"s, ""},
      {"U+0000 after a high surrogate", u"1\xD83D\0 2"s, "1" + kReplacement},
      {"a second mark is text", u"\xFEFF号", "\xEF\xBB\xBF号"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf16FileText(LittleEndianFile(c.units)), c.text) << "little-endian " << c.what;
    EXPECT_EQ(Utf16FileText(BigEndianFile(c.units)), c.text) << "big-endian " << c.what;
  }
}

TEST(Utf16FileText, ReplacesAnOddLastByte) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string text;
  };
  // "\xFF\xFE" and "1" stand apart because a hex escape would swallow the digit.
  const Case cases[] = {
      {"little-endian digit", LittleEndianFile(u"1") + "2", "1" + kReplacement},
      {"big-endian digit", BigEndianFile(u"1") + "2", "1" + kReplacement},
      {"a zero byte, which is no U+0000", LittleEndianFile(u"1") + "\0"s, "1" + kReplacement},
      {"right after the mark", "\xFF\xFE"s + "1", kReplacement},
      {"after an unpaired high surrogate", LittleEndianFile(u"\xD83D") + "\xDE",
       kReplacement + kReplacement},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf16FileText(c.bytes), c.text) << c.what;
}

// No mark gives nullopt, which differs from the empty text that a file of just the mark gives.
TEST(Utf16FileText, GivesNothingForBytesWithoutAUtf16Mark) {
  const std::string cases[] = {
      "",
      "\xFF",
      "\xFE",
      "1234 5678\r\n",
      "\xEF\xBB\xBF号码 1234",              // UTF-8 with its mark
      "1234\xFF\xFE 5678",                  // a mark not at the start
      "\xBA\xC5\xC2\xEB 1234",              // GBK
      LittleEndianFile(u"1234").substr(2),  // UTF-16 without its mark
  };
  for (const std::string& bytes : cases) EXPECT_EQ(Utf16FileText(bytes), std::nullopt) << bytes;
}

}  // namespace
}  // namespace vextora
