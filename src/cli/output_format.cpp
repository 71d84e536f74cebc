/*
 * Maps a format's name to its OutputFormat and writes JSON documents indented by two spaces.
 */
#include "cli/output_format.h"

#include "files/display_utf8.h"

namespace vextora {

// Names match exactly, case included: "JSON" gives no format, just as an unknown word does.
std::optional<OutputFormat> OutputFormatByName(const std::string& name) {
  if (name == "text") return OutputFormat::Text;
  if (name == "json") return OutputFormat::Json;
  return std::nullopt;
}

nlohmann::ordered_json JsonText(const std::string& bytes) { return DisplayUtf8(bytes); }

std::string JsonDocument(const nlohmann::ordered_json& document) { return document.dump(2) + "\n"; }

}  // namespace vextora
