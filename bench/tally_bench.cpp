// Throughput of the counting engine against the memory-read bandwidth and the
// former vector kernel (the yardstick) measured in the same run; a summary of
// the ratios follows the table.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "corpus.h"
#include "engine/code_marker.h"
#include "engine/occurrence_counter.h"
#include "yardstick_kernel.h"

namespace vextora::bench {
namespace {

// Texts with their total size, summed once so that the benchmarks can report bytes per second
// without adding it up again.
struct Corpus {
  std::vector<std::string> texts;
  std::size_t bytes = 0;
};

Corpus MakeCorpus(std::vector<std::string> texts) {
  // Must come before the move: the braces are evaluated left to right, so a total taken after
  // std::move would see an emptied vector.
  const std::size_t bytes = TotalBytes(texts);
  return {std::move(texts), bytes};
}

// Built on the first call and kept until the program ends. The benchmarks receive this function,
// not the corpus, so a corpus that no selected run asks for costs neither time nor memory during
// the runs.
const Corpus& DigitTexts() {
  static const Corpus corpus = MakeCorpus(DigitCorpus(1000, 200 * 1000));
  return corpus;
}

const Corpus& MixedTexts() {
  static const Corpus corpus = MakeCorpus(MixedCorpus(1000, 2 * 1000, 200 * 1000));
  return corpus;
}

const Corpus& SmallTexts() {
  static const Corpus corpus = MakeCorpus(DigitCorpus(10000, 1000));
  return corpus;
}

// One buffer well beyond the caches, as a single text.
const Corpus& LargeBuffer() {
  static const Corpus corpus = MakeCorpus({std::string(std::size_t{1} << 30, '7')});
  return corpus;
}

// hardware_concurrency may return 0 when the number is unknown; the work splitting needs at least
// one thread.
unsigned AllThreads() { return std::max(1u, std::thread::hardware_concurrency()); }

// Adds up the data as 8-byte words, using memcpy so that alignment does not matter. A tail shorter
// than 8 bytes is not read; the two corpora measured this way have text lengths divisible by 8, so
// they have no such tail.
std::uint64_t SumWords(const char* data, std::size_t size) {
  std::uint64_t sum = 0;
  for (std::size_t i = 0; i + 8 <= size; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, data + i, 8);
    sum += word;
  }
  return sum;
}

// Reads every byte of the corpus once, split over threads by bytes.
std::uint64_t ReadAll(const Corpus& corpus, unsigned threads) {
  std::vector<std::pair<const char*, std::size_t>> pieces;
  for (const std::string& text : corpus.texts) {
    // Big texts are cut into pieces so that one text alone still spreads.
    constexpr std::size_t kPiece = std::size_t{1} << 20;
    // The 1 GiB buffer becomes 1024 pieces, while a 200000-byte text stays in one.
    for (std::size_t at = 0; at < text.size(); at += kPiece) {
      pieces.emplace_back(text.data() + at, std::min(kPiece, text.size() - at));
    }
  }
  std::vector<std::uint64_t> sums(threads, 0);
  const auto work = [&](unsigned t) {
    // Consecutive shares meet without gap or overlap: 1000 pieces over 3 threads give 0-333,
    // 333-666 and 666-1000, each end excluded.
    const std::size_t from = pieces.size() * t / threads;
    const std::size_t to = pieces.size() * (t + 1) / threads;
    for (std::size_t k = from; k < to; ++k) sums[t] += SumWords(pieces[k].first, pieces[k].second);
  };
  std::vector<std::thread> workers;
  for (unsigned t = 1; t < threads; ++t) workers.emplace_back(work, t);
  work(0);
  for (std::thread& worker : workers) worker.join();
  std::uint64_t total = 0;
  for (const std::uint64_t sum : sums) total += sum;
  // Handed back so that the caller can pass it to DoNotOptimize; an unused sum would let the
  // compiler drop the reads.
  return total;
}

void MemoryRead(benchmark::State& state, const Corpus& (*corpus)(), unsigned threads) {
  // Fetched before the loop, so that building the corpus is not timed.
  const Corpus& texts = corpus();
  for (auto _ : state) benchmark::DoNotOptimize(ReadAll(texts, threads));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * texts.bytes));
}

