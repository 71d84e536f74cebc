#include "analysis/report.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstring>

namespace vextora {
namespace {

// The count header's fixed parts, GBK bytes of "出现 " and " 次的号码有:\r\n".
constexpr std::string_view kHeaderStart = "\xB3\xF6\xCF\xD6 ";
constexpr std::string_view kHeaderEnd = " \xB4\xCE\xB5\xC4\xBA\xC5\xC2\xEB\xD3\xD0:\r\n";

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::uint32_t CountAt(const std::vector<std::uint32_t>& counts, std::size_t j) {
  return j < counts.size() ? counts[j] : 0;
}

// Per count 0..fileCount, the candidates found in exactly that many files
// and the bytes they take with a space each. A count above fileCount would
// break the caller's promise; the groups grow to hold it rather than index
// past their end.
struct GroupSizes {
  std::vector<std::size_t> sizes;
  std::vector<std::size_t> bytes;
};

// Tallied in a few lanes side by side: when many candidates in a row share a
// count, one lane's sums would wait on each other from memory.
template <typename Candidates>
GroupSizes SizeGroups(const Candidates& candidates, const std::vector<std::uint32_t>& counts,
                      std::size_t fileCount) {
  constexpr std::size_t kLanes = 4;
  std::vector<std::size_t> sizes((fileCount + 1) * kLanes);
  std::vector<std::size_t> bytes(sizes.size());
  for (std::size_t j = 0; j < candidates.size(); ++j) {
    const std::size_t slot = std::size_t{CountAt(counts, j)} * kLanes + j % kLanes;
    if (slot >= sizes.size()) {
      sizes.resize((slot / kLanes + 1) * kLanes);
      bytes.resize(sizes.size());
    }
    ++sizes[slot];
    bytes[slot] += candidates[j].size() + 1;
  }
  const std::size_t groupCount = sizes.size() / kLanes;
  GroupSizes groups{std::vector<std::size_t>(groupCount), std::vector<std::size_t>(groupCount)};
  for (std::size_t slot = 0; slot < sizes.size(); ++slot) {
    groups.sizes[slot / kLanes] += sizes[slot];
    groups.bytes[slot / kLanes] += bytes[slot];
  }
  return groups;
}

// Index c: " " + candidate for every candidate of count c, in list order.
template <typename Candidates>
std::vector<std::string> FillBuckets(const Candidates& candidates,
                                     const std::vector<std::uint32_t>& counts,
                                     const GroupSizes& groups) {
  std::vector<std::string> buckets(groups.bytes.size());
  for (std::size_t c = 0; c < buckets.size(); ++c) buckets[c].reserve(groups.bytes[c]);
  for (std::size_t j = 0; j < candidates.size(); ++j) {
    std::string& bucket = buckets[CountAt(counts, j)];
    bucket += ' ';
    bucket += candidates[j];
  }
  return buckets;
}

// The counts a report lists, from highest down to lowest, for groups
// 0..groupCount-1; none when highest < lowest.
struct ListedCounts {
  long long highest = 0;
  long long lowest = 0;
};

ListedCounts CountsInRange(std::size_t groupCount, int lower, int upper) {
  return {std::min<long long>(static_cast<long long>(groupCount) - 1, upper),
          std::max<long long>(0, lower)};
}

// Copies text to out. Candidates are a few bytes each, and copying each
// through a call to memcpy took longer than the rest of the report: up to 16
// bytes take two fixed-size copies that may overlap.
void CopyShort(std::string_view text, char* out) {
  const std::size_t n = text.size();
  if (n >= 8 && n <= 16) {
    std::memcpy(out, text.data(), 8);
    std::memcpy(out + n - 8, text.data() + n - 8, 8);
  } else if (n >= 4 && n < 8) {
    std::memcpy(out, text.data(), 4);
    std::memcpy(out + n - 4, text.data() + n - 4, 4);
  } else {
    std::memcpy(out, text.data(), n);
  }
}

// Every listed group in one buffer: its header, when asked for, then its
// candidates each followed by a space. The groups' places are laid out first,
// spaces and all, so that each candidate is copied once, straight to its place.
template <typename Candidates>
std::string WriteListed(const Candidates& candidates, const std::vector<std::uint32_t>& counts,
                        const GroupSizes& groups, ListedCounts listed, bool showHeaders) {
  std::size_t bytes = 0;
  for (long long c = listed.highest; c >= listed.lowest; --c) {
    bytes += groups.bytes[c] + kHeaderStart.size() + kHeaderEnd.size() + 12;
  }
  std::string text;
  text.reserve(bytes);
  std::vector<std::size_t> next(groups.bytes.size());
  for (long long c = listed.highest; c >= listed.lowest; --c) {
    if (showHeaders) {
      if (!text.empty()) text += "\r\n";
      text += kHeaderStart;
      char digits[24];
      text.append(digits, std::to_chars(digits, digits + sizeof digits, c).ptr);
      text += kHeaderEnd;
    }
    next[c] = text.size();
    text.append(groups.bytes[c], ' ');
  }
  for (std::size_t j = 0; j < candidates.size(); ++j) {
    const long long c = CountAt(counts, j);
    if (c < listed.lowest || c > listed.highest) continue;
    const std::string_view candidate = candidates[j];
    CopyShort(candidate, text.data() + next[c]);
    next[c] += candidate.size() + 1;
  }
  return text;
}

std::vector<std::string> SplitBucket(std::string_view bucket) {
  std::vector<std::string> codes;
  while (!bucket.empty()) {
    bucket.remove_prefix(1);
    const std::size_t end = std::min(bucket.find(' '), bucket.size());
    codes.emplace_back(bucket.substr(0, end));
    bucket.remove_prefix(end);
  }
  return codes;
}

template <typename Candidates>
std::string ReportText(const Candidates& candidates, const std::vector<std::uint32_t>& counts,
                       std::size_t fileCount, int lower, int upper, bool showHeaders) {
  const GroupSizes groups = SizeGroups(candidates, counts, fileCount);
  const ListedCounts listed = CountsInRange(groups.bytes.size(), lower, upper);
  return TrimLeft(WriteListed(candidates, counts, groups, listed, showHeaders));
}

template <typename Candidates>
TallyReport Report(const Candidates& candidates, const std::vector<std::uint32_t>& counts,
                   std::size_t fileCount, int lower, int upper, bool showHeaders,
                   ReportBuckets buckets) {
  const GroupSizes groups = SizeGroups(candidates, counts, fileCount);
  const ListedCounts listed = CountsInRange(groups.bytes.size(), lower, upper);
  long long codeCount = 0;
  for (long long c = listed.highest; c >= listed.lowest; --c) {
    codeCount += static_cast<long long>(groups.sizes[c]);
  }
  TallyReport report;
  report.text = TrimLeft(WriteListed(candidates, counts, groups, listed, showHeaders));
  if (buckets == ReportBuckets::Kept) report.buckets = FillBuckets(candidates, counts, groups);
  report.codeCount = static_cast<int>(std::min<long long>(codeCount, INT_MAX));
  return report;
}

}  // namespace

int ParseCountBound(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  // Accumulated as a negative number, whose range holds INT_MIN itself.
  long long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 - (text[i] - '0');
    if (value < INT_MIN) return negative ? INT_MIN : INT_MAX;
  }
  if (negative) return static_cast<int>(value);
  return value < -INT_MAX ? INT_MAX : static_cast<int>(-value);
}

