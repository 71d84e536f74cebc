#include "cli/draw_line_message.h"

#include <utility>

#include "files/display_utf8.h"

namespace vextora {

std::string DrawLineMessage(const std::string& drawsPath, const DrawLineError& error) {
  const char* why = error.fault == DrawLineFault::WrongNumberLength ? "号码不是四位数字"
                    : error.fault == DrawLineFault::RepeatedPeriod  ? "期号重复"
                    : error.fault == DrawLineFault::HoldsZeroByte   ? "含有空字节"
                                                                    : "应为“期号 号码”";
  return DisplayUtf8(drawsPath) + " 第 " + std::to_string(error.line) + " 行：" + why + "（" +
         EchoedLine(error.text) + "）";
}

std::optional<DrawList> ReadDrawsTelling(const std::string& drawsPath, CliPrompter& prompter) {
  DrawsFile file = ReadDrawsFile(drawsPath);
  if (file.error) {
    prompter.Report(*file.error);
    return std::nullopt;
  }
  for (const DrawLineError& error : file.list.errors) {
    prompter.Tell(DrawLineMessage(drawsPath, error));
  }
  return std::move(file.list);
}

}  // namespace vextora
