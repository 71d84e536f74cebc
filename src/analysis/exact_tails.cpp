#include "analysis/exact_tails.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace vextora {
namespace {

std::uint64_t Largest(const DrawDistribution& part) { return part.empty() ? 0 : part.back().value; }

std::uint64_t TotalDraws(const DrawDistribution& part) {
  return std::accumulate(part.begin(), part.end(), std::uint64_t{0},
                         [](std::uint64_t sum, const ValueWeight& w) { return sum + w.draws; });
}

}  // namespace

double UpperTailOfSum(std::span<const DrawDistribution> parts, std::uint64_t threshold) {
  if (threshold == 0) return 1.0;
  // reachable[i]: the most parts i.. can still add.
  std::vector<std::uint64_t> reachable(parts.size() + 1, 0);
  for (std::size_t i = parts.size(); i-- > 0;) reachable[i] = reachable[i + 1] + Largest(parts[i]);
  if (reachable[0] < threshold) return 0.0;

  // mass[s] for partial sums s below threshold, nonzero only from low to
  // high; mass[threshold] holds all at or above it.
  std::vector<double> mass(threshold + 1, 0.0);
  mass[0] = 1.0;
  std::uint64_t low = 0;
  std::uint64_t high = 0;
  std::vector<double> next(threshold + 1, 0.0);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const double total = static_cast<double>(TotalDraws(parts[i]));
    if (total == 0 || low >= threshold) continue;
    std::fill(next.begin(), next.end(), 0.0);
    next[threshold] = mass[threshold];
    // Value by value, the sums staying below threshold shift as one run,
    // which the compiler vectorises; the rest joins the top bucket.
    for (const ValueWeight& weight : parts[i]) {
      const double chance = weight.draws / total;
      const std::uint64_t shifted =
          std::min(high + 1, threshold - std::min<std::uint64_t>(threshold, weight.value));
      for (std::uint64_t sum = low; sum < shifted; ++sum) {
        next[sum + weight.value] += mass[sum] * chance;
      }
      double rising = 0;
      for (std::uint64_t sum = std::max(low, shifted); sum <= high; ++sum) rising += mass[sum];
      next[threshold] += rising * chance;
    }
    // A partial sum that the remaining parts cannot lift to threshold adds
    // nothing to the tail.
    const std::uint64_t needed = threshold - std::min(threshold, reachable[i + 1]);
    low = std::max(low + parts[i].front().value, needed);
    high = std::min(threshold - 1, high + parts[i].back().value);
    std::swap(mass, next);
  }
  return std::min(1.0, mass[threshold]);
}

double PoissonBinomialUpperTail(std::span<const double> chances, std::uint64_t hits) {
  if (hits == 0) return 1.0;
  if (hits > chances.size()) return 0.0;
  // ways[k]: Pr[k successes so far], the last bucket holding hits or more.
  std::vector<double> ways(hits + 1, 0.0);
  ways[0] = 1.0;
  for (const double q : chances) {
    ways[hits] += ways[hits - 1] * q;
    for (std::uint64_t k = hits - 1; k > 0; --k) ways[k] = ways[k] * (1.0 - q) + ways[k - 1] * q;
    ways[0] *= 1.0 - q;
  }
  return std::min(1.0, ways[hits]);
}

std::vector<double> HolmAdjusted(std::span<const double> pValues) {
  const std::size_t m = pValues.size();
  std::vector<std::size_t> order(m);
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return pValues[a] < pValues[b]; });
  std::vector<double> adjusted(m, 1.0);
  double running = 0.0;
  for (std::size_t k = 0; k < m; ++k) {
    running = std::max(running, static_cast<double>(m - k) * pValues[order[k]]);
    adjusted[order[k]] = std::min(1.0, running);
  }
  return adjusted;
}

}  // namespace vextora
