// The in-memory yardstick of scripts/bench.sh: the files of a folder read into
// memory first, then one block-mode Hyperscan database of the 10000 literals
// 0000-9999 scans each text once, on THREADS threads, each literal reported
// once per text as the tally counts it. Prints the best wall-clock seconds of
// three scans, the reading and the compiling left out.
// Usage: hyperscan_scan FOLDER [THREADS]
#include <hs.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr unsigned kLiterals = 10000;

// Walks sub-folders too and takes regular files only. Binary mode keeps the bytes as they are on
// disk.
std::vector<std::string> ReadFolder(const std::filesystem::path& folder) {
  std::vector<std::string> texts;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    texts.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return texts;
}

hs_database_t* CompileLiterals() {
  std::vector<std::string> literals;
  for (unsigned n = 0; n < kLiterals; ++n) {
    // Four digits and the terminating zero; n stops at 9999, so this is enough.
    char digits[5];
    std::snprintf(digits, sizeof digits, "%04u", n);
    literals.emplace_back(digits);
  }
  // The pointers are taken only once literals has stopped growing, since a reallocation could move
  // the characters they point to. Each id equals the literal's number, which CountMatch uses as an
  // index.
  std::vector<const char*> expressions;
  std::vector<std::size_t> lengths;
  std::vector<unsigned> ids;
  for (unsigned n = 0; n < kLiterals; ++n) {
    expressions.push_back(literals[n].c_str());
    lengths.push_back(literals[n].size());
    ids.push_back(n);
  }
  // Without this flag a literal occurring five times in a text would be reported up to five times;
  // with it, once per hs_scan call, thus once per text.
  const std::vector<unsigned> flags(kLiterals, HS_FLAG_SINGLEMATCH);
  hs_database_t* database = nullptr;
  hs_compile_error_t* error = nullptr;
  if (hs_compile_lit_multi(expressions.data(), flags.data(), ids.data(), lengths.data(), kLiterals,
                           HS_MODE_BLOCK, nullptr, &database, &error) != HS_SUCCESS) {
    std::fprintf(stderr, "hyperscan_scan: compiling the literals failed: %s\n", error->message);
    hs_free_compile_error(error);
    return nullptr;
  }
  return database;
}

// Called by Hyperscan for each reported match, with the counts pointer that ScanAll hands to
// hs_scan. Returning 0 lets the scan go on; another value would end it.
int CountMatch(unsigned id, unsigned long long, unsigned long long, unsigned, void* counts) {
  ++static_cast<std::uint32_t*>(counts)[id];
  return 0;
}

// Per literal, the texts holding it, summed over the threads.
std::vector<std::uint32_t> ScanAll(const std::vector<std::string>& texts,
                                   const hs_database_t* database, hs_scratch_t* prototype,
                                   unsigned threads) {
  std::atomic<std::size_t> next{0};
  // One table per thread, so CountMatch can increment without locks or atomics.
  std::vector<std::vector<std::uint32_t>> counts(threads, std::vector<std::uint32_t>(kLiterals));
  const auto work = [&](unsigned t) {
    // A scratch must not be used by two scans at once, so each worker clones the prototype and
    // frees its own copy.
    hs_scratch_t* scratch = nullptr;
    if (hs_clone_scratch(prototype, &scratch) != HS_SUCCESS) std::abort();
    // Workers draw the next unscanned text from the shared counter, so long and short texts
    // balance themselves. Each worker stops at its first index past the end.
    for (std::size_t k; (k = next.fetch_add(1)) < texts.size();) {
      const std::string& text = texts[k];
      hs_scan(database, text.data(), static_cast<unsigned>(text.size()), 0, scratch, CountMatch,
              counts[t].data());
    }
    hs_free_scratch(scratch);
  };
  std::vector<std::thread> workers;
  // The calling thread does the work of slot 0, so only threads - 1 are started.
  for (unsigned t = 1; t < threads; ++t) workers.emplace_back(work, t);
  work(0);
  for (std::thread& worker : workers) worker.join();
  // Added up only after the joins, when no worker writes to its table any more.
  for (unsigned t = 1; t < threads; ++t) {
    for (unsigned n = 0; n < kLiterals; ++n) counts[0][n] += counts[t][n];
  }
  return counts[0];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: hyperscan_scan FOLDER [THREADS]\n");
    return 2;
  }
  // Defaults to 2 threads without the argument. Text that is not a number parses as 0 and is
  // raised to 1, because ScanAll needs slot 0 to exist.
  const unsigned threads =
      std::max(1u, argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : 2u);
  const std::vector<std::string> texts = ReadFolder(argv[1]);
  hs_database_t* database = CompileLiterals();
  if (database == nullptr) return 1;
  // Serves as the prototype for the workers' clones, so it is freed only after the last scan.
  hs_scratch_t* scratch = nullptr;
  if (hs_alloc_scratch(database, &scratch) != HS_SUCCESS) return 1;

  double best = 0;
  std::uint64_t found = 0;
  for (int run = 0; run < 3; ++run) {
    const auto start = std::chrono::steady_clock::now();
    const std::vector<std::uint32_t> counts = ScanAll(texts, database, scratch, threads);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    if (run == 0 || took.count() < best) best = took.count();
    // Reset in each run, so the total describes one scan and not the sum of three.
    found = 0;
    for (const std::uint32_t count : counts) found += count;
  }
  hs_free_scratch(scratch);
  hs_free_database(database);
  // The total goes to stderr, so that a scan that found nothing shows.
  std::fprintf(stderr, "hyperscan_scan: %zu texts, %llu literal-text pairs\n", texts.size(),
               static_cast<unsigned long long>(found));
  // Standard output carries just the seconds; messages and totals go to stderr.
  std::printf("%.3f\n", best);
  return 0;
}
