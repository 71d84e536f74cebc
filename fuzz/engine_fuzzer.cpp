// The counting engine against the naive reference: any difference aborts.
// Input: length of the numbers, statistic type, thread count and kernel, then
// up to 16 texts, each perhaps doubled.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "engine/kernels_under_test.h"
#include "engine/occurrence_counter.h"
#include "engine/reference_count.h"
#include "pattern_sets.h"

using namespace vextora;
using fuzzing::PatternsOf;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  const int digits = data.ConsumeIntegralInRange(kMinDigits, kMaxDigits);
  const std::vector<StatType> types = StatTypesOf(digits);
  const StatType type = types[data.ConsumeIntegralInRange<std::size_t>(0, types.size() - 1)];
  const CountOptions options{
      data.ConsumeIntegralInRange(1u, 8u),
      data.PickValueInArray<Kernel>({Kernel::Auto, Kernel::Scalar, Kernel::Avx2, Kernel::Avx512}),
      digits};
  if (!KernelAvailable(options.kernel)) return 0;

  // A text may be doubled up to eight times while under 32 KB, so that the
  // short inputs a run starts with still reach the long texts that the vector
  // kernels flag (from 22 KB for five digits).
  std::vector<std::string> texts;
  while (data.remaining_bytes() > 0 && texts.size() < 16) {
    std::string text = data.ConsumeRandomLengthString(4096);
    for (int doublings = data.ConsumeIntegralInRange(0, 8);
         doublings > 0 && text.size() < 32 * 1024; --doublings) {
      text += text;
    }
    texts.push_back(std::move(text));
  }

  const std::vector<std::string>& candidates = PatternsOf(type, digits);
  const std::vector<std::uint32_t> counted = CountOccurrences(texts, candidates, options);
  const std::vector<std::uint32_t> expected =
      vextora::testing::ReferenceCounts(texts, candidates, digits);
  for (std::size_t j = 0; j < candidates.size(); ++j) {
    if (counted[j] != expected[j]) {
      std::fprintf(stderr, "%s: counted %u, reference %u (%u threads, kernel %s, %zu texts)\n",
                   candidates[j].c_str(), counted[j], expected[j], options.threads,
                   vextora::testing::KernelName(options.kernel), texts.size());
      std::abort();
    }
  }
  return 0;
}
