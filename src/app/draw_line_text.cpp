/*
 * Builds the sentence for a draws-file line that gave no draw: the fault picks the reason, which
 * is set between the place and an echo of the line.
 */
#include "app/draw_line_text.h"

#include <QCoreApplication>

#include "app/display_text.h"

namespace vextora {
namespace {

struct DrawLineWords {
  Q_DECLARE_TR_FUNCTIONS(vextora::DrawLineText)
};

// Lengths other than 3 and 5 get the four-digit wording.
QString WrongLength(int digits) {
  return digits == 3   ? DrawLineWords::tr("号码不是三位数字")
         : digits == 5 ? DrawLineWords::tr("号码不是五位数字")
                       : DrawLineWords::tr("号码不是四位数字");
}

}  // namespace

QString DrawLineText(const std::string& drawsPath, const DrawLineError& error, int digits) {
  const QString why = error.fault == DrawLineFault::WrongNumberLength ? WrongLength(digits)
                      : error.fault == DrawLineFault::RepeatedPeriod ? DrawLineWords::tr("期号重复")
                      : error.fault == DrawLineFault::HoldsZeroByte
                          ? DrawLineWords::tr("含有空字节")
                          : DrawLineWords::tr("应为“期号 号码”");
  // The reason and the echoed line go in through one call, so a "%4" inside either stays plain
  // text.
  return DrawLineWords::tr("%1 第 %2 行：%3（%4）")
      .arg(PathForDisplay(drawsPath))
      .arg(error.line)
      .arg(why, QString::fromStdString(EchoedLine(error.text)));
}

}  // namespace vextora
