/*
 * Reads a draws file and tells each line that gave no draw, with its number, the reason and its
 * text. Such lines leave the other draws usable; only an unreadable file gives no list.
 */
#include "cli/draw_line_message.h"

#include <array>
#include <utility>

#include "files/display_utf8.h"

namespace vextora {

namespace {

std::string WrongLength(int digits) {
  // Indexed from kMinDigits, so 4 digits take the second word; at() throws for a length outside
  // the table.
  constexpr std::array<const char*, 3> kLengths = {"三", "四", "五"};
  return std::string("号码不是") + kLengths.at(static_cast<std::size_t>(digits - kMinDigits)) +
         "位数字";
}

}  // namespace

std::string DrawLineMessage(const std::string& drawsPath, const DrawLineError& error, int digits) {
  const std::string why = error.fault == DrawLineFault::WrongNumberLength ? WrongLength(digits)
                          : error.fault == DrawLineFault::RepeatedPeriod  ? "期号重复"
                          : error.fault == DrawLineFault::HoldsZeroByte   ? "含有空字节"
                                                                        : "应为“期号 号码”";
  return DisplayUtf8(drawsPath) + " 第 " + std::to_string(error.line) + " 行：" + why + "（" +
         EchoedLine(error.text) + "）";
}

std::optional<DrawList> ReadDrawsTelling(const std::string& drawsPath, CliPrompter& prompter,
                                         int digits) {
  DrawsFile file = ReadDrawsFile(drawsPath, digits);
  if (file.error) {
    prompter.Report(*file.error);
    return std::nullopt;
  }
  for (const DrawLineError& error : file.list.errors) {
    prompter.Tell(DrawLineMessage(drawsPath, error, digits));
  }
  // The list is a member of a local, which a plain return would copy.
  return std::move(file.list);
}

}  // namespace vextora
