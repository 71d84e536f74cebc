#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace vextora {

// How an analysis command writes its result on standard output.
enum class OutputFormat { Text, Json };

// The format a --format name picks: text or json.
std::optional<OutputFormat> OutputFormatByName(const std::string& name);

// bytes as a JSON string's value: UTF-8 stays, anything else is decoded as
// GB18030, so names in either encoding come out readable and the document valid.
nlohmann::ordered_json JsonText(const std::string& bytes);

// The document, indented, with a final line end. Documents are ordered_json,
// so their keys stay in the order written.
std::string JsonDocument(const nlohmann::ordered_json& document);

}  // namespace vextora
