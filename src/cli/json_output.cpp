#include "cli/json_output.h"

#include "files/display_utf8.h"

namespace vextora {

nlohmann::json JsonText(std::string_view bytes) { return DisplayUtf8(bytes); }

std::string JsonDocument(const nlohmann::json& document) { return document.dump() + '\n'; }

}  // namespace vextora