void Tally(benchmark::State& state, const Corpus& (*corpus)(), Kernel kernel, unsigned threads) {
  const Corpus& texts = corpus();
  for (auto _ : state) benchmark::DoNotOptimize(CountCodes(texts.texts, {threads, kernel}));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * texts.bytes));
}

// CountCodes with the yardstick kernel: each thread an equal share of the
// texts, its own marker, the tables summed at the end.
CodeCounts YardstickCounts(const std::vector<std::string>& texts, unsigned threads) {
  std::vector<CodeMarker> markers(threads);
  const auto work = [&](unsigned t) {
    for (std::size_t k = texts.size() * t / threads; k < texts.size() * (t + 1) / threads; ++k) {
      // Each text is bracketed by BeginText and EndText on the marker of its own thread; the
      // counts are read only after the workers have joined.
      markers[t].BeginText();
      ScanTextYardstick(texts[k], markers[t]);
      markers[t].EndText();
    }
  };
  std::vector<std::thread> workers;
  for (unsigned t = 1; t < threads; ++t) workers.emplace_back(work, t);
  work(0);
  for (std::thread& worker : workers) worker.join();
  CodeCounts counts(kCodeSpace, 0);
  for (CodeMarker& marker : markers) {
    for (int code = 0; code < kCodeSpace; ++code) counts[code] += marker.counts()[code];
  }
  return counts;
}

void YardstickTally(benchmark::State& state, const Corpus& (*corpus)(), unsigned threads) {
  const Corpus& texts = corpus();
  // A yardstick that counted wrong would make any ratio meaningless.
  if (YardstickCounts(texts.texts, threads) != CountCodes(texts.texts, {threads, Kernel::Scalar})) {
    // A run marked as failed is passed over by SummaryReporter, so its rate reads as 0 and
    // PrintSummary leaves the yardstick goals out.
    state.SkipWithError("the yardstick kernel counts differently from the scalar kernel");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(YardstickCounts(texts.texts, threads));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * texts.bytes));
}

// Shared by RegisterAll and PrintSummary, so that the names registered and the names looked up
// agree.
std::string ThreadsName(unsigned threads) { return "/threads:" + std::to_string(threads); }

// Registers a benchmark with its extra arguments bound. Real time is needed because the work is
// spread over threads that the benchmark's own CPU time would not include; it also adds the suffix
// that BaseName removes.
template <typename... Args>
void Register(const std::string& name, Args&&... args) {
  benchmark::RegisterBenchmark(name.c_str(), std::forward<Args>(args)...)
      ->UseRealTime()
      ->Unit(benchmark::kMillisecond);
}

// The names given here are the keys by which PrintSummary finds the rates. If one is changed here
// alone, its rate reads as 0 and the summary line is wrong, missing or replaced by the note on
// needed runs.
void RegisterAll() {
  const unsigned all = AllThreads();
  std::vector<unsigned> threadCounts{1};
  // On a single core both counts would be 1, and each name would be registered twice.
  if (all > 1) threadCounts.push_back(all);
  for (const unsigned threads : threadCounts) {
    const std::string suffix = ThreadsName(threads);
    Register("memory_read/digits" + suffix, MemoryRead, DigitTexts, threads);
    Register("memory_read/1GiB" + suffix, MemoryRead, LargeBuffer, threads);
    if (YardstickAvailable()) {
      Register("tally/digits/yardstick" + suffix, YardstickTally, DigitTexts, threads);
    }
    Register("tally/digits/auto" + suffix, Tally, DigitTexts, Kernel::Auto, threads);
    // Where this is false there is no separate AVX2 run, and the summary omits its line.
    if (KernelAvailable(Kernel::Avx512)) {
      Register("tally/digits/avx2" + suffix, Tally, DigitTexts, Kernel::Avx2, threads);
    }
    Register("tally/digits/scalar" + suffix, Tally, DigitTexts, Kernel::Scalar, threads);
    Register("tally/mixed/auto" + suffix, Tally, MixedTexts, Kernel::Auto, threads);
    Register("tally/small/auto" + suffix, Tally, SmallTexts, Kernel::Auto, threads);
  }
}

