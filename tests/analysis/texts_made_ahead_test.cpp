#include "analysis/texts_made_ahead.h"

#include <atomic>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace vextora {
namespace {

// More texts than are made ahead, so the maker waits for the taker in turn.
// On several makers as well, which finish their texts in any order.
TEST(TextsMadeAhead, GivesEveryTextInOrder) {
  constexpr std::size_t kCount = 500;
  for (const std::size_t makers : {1u, 4u}) {
    TextsMadeAhead texts(
        kCount, [](std::size_t k) { return std::string(k % 7 * 1000, 'x') + std::to_string(k); },
        makers);
    for (std::size_t k = 0; k < kCount; ++k) {
      ASSERT_EQ(texts.Take(), std::string(k % 7 * 1000, 'x') + std::to_string(k)) << makers;
    }
  }
}

// Dropped early, as a stopped batch drops it: the maker waiting for room
// must let go, and nothing past the room is made.
TEST(TextsMadeAhead, DroppedBeforeTheEndStopsMaking) {
  std::atomic<std::size_t> made{0};
  {
    TextsMadeAhead texts(
        1000000,
        [&made](std::size_t k) {
          ++made;
          return std::to_string(k);
        },
        4);
    EXPECT_EQ(texts.Take(), "0");
  }
  EXPECT_LT(made.load(), 100u);
}

// With several makers, texts after the failed one may fail too or be made
// first; the taker still gets the texts before it, then the first failure.
TEST(TextsMadeAhead, AFailureToMakeATextReachesTheTakerAfterTheTextsBefore) {
  for (const std::size_t makers : {1u, 4u}) {
    TextsMadeAhead texts(
        10,
        [](std::size_t k) {
          if (k >= 2 && k % 2 == 0)
            throw std::runtime_error("no memory for text " + std::to_string(k));
          return std::to_string(k);
        },
        makers);
    EXPECT_EQ(texts.Take(), "0");
    EXPECT_EQ(texts.Take(), "1");
    try {
      texts.Take();
      ADD_FAILURE() << "text 2 was given on " << makers << " makers";
    } catch (const std::runtime_error& error) {
      EXPECT_STREQ(error.what(), "no memory for text 2");
    }
  }
}

}  // namespace
}  // namespace vextora
