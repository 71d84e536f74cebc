#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/occurrence_counter.h"
#include "engine/stat_type.h"

namespace vextora {

// Where one candidate that a draw made come true stood in the report.
struct CandidateStanding {
  std::string candidate;
  int code = -1;  // CandidateCode(candidate)
  std::uint32_t files = 0;
  int groupRank = 0;
  std::size_t groupSize = 0;
};

// Stands draws among the candidates of one type. The type's list is built
// once, so a backtest stands hundreds of periods without rebuilding it.
class DrawStanding {
 public:
  explicit DrawStanding(StatType type, int digits = kDefaultDigits);

  // For each of the draw's candidates, in list order: its file count in
  // counts and its group among all candidates of the type. None when draw is
  // not the type's length of digits.
  std::vector<CandidateStanding> Stand(const CodeCounts& counts, std::string_view draw) const;

 private:
  std::vector<std::string> candidates_;
  std::vector<int> codes_;  // per candidate
};

}  // namespace vextora
