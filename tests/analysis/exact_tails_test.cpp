/*
 * Checks exact tail probabilities and adjusted p-values against answers found another way. Small
 * random cases are compared with a walk over every outcome, whose cost grows exponentially and so
 * limits their size; the others are compared with figures worked by hand. The generators have
 * fixed seeds, so a failing round can be run again.
 */
#include "analysis/exact_tails.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace vextora {
namespace {

// Pr[sum >= threshold] by walking every combination of draws, one per part.
double EnumeratedTail(const std::vector<DrawDistribution>& parts, std::uint64_t threshold) {
  double tail = 0;
  const std::function<void(std::size_t, std::uint64_t, double)> walk =
      [&](std::size_t part, std::uint64_t sum, double chance) {
        if (part == parts.size()) {
          if (sum >= threshold) tail += chance;
          return;
        }
        // Each draw of a part is equally likely, so a value is walked once per draw at 1/total:
        // {0, 3}, {1, 1} gives 0 with chance 3/4.
        std::uint64_t total = 0;
        for (const ValueWeight& w : parts[part]) total += w.draws;
        for (const ValueWeight& w : parts[part]) {
          for (std::uint32_t draw = 0; draw < w.draws; ++draw) {
            walk(part + 1, sum + w.value, chance / static_cast<double>(total));
          }
        }
      };
  walk(0, 0, 1.0);
  return tail;
}

TEST(UpperTailOfSum, AgreesWithEveryCombinationOfDraws) {
  std::mt19937 random(22);
  for (int round = 0; round < 40; ++round) {
    std::vector<DrawDistribution> parts(1 + random() % 4);
    std::uint64_t most = 0;
    for (DrawDistribution& part : parts) {
      auto value = static_cast<std::uint32_t>(random() % 3);
      for (int values = 1 + static_cast<int>(random() % 3); values > 0; --values) {
        part.push_back({value, 1 + static_cast<std::uint32_t>(random() % 4)});
        // A step of at least 1 keeps the values rising without duplicates, so back() is the part's
        // largest and `most` the greatest sum.
        value += 1 + static_cast<std::uint32_t>(random() % 4);
      }
      most += part.back().value;
    }
    // One past the greatest sum is included, where the tail must be 0.
    for (std::uint64_t threshold = 0; threshold <= most + 1; ++threshold) {
      EXPECT_NEAR(UpperTailOfSum(parts, threshold), EnumeratedTail(parts, threshold), 1e-12)
          << "round " << round << ", threshold " << threshold;
    }
  }
}

// A far tail is exact where a normal curve would be off by orders of magnitude.
TEST(UpperTailOfSum, KeepsAFarTailExact) {
  const std::vector<DrawDistribution> parts(5, DrawDistribution{{0, 9999}, {1, 1}});
  // All five parts must give 1: (1/10000)^5. A tolerance of 1e-12 would also accept 0 here, hence
  // the relative comparison.
  EXPECT_DOUBLE_EQ(UpperTailOfSum(parts, 5), 1e-20);
  EXPECT_EQ(UpperTailOfSum(parts, 6), 0.0);
  EXPECT_EQ(UpperTailOfSum({}, 0), 1.0);
  EXPECT_EQ(UpperTailOfSum({}, 1), 0.0);
}

TEST(PoissonBinomialUpperTail, AgreesWithEveryOutcome) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> share(0, 1);
  for (int round = 0; round < 30; ++round) {
    std::vector<double> chances(random() % 8);
    // Every third round uses only chances of exactly 0 or 1, the certain outcomes.
    for (double& q : chances)
      q = round % 3 == 0 ? static_cast<double>(random() % 2) : share(random);
    std::vector<double> atLeast(chances.size() + 2, 0);
    // Bit i of the outcome says whether chance i hits: 5, binary 101, means that 0 and 2 hit and 1
    // misses.
    for (unsigned outcome = 0; outcome < (1u << chances.size()); ++outcome) {
      double chance = 1;
      unsigned hits = 0;
      for (std::size_t i = 0; i < chances.size(); ++i) {
        const bool hit = (outcome >> i) & 1u;
        chance *= hit ? chances[i] : 1 - chances[i];
        hits += hit;
      }
      // An outcome with 2 hits counts towards at least 0, 1 and 2; the last slot, one past all
      // chances, stays 0.
      for (unsigned k = 0; k <= hits; ++k) atLeast[k] += chance;
    }
    for (std::uint64_t hits = 0; hits < atLeast.size(); ++hits) {
      EXPECT_NEAR(PoissonBinomialUpperTail(chances, hits), atLeast[hits], 1e-12)
          << "round " << round << ", hits " << hits;
    }
  }
}

TEST(HolmAdjusted, StepsDownTheSortedValuesKeepingTheirOrder) {
  // Adjusted values stand in the order of the input. 0.4 * 2 = 0.8 also lifts 0.5 * 1 to 0.8, and
  // 0.6 * 2 = 1.2 is capped at 1.
  const struct {
    std::vector<double> p;
    std::vector<double> adjusted;
  } cases[] = {
      {{}, {}},
      {{0.03}, {0.03}},
      // sorted 0.005 * 4, 0.01 * 3, 0.03 * 2, then 0.04 * 1 kept up to 0.06
      {{0.01, 0.04, 0.03, 0.005}, {0.03, 0.06, 0.06, 0.02}},
      {{0.5, 0.4}, {0.8, 0.8}},
      {{0.6, 0.001}, {0.6, 0.002}},
      {{0.6, 0.7}, {1.0, 1.0}},
  };
  for (const auto& c : cases) {
    const std::vector<double> adjusted = HolmAdjusted(c.p);
    ASSERT_EQ(adjusted.size(), c.adjusted.size());
    for (std::size_t i = 0; i < adjusted.size(); ++i) {
      EXPECT_NEAR(adjusted[i], c.adjusted[i], 1e-15) << ::testing::PrintToString(c.p) << " " << i;
    }
  }
}

}  // namespace
}  // namespace vextora