// A run's name without the "/real_time" that the library appends.
std::string BaseName(std::string name) {
  // Turns "tally/small/auto/threads:8/real_time" into "tally/small/auto/threads:8", the form that
  // Rate is asked for.
  const std::string suffix = "/real_time";
  if (name.ends_with(suffix)) name.resize(name.size() - suffix.size());
  return name;
}

// The console table as usual, and the bytes per second of every run kept for
// the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const auto rate = run.counters.find("bytes_per_second");
      // Failed runs and runs without a byte rate stay out of the summary, but the console table
      // still shows them through the base class call below.
      if (run.error_occurred || rate == run.counters.end()) continue;
      const double gigabytes = rate->second.value / 1e9;
      const std::string name = BaseName(run.run_name.str());
      // Single repetitions and the library's own median are kept apart, since either may be
      // missing: no median is computed for one repetition, and the output can be limited to
      // aggregates.
      if (run.run_type == Run::RT_Iteration) repetitions_[name].push_back(gigabytes);
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        medians_[name] = gigabytes;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // Median over the repetitions, in GB/s (10^9 bytes); 0 when the benchmark did not run.
  double Rate(const std::string& name) const {
    // The library's median comes first; the repetitions are used only when there is none.
    if (const auto median = medians_.find(name); median != medians_.end()) return median->second;
    const auto found = repetitions_.find(name);
    if (found == repetitions_.end()) return 0;
    std::vector<double> values = found->second;
    std::sort(values.begin(), values.end());
    // For an even number of values this is the upper of the middle two: of four, the third. The
    // vector cannot be empty, as an entry is created only when a value is added.
    return values[values.size() / 2];
  }

 private:
  std::map<std::string, std::vector<double>> repetitions_;
  std::map<std::string, double> medians_;
};

