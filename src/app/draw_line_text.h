#pragma once

#include <QString>
#include <string>

#include "analysis/draws_file.h"

namespace vextora {

// A draws-file line that gave no draw, as the window's pages note it:
// "<path> 第 3 行：号码不是四位数字（p1 415）", the number's length being digits.
QString DrawLineText(const std::string& drawsPath, const DrawLineError& error,
                     int digits = kDefaultDigits);

}  // namespace vextora
