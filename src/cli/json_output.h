#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace vextora {

// Any bytes as a JSON string. Paths and file texts need not be UTF-8, and the
// writer refuses anything else, so bytes that are not valid UTF-8 are read as
// GB18030 first, as on standard error (DisplayUtf8).
nlohmann::json JsonText(std::string_view bytes);

// A command's JSON result as written: one line, ended by a newline so that
// shells and line-reading tools take it whole.
std::string JsonDocument(const nlohmann::json& document);

}  // namespace vextora