// The digit corpus counted as numbers of `digits` characters: GB/s, and the
// time per byte over four digits. The two tallies take turns and each keeps
// its best of five, so that a busy moment of a shared machine, which the
// medians of a few repetitions still show, falls on neither.
std::pair<double, double> LengthRatio(int digits, unsigned threads) {
  const Corpus& corpus = DigitTexts();
  double best[2] = {1e300, 1e300};
  for (int round = 0; round < 5; ++round) {
    for (int which = 0; which < 2; ++which) {
      // Slot 0 holds the default length as the base, slot 1 the length asked for.
      const CountOptions options{threads, Kernel::Auto, which == 0 ? kDefaultDigits : digits};
      const auto start = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(CountCodes(corpus.texts, options));
      best[which] =
          std::min(best[which],
                   std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
  }
  // Both tallies cover the same bytes, so the ratio of times is also the ratio of times per byte.
  // With 200 MB, 0.020 s for the base and 0.025 s for the other length, the result is 8 GB/s and
  // 1.25.
  return {static_cast<double>(corpus.bytes) / best[1] / 1e9, best[1] / best[0]};
}

// Prints one line with its verdict. A value equal to the goal meets it in both directions; atMost
// is for figures where smaller is better.
void PrintGoal(const char* what, double value, double goal, bool atMost = false) {
  const bool met = atMost ? value <= goal : value >= goal;
  std::printf("  %-58s %6.2f  (goal %s %.2f: %s)\n", what, value, atMost ? "<=" : ">=", goal,
              met ? "met" : "MISSED");
}

void PrintSummary(const SummaryReporter& reporter) {
  const std::string one = ThreadsName(1);
  const std::string all = ThreadsName(AllThreads());
  // The stricter of the two read figures: the corpus itself, or a buffer beyond the caches.
  const auto bandwidth = [&](const std::string& threads) {
    return std::max(reporter.Rate("memory_read/digits" + threads),
                    reporter.Rate("memory_read/1GiB" + threads));
  };
  const double readOne = bandwidth(one);
  const double readAll = bandwidth(all);
  const double tallyOne = reporter.Rate("tally/digits/auto" + one);
  const double tallyAll = reporter.Rate("tally/digits/auto" + all);
  const double smallAll = reporter.Rate("tally/small/auto" + all);
  // A rate of 0 means the run was filtered out or failed. Leaving here also keeps zeros out of the
  // divisions below.
  if (readOne == 0 || readAll == 0 || tallyOne == 0 || tallyAll == 0 || smallAll == 0) {
    std::printf("\nSummary needs the memory_read, tally/digits/auto and tally/small/auto runs.\n");
    return;
  }
  std::printf("\nSummary (GB/s of 10^9 bytes, median of repetitions; %u threads is every core)\n",
              AllThreads());
  std::printf("  memory read, 1 thread: %.2f   %u threads: %.2f\n", readOne, AllThreads(), readAll);
  std::printf("  tally 1000 x 200 KB, 1 thread: %.2f   %u threads: %.2f   scalar: %.2f / %.2f\n",
              tallyOne, AllThreads(), tallyAll, reporter.Rate("tally/digits/scalar" + one),
              reporter.Rate("tally/digits/scalar" + all));
  std::printf("  tally mixed: %.2f / %.2f   tally 10000 x 1 KB: %.2f / %.2f\n",
              reporter.Rate("tally/mixed/auto" + one), reporter.Rate("tally/mixed/auto" + all),
              reporter.Rate("tally/small/auto" + one), smallAll);
  const double yardstickOne = reporter.Rate("tally/digits/yardstick" + one);
  const double yardstickAll = reporter.Rate("tally/digits/yardstick" + all);
  if (const double avx2One = reporter.Rate("tally/digits/avx2" + one); avx2One != 0) {
    std::printf("  tally 1000 x 200 KB, AVX2 kernel: %.2f / %.2f\n", avx2One,
                reporter.Rate("tally/digits/avx2" + all));
  }
  // Both thread counts are needed, since each goal divides by one of them.
  if (yardstickOne != 0 && yardstickAll != 0) {
    std::printf("  tally 1000 x 200 KB, former vector kernel (yardstick): %.2f / %.2f\n",
                yardstickOne, yardstickAll);
    PrintGoal("one thread over the former kernel's (x)", tallyOne / yardstickOne, 2);
    PrintGoal("all threads over the former kernel's (x)", tallyAll / yardstickAll, 2);
  }
  for (const unsigned threads : {1u, AllThreads()}) {
    for (const int digits : {3, 5}) {
      // Measured here and now, after the registered benchmarks, so these figures appear whatever
      // lengths or names were selected, once the check above has passed.
      const auto [rate, ratio] = LengthRatio(digits, threads);
      std::printf("  tally 1000 x 200 KB as %d digits, %u thread(s): %.2f\n", digits, threads,
                  rate);
      const std::string what = std::to_string(digits) + " digits, time per byte over 4 digits, " +
                               std::to_string(threads) + " thread(s) (x)";
      PrintGoal(what.c_str(), ratio, 1.25, true);
    }
    // With one core the second pass would repeat the first.
    if (AllThreads() == 1) break;
  }
  // Tally speed as a percentage of plain reading speed: 12 GB/s against 60 GB/s is 20, which meets
  // a goal of 15.
  PrintGoal("all threads, share of memory-read bandwidth (%)", 100 * tallyAll / readAll, 15);
  PrintGoal("one thread, share of one core's read bandwidth (%)", 100 * tallyOne / readOne, 12);
  if (AllThreads() > 1) PrintGoal("all threads over one thread (x)", tallyAll / tallyOne, 1.8);
  // Time per byte is the inverse of the rate, so the large-text rate goes on top: 10 GB/s against
  // 5 GB/s for the small texts means 2 times the time per byte.
  PrintGoal("10000 x 1 KB, time per byte over 1000 x 200 KB (x)", tallyAll / smallAll, 3, true);
}

}  // namespace
}  // namespace vextora::bench

// Runs the steps in the order they depend on: Initialize takes out the library's own flags,
// leftover arguments end the program with 1, and registration must precede the run. The reporter
// lives through both the run and the summary, because the rates it collects in the first are read
// in the second.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  vextora::bench::RegisterAll();
  vextora::bench::SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  vextora::bench::PrintSummary(reporter);
  benchmark::Shutdown();
  return 0;
}
