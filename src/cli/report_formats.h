#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/report.h"
#include "engine/stat_type.h"

namespace vextora {

// How `tally` writes its result: the window's text, or rows or a document for
// other programs to read.
enum class ReportFormat { Text, Csv, Json };

// As `--format` takes them, indexed by ReportFormat.
inline constexpr std::array<std::string_view, 3> kReportFormatNames = {"text", "csv", "json"};

// What a tally listed, beyond its text.
struct TallyListing {
  StatType type = StatType::Direct;
  std::size_t fileCount = 0;
  int lower = 0;  // the range as used, defaults applied
  int upper = 0;
  int codeCount = 0;
  std::vector<CountGroup> groups;  // as ListedGroups gives them
};

// A "code,files" header row, then a row per listed code in the groups' order:
// UTF-8 without a byte-order mark, CR LF line ends.
std::string TallyCsv(const std::vector<CountGroup>& groups);

// {"type", "files", "from", "to", "code_count", "groups": [{"count", "codes"}]}
// on one line, ended by a newline.
std::string TallyJson(const TallyListing& listing);

}  // namespace vextora
