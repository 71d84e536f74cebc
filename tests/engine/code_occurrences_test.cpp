/*
 * Checks the byte offsets at which OccurrenceOffsets finds a candidate in a text of mixed
 * encodings. A table fixes the expected offsets case by case, and random texts are then compared
 * with ReferenceOffsets, a plain substring search that drops finds touching a multi-byte
 * character. The table also runs through the reference, so the two are held to the same rule.
 */
#include "engine/code_occurrences.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <random>
#include <string>
#include <vector>

#include "engine/occurrence_counter.h"
#include "reference_count.h"

namespace vextora {
namespace {

// Every place a substring search finds candidate on four single-byte characters.
std::vector<std::size_t> ReferenceOffsets(const std::string& text, const std::string& candidate) {
  const std::vector<bool> single = testing::SingleByteCharacters(text);
  std::vector<std::size_t> offsets;
  // Resuming one byte further, not past the find, keeps overlaps: "1111" in "11111" is found at 0
  // and 1.
  for (std::size_t at = text.find(candidate); at != std::string::npos;
       at = text.find(candidate, at + 1)) {
    const auto from = single.begin() + static_cast<std::ptrdiff_t>(at);
    if (std::all_of(from, from + static_cast<std::ptrdiff_t>(candidate.size()),
                    [](bool one) { return one; })) {
      offsets.push_back(at);
    }
  }
  return offsets;
}

TEST(OccurrenceOffsets, FollowsTheCountingRule) {
  const struct {
    const char* name;
    std::string text;
    std::string candidate;
    std::vector<std::size_t> offsets;
  } cases[] = {
      {"plain", "a 0415 b 0415", "0415", {2, 9}},
      {"overlapping", "11111", "1111", {0, 1}},
      {"literal star", "04*5 0415", "04*5", {0}},
      {"GBK around",
       "\xB5\xDA"
       "0415\xC6\xDA",
       "0415",
       {2}},
      // A GB18030 four-byte character lead-digit-lead-digit hides its digits.
      {"inside a four-byte character",
       "\x81"
       "0\x81"
       "0415",
       "0415",
       {}},
      {"after a four-byte character",
       "\x81"
       "0\x81"
       "00415",
       "0415",
       {4}},
      // A lead byte takes the trail byte after it; "0" is none, so it counts.
      {"stray lead byte",
       "\xFF"
       "0415",
       "0415",
       {1}},
      {"lead takes a letter",
       "\x81"
       "a0415",
       "0415",
       {2}},
      {"UTF-8 around",
       "\xE5\x87\xBA"
       "1234\xE5\x87\xBA",
       "1234",
       {3}},
      {"at the very end", "xx123", "0123", {}},
      {"not a candidate", "abcd abcd", "abcd", {}},
      {"three digits", "12345", "123", {0}},
      {"five digits, overlapping", "1212121", "12121", {0, 2}},
      {"too short", "12345", "12", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(OccurrenceOffsets(c.text, c.candidate), c.offsets) << c.name;
    // The reference searches for any text and would find "abcd" twice where the table expects
    // nothing, so it is asked about real candidates only.
    if (CandidateCode(c.candidate) >= 0) {
      EXPECT_EQ(ReferenceOffsets(c.text, c.candidate), c.offsets) << c.name << " (reference)";
    }
  }
}

TEST(OccurrenceOffsets, AgreesWithTheNaiveReferenceOnRandomTexts) {
  // The fixed seed yields the same texts on every run, so a failing round can be repeated.
  std::mt19937 random(7);
  // Digits, "*", ASCII, GBK, UTF-8 and bytes that make GB18030 four-byte forms.
  const std::string pieces[] = {"0",    "1",    "2", "*", " ", "\r\n", "\xB3\xF6", "\xE5\x87\xBA",
                                "\x81", "\xFF", "a"};
  const std::string candidates[] = {"0120", "1111", "0*12", "**01", "2100"};
  for (int round = 0; round < 300; ++round) {
    std::string text;
    // Up to 79 pieces are joined. The 11 is the number of entries in pieces and must change with
    // it: too large reads past the array, too small leaves the last ones unused.
    for (int k = static_cast<int>(random() % 80); k > 0; --k) text += pieces[random() % 11];
    for (const std::string& candidate : candidates) {
      ASSERT_EQ(OccurrenceOffsets(text, candidate), ReferenceOffsets(text, candidate))
          << "round " << round << ", " << candidate;
    }
  }
}

}  // namespace
}  // namespace vextora