std::string TrimLeft(std::string text) {
  std::size_t first = 0;
  while (first < text.size() && IsBlank(text[first])) ++first;
  text.erase(0, first);
  return text;
}

std::string BuildReportText(const std::vector<std::string>& candidates,
                            const std::vector<std::uint32_t>& counts, std::size_t fileCount,
                            int lower, int upper, bool showHeaders) {
  return ReportText(candidates, counts, fileCount, lower, upper, showHeaders);
}

std::string BuildReportText(const PatternList& candidates, const std::vector<std::uint32_t>& counts,
                            std::size_t fileCount, int lower, int upper, bool showHeaders) {
  return ReportText(candidates, counts, fileCount, lower, upper, showHeaders);
}

TallyReport BuildReport(const std::vector<std::string>& candidates,
                        const std::vector<std::uint32_t>& counts, std::size_t fileCount, int lower,
                        int upper, bool showHeaders, ReportBuckets buckets) {
  return Report(candidates, counts, fileCount, lower, upper, showHeaders, buckets);
}

TallyReport BuildReport(const PatternList& candidates, const std::vector<std::uint32_t>& counts,
                        std::size_t fileCount, int lower, int upper, bool showHeaders,
                        ReportBuckets buckets) {
  return Report(candidates, counts, fileCount, lower, upper, showHeaders, buckets);
}

std::vector<CountGroup> ListedGroups(const TallyReport& report, int lower, int upper) {
  std::vector<CountGroup> groups;
  const auto [from, to] = CountsInRange(report.buckets.size(), lower, upper);
  for (long long c = from; c >= to; --c) {
    if (!report.buckets[c].empty()) {
      groups.push_back({static_cast<int>(c), SplitBucket(report.buckets[c])});
    }
  }
  return groups;
}

}  // namespace vextora
