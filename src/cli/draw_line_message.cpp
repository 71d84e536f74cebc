#include "cli/draw_line_message.h"

#include "files/display_utf8.h"

namespace vextora {

std::string DrawLineMessage(const std::string& drawsPath, const DrawLineError& error) {
  const char* why = error.fault == DrawLineFault::NotFourDigits    ? "号码不是四位数字"
                    : error.fault == DrawLineFault::RepeatedPeriod ? "期号重复"
                    : error.fault == DrawLineFault::HoldsZeroByte  ? "含有空字节"
                                                                   : "应为“期号 号码”";
  return DisplayUtf8(drawsPath) + " 第 " + std::to_string(error.line) + " 行：" + why + "（" +
         EchoedLine(error.text) + "）";
}

}  // namespace vextora
