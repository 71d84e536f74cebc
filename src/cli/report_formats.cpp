/*
 * Writes a tally's groups for other programs, either as CSV with one row per code or as a JSON
 * document that keeps the codes grouped by count.
 */
#include "cli/report_formats.h"

#include "cli/json_output.h"
#include "cli/type_names.h"

namespace vextora {

// Codes are digits and "*", counts are digits: no field ever needs quoting.
std::string TallyCsv(const std::vector<CountGroup>& groups) {
  std::string csv = "code,files\r\n";
  for (const CountGroup& group : groups) {
    // The count is the same for a whole group, so the row's end is built once: count 3 with codes
    // 0012 and 0345 gives "0012,3" and "0345,3".
    const std::string rowEnd = "," + std::to_string(group.count) + "\r\n";
    for (const std::string& code : group.codes) csv += code + rowEnd;
  }
  return csv;
}

std::string TallyJson(const TallyListing& listing) {
  nlohmann::ordered_json groups = nlohmann::ordered_json::array();
  for (const CountGroup& group : listing.groups) {
    // object() states that the two pairs form an object, leaving nothing to how the library reads
    // nested braces.
    groups.push_back(
        nlohmann::ordered_json::object({{"count", group.count}, {"codes", group.codes}}));
  }
  return JsonDocument({{"type", TypeName(listing.type)},
                       {"files", listing.fileCount},
                       {"from", listing.lower},
                       {"to", listing.upper},
                       {"code_count", listing.codeCount},
                       {"groups", std::move(groups)}});
}

}  // namespace vextora
