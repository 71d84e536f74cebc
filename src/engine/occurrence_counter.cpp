/*
 * Counts in how many texts each code occurs, then reads the candidates' counts out of that table.
 * The texts are cut into one consecutive run per worker, each worker scans its run into its own
 * marker, and the markers are merged afterwards. The table is indexed by code, so one scan can
 * serve several candidate lists.
 */
#include "engine/occurrence_counter.h"

#include <algorithm>

#include "engine/count_workers.h"
#include "engine/text_scan.h"
#include "files/run_on_workers.h"

namespace vextora {
namespace {

// Boundaries of `parts` runs of consecutive texts with about equal bytes each.
// Every text also weighs a little on its own, for its fixed cost.
std::vector<std::size_t> SplitByBytes(std::span<const std::string> texts, unsigned parts) {
  constexpr std::size_t kTextWeight = 64;
  std::size_t total = 0;
  for (const std::string& text : texts) total += text.size() + kTextWeight;
  std::vector<std::size_t> bounds{0};
  std::size_t done = 0;
  std::size_t k = 0;
  for (unsigned part = 1; part < parts; ++part) {
    // This is total * part / parts rounded down, without forming the large product: total 10,
    // parts 4 and part 3 give 6 + 1 = 7.
    const std::size_t target = total / parts * part + total % parts * part / parts;
    // A text falls before the boundary when its midpoint does: with weights 100 and 300 and target
    // 200, the first goes in (50) and the second stays out (250).
    while (k < texts.size() && done + (texts[k].size() + kTextWeight) / 2 < target) {
      done += texts[k].size() + kTextWeight;
      ++k;
    }
    // As k only moves forward, the bounds never decrease; a text spanning several targets repeats
    // a bound, which leaves a worker an empty run.
    bounds.push_back(k);
  }
  bounds.push_back(texts.size());
  return bounds;
}

void CountRange(std::span<const std::string> texts, ScanFunction scan, CodeMarker& marker) {
  for (const std::string& text : texts) CountText(text, scan, marker);
}

}  // namespace

CodeCounts CountCodes(std::span<const std::string> texts, const CountOptions& options) {
  const ScanFunction scan = ChooseKernel(options.kernel);
  const unsigned threads = ChooseThreadCount(options.threads, texts.size());
  const std::vector<std::size_t> bounds = SplitByBytes(texts, threads);

  std::vector<CodeMarker> markers = MarkersFor(threads, options.digits);
  RunOnWorkers(threads, [&](unsigned worker) {
    CountRange(texts.subspan(bounds[worker], bounds[worker + 1] - bounds[worker]), scan,
               markers[worker]);
  });

  return MergeCounts(markers, options.digits);
}

int CandidateCode(std::string_view candidate) {
  if (!IsNumberLength(static_cast<int>(candidate.size()))) return -1;
  int code = 0;
  for (const char c : candidate) {
    int value;
    if (c >= '0' && c <= '9') {
      value = c - '0';
    } else if (c == '*') {
      value = 10;
    } else {
      return -1;
    }
    // Base 11 with the first character highest: "12*" gives (1 * 11 + 2) * 11 + 10 = 153.
    code = code * 11 + value;
  }
  return code;
}

namespace {

// Over a list of anything a candidate's text can be read from.
template <typename Candidates>
std::vector<std::uint32_t> CountListed(const CodeCounts& counts, const Candidates& candidates) {
  std::vector<std::uint32_t> result;
  result.reserve(candidates.size());
  for (std::size_t j = 0; j < candidates.size(); ++j) {
    const std::string_view candidate = candidates[j];
    const int code = CandidateCode(candidate);
    // A code does not tell its length, "012" and "0012" both being 13, so the table's size must
    // match the candidate's length. Testing the sign first keeps -1 from becoming an index.
    const bool ofTheseCounts =
        code >= 0 &&
        static_cast<std::size_t>(CodeSpaceOf(static_cast<int>(candidate.size()))) == counts.size();
    result.push_back(ofTheseCounts ? counts[static_cast<std::size_t>(code)] : 0);
  }
  return result;
}

}  // namespace

std::vector<std::uint32_t> CountCandidates(const CodeCounts& counts,
                                           const std::vector<std::string>& candidates) {
  return CountListed(counts, candidates);
}

std::vector<std::uint32_t> CountCandidates(const CodeCounts& counts,
                                           const PatternList& candidates) {
  return CountListed(counts, candidates);
}

std::vector<std::uint32_t> CountOccurrences(std::span<const std::string> texts,
                                            const std::vector<std::string>& candidates,
                                            const CountOptions& options) {
  return CountCandidates(CountCodes(texts, options), candidates);
}

bool KernelAvailable(Kernel kernel) {
  switch (kernel) {
    case Kernel::Avx512:
      return Avx512ScanAvailable();
    case Kernel::Avx2:
      return Avx2ScanAvailable();
    default:
      return true;
  }
}

}  // namespace vextora
