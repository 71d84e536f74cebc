#pragma once

#include <array>
#include <string_view>

namespace vextora {

// How an analysis command writes its result on standard output.
enum class OutputFormat { Text, Json };

// As `--format` takes them, indexed by OutputFormat.
inline constexpr std::array<std::string_view, 2> kOutputFormatNames = {"text", "json"};

}  // namespace vextora
