#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace vextora {

// How many of the equally likely draws give a value.
struct ValueWeight {
  std::uint32_t value = 0;
  std::uint32_t draws = 0;
};

// A value that one draw out of all the possible draws gives: its weights, values
// ascending, each once, adding up to the number of draws.
using DrawDistribution = std::vector<ValueWeight>;

// Pr[X_1 + ... + X_n >= threshold] exactly, for independent X_i each spread
// over its equally likely draws as parts[i] gives. The sums are convolved
// with every mass at or above threshold kept in one bucket and mass that can
// no longer reach it dropped, so the work is n * threshold * values at most,
// and no tail is approximated.
double UpperTailOfSum(std::span<const DrawDistribution> parts, std::uint64_t threshold);

// Pr[B_1 + ... + B_n >= hits] exactly, for independent B_i with Pr[B_i = 1] =
// chances[i] (the Poisson-binomial tail).
double PoissonBinomialUpperTail(std::span<const double> chances, std::uint64_t hits);

// Holm's step-down adjustment of pValues, in their order: with the m values
// sorted ascending, the i-th adjusted is min(1, max over k <= i of
// (m - k + 1) * p_(k)).
std::vector<double> HolmAdjusted(std::span<const double> pValues);

}  // namespace vextora
