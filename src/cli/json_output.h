#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace vextora {

// Any bytes as a JSON string. Paths and file texts need not be UTF-8, and the
// writer refuses anything else, so bytes that are not valid UTF-8 are read as
// GB18030 first, as on standard error (DisplayUtf8).
nlohmann::ordered_json JsonText(std::string_view bytes);

// A command's JSON result as written: one line, ended by a newline so that
// shells and line-reading tools take it whole. Results are ordered_json so
// that keys come out in the order they were added, the order a reader expects.
std::string JsonDocument(const nlohmann::ordered_json& document);

}  // namespace vextora
