// The report builder against what its reader relies on: the code count is the
// number of candidates in the text, each listed once with a count inside the
// range, groups from the highest count down, list order within a group, and
// nothing blank at the start. Also the bound parser against strtoll.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "analysis/report.h"
#include "pattern_sets.h"

namespace {

using namespace vextora;
using fuzzing::PatternsOf;

// A header reads as this start, the count in decimal, then kHeaderEnd. The start ends in a space
// and the end begins with one, so the digits sit between two spaces.
constexpr std::string_view kHeaderStart = "\xB3\xF6\xCF\xD6 ";
constexpr std::string_view kHeaderEnd = " \xB4\xCE\xB5\xC4\xBA\xC5\xC2\xEB\xD3\xD0:\r\n";

[[noreturn]] void Fail(const char* what, std::string_view text) {
  std::fprintf(stderr, "report: %s\n  near: %.*s\n", what, static_cast<int>(text.size()),
               text.data());
  std::abort();
}

void Check(bool holds, const char* what, std::string_view text) {
  if (!holds) Fail(what, text);
}

// strtoll saturates on overflow and gives 0 where no digits lead; the clamp then narrows to int,
// so "5000000000" becomes INT_MAX.
int ReferenceBound(const std::string& text) {
  errno = 0;
  const long long value = std::strtoll(text.c_str(), nullptr, 10);
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// Either a raw int or typed text; 24 characters are enough to overflow long long, so saturation is
// reached too.
int ConsumeBound(FuzzedDataProvider& data) {
  if (data.ConsumeBool()) return data.ConsumeIntegral<int>();
  const std::string typed = data.ConsumeRandomLengthString(24);
  const int bound = ParseCountBound(typed);
  Check(bound == ReferenceBound(typed), "ParseCountBound differs from strtoll", typed);
  return bound;
}

// counts[j] belongs to candidates[j], and both lists have the same length. lower may exceed upper:
// no count is then in range, and only an empty text passes CheckReport.
struct Input {
  std::vector<std::string> candidates;
  std::vector<std::uint32_t> counts;
  std::size_t fileCount = 0;
  int lower = 0;
  int upper = 0;
  bool showHeaders = false;
};

Input ConsumeInput(FuzzedDataProvider& data) {
  Input input;
  const std::vector<std::string>& patterns = PatternsOf(data.PickValueInArray(kStatTypes));
  // A prefix, possibly empty, keeps the candidates in list order.
  input.candidates.assign(
      patterns.begin(),
      patterns.begin() + data.ConsumeIntegralInRange<std::size_t>(0, patterns.size()));
  input.fileCount = data.ConsumeIntegralInRange<std::size_t>(0, 3000);
  input.lower = ConsumeBound(data);
  input.upper = ConsumeBound(data);
  input.showHeaders = data.ConsumeBool();
  // Counts past fileCount break the caller's promise but must still be safe.
  const auto highest = static_cast<std::uint32_t>(input.fileCount + 2);
  // Once the input bytes run out, the provider returns the range's minimum, so the remaining
  // candidates get count 0.
  for (std::size_t j = 0; j < input.candidates.size(); ++j) {
    input.counts.push_back(data.ConsumeIntegralInRange<std::uint32_t>(0, highest));
  }
  return input;
}

// Reads the text from the front as line breaks, headers and candidates, failing at the first piece
// out of place; a last pass then looks for candidates left out.
void CheckReport(const Input& input, const TallyReport& report) {
  const std::string& text = report.text;
  Check(text.empty() || (text[0] != ' ' && text[0] != '\r' && text[0] != '\n'),
        "text starts with a blank", text);

  // The keys are views into input.candidates, which outlives the map. Candidates must be distinct,
  // as a repeated one would keep only its last index.
  std::unordered_map<std::string_view, std::size_t> indexOf;
  for (std::size_t j = 0; j < input.candidates.size(); ++j) indexOf[input.candidates[j]] = j;

  std::vector<bool> listed(input.candidates.size(), false);
  long long listedCount = 0;
  long long header = -1;                // count of the current header
  long long previousCount = LLONG_MAX;  // count of the previous candidate
  std::size_t previousIndex = 0;
  for (std::size_t p = 0; p < text.size();) {
    const std::string_view rest = std::string_view(text).substr(p);
    // A break is accepted only after a first header, and another header must follow it.
    if (rest.starts_with("\r\n") && header >= 0) {
      p += 2;
      Check(std::string_view(text).substr(p).starts_with(kHeaderStart),
            "a line break not followed by a header", rest);
      continue;
    }
    if (rest.starts_with(kHeaderStart)) {
      Check(input.showHeaders, "a header without headers on", rest);
      // The search starts past kHeaderStart, whose own space would otherwise be found. For count
      // 12, digits is 5 and end is 7.
      const std::size_t digits = kHeaderStart.size();
      const std::size_t end = rest.find(' ', digits);
      Check(end != std::string_view::npos, "an unended header", rest);
      const long long count = std::atoll(std::string(rest.substr(digits, end - digits)).c_str());
      Check(rest.substr(end).starts_with(kHeaderEnd), "a malformed header", rest);
      // Counts that no candidate has still need their header: after 5 comes 4, even if the next
      // candidate has 3.
      Check(header < 0 || count == header - 1, "headers not one count apart, downwards", rest);
      Check(count >= input.lower && count <= input.upper, "a header outside the range", rest);
      header = count;
      p += end + kHeaderEnd.size();
      continue;
    }
    // The last candidate needs its trailing space as well.
    const std::size_t space = rest.find(' ');
    Check(space != std::string_view::npos && space > 0, "a candidate without its space", rest);
    const auto found = indexOf.find(rest.substr(0, space));
    Check(found != indexOf.end(), "an unknown candidate", rest);
    const std::size_t j = found->second;
    const long long count = input.counts[j];
    Check(!listed[j], "a candidate listed twice", rest);
    Check(count >= input.lower && count <= input.upper, "a count outside the range", rest);
    // header is still -1 before the first header, which no count equals, so a candidate placed
    // there fails when headers are on.
    Check(!input.showHeaders || count == header, "a candidate under another count", rest);
    Check(count <= previousCount, "groups not in descending order", rest);
    // Counts {2, 3, 2} must list indexes 1, 0, 2. The first candidate passes through
    // previousCount's LLONG_MAX, so index 0 may come first.
    Check(count < previousCount || j > previousIndex, "list order lost inside a group", rest);
    listed[j] = true;
    ++listedCount;
    previousCount = count;
    previousIndex = j;
    p += space + 1;
  }

  Check(listedCount == report.codeCount, "code count differs from the candidates listed", text);
  // The loop above judges only what was listed; this one catches what was not.
  for (std::size_t j = 0; j < input.candidates.size(); ++j) {
    const long long count = input.counts[j];
    if (count >= input.lower && count <= input.upper) {
      Check(listed[j], "a candidate inside the range is missing", input.candidates[j]);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  const Input input = ConsumeInput(data);
  const TallyReport report = BuildReport(input.candidates, input.counts, input.fileCount,
                                         input.lower, input.upper, input.showHeaders);
  CheckReport(input, report);
  return 0;
}
