/*
 * Turns byte strings into JSON strings and finished documents into single-line JSON text.
 */
#include "cli/json_output.h"

#include "files/display_utf8.h"

namespace vextora {

nlohmann::ordered_json JsonText(std::string_view bytes) { return DisplayUtf8(bytes); }

std::string JsonDocument(const nlohmann::ordered_json& document) { return document.dump() + '\n'; }

}  // namespace vextora
