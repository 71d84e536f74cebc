#pragma once

#include <optional>
#include <string>

#include "analysis/draws_file.h"
#include "cli/cli_prompter.h"

namespace vextora {

// A draws-file line that gave no draw, as standard error tells it:
// "<path> 第 3 行：号码不是四位数字（p1 415）", the number's length being digits.
std::string DrawLineMessage(const std::string& drawsPath, const DrawLineError& error,
                            int digits = kDefaultDigits);

// The draws of a draws file, numbers of `digits` digits, each line that gave
// no draw told on the prompter; none, told why, when the file cannot be read.
std::optional<DrawList> ReadDrawsTelling(const std::string& drawsPath, CliPrompter& prompter,
                                         int digits = kDefaultDigits);

}  // namespace vextora
