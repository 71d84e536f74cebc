#include "stats/texts_made_ahead.h"

#include <atomic>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace vextora {
namespace {

// More texts than are made ahead, so the maker waits for the taker in turn.
TEST(TextsMadeAhead, GivesEveryTextInOrder) {
  constexpr std::size_t kCount = 500;
  TextsMadeAhead texts(kCount, [](std::size_t k) { return std::to_string(k); });
  for (std::size_t k = 0; k < kCount; ++k) ASSERT_EQ(texts.Take(), std::to_string(k));
}

// Dropped early, as a stopped batch drops it: the maker waiting for room
// must let go, and nothing past the room is made.
TEST(TextsMadeAhead, DroppedBeforeTheEndStopsMaking) {
  std::atomic<std::size_t> made{0};
  {
    TextsMadeAhead texts(1000000, [&made](std::size_t k) {
      ++made;
      return std::to_string(k);
    });
    EXPECT_EQ(texts.Take(), "0");
  }
  EXPECT_LT(made.load(), 100u);
}

TEST(TextsMadeAhead, AFailureToMakeATextReachesTheTakerAfterTheTextsBefore) {
  TextsMadeAhead texts(10, [](std::size_t k) {
    if (k == 2) throw std::runtime_error("no memory for text 2");
    return std::to_string(k);
  });
  EXPECT_EQ(texts.Take(), "0");
  EXPECT_EQ(texts.Take(), "1");
  EXPECT_THROW(texts.Take(), std::runtime_error);
}

}  // namespace
}  // namespace vextora
