// What the evidence against chance adds to a backtest: evidence_share ROOT
// DRAWS. Times the whole backtest (all cores), then the evidence's own work
// alone on one thread over the same periods' code sets read beforehand, each
// best of three, and prints the share the evidence adds to the rest.
#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "analysis/backtest.h"
#include "analysis/code_classes.h"
#include "analysis/draws_file.h"
#include "analysis/evidence.h"
#include "analysis/period_chance.h"
#include "best_seconds.h"
#include "engine/file_code_sets.h"
#include "files/number_files.h"

namespace {

struct LoadedPeriod {
  vextora::FileCodeSets sets;
  int draw;
};

}  // namespace

int main(int argc, char** argv) {
  using namespace vextora;
  if (argc != 3) {
    std::cerr << "usage: evidence_share ROOT DRAWS\n";
    return 2;
  }
  const std::string root = argv[1];
  const DrawsFile drawsFile = ReadDrawsFile(argv[2]);
  if (drawsFile.error) {
    std::cerr << "cannot read " << argv[2] << "\n";
    return 1;
  }
  const std::vector<Draw>& draws = drawsFile.list.draws;
  std::vector<LoadedPeriod> periods;
  for (const Draw& draw : draws) {
    NumberFileNames list = ListNumberFileNames(root + "/" + draw.period);
    if (list.error) continue;
    periods.push_back({LoadFileCodeSets(std::vector<FolderFileNames>{std::move(list.names)}),
                       DrawValue(draw.number)});
  }
  for (const StatType type : kStatTypes) {
    const double backtest = bench::BestSeconds([&] { RunBacktest(root, draws, {type, 1}); });
    const CodeClasses classes(type);
    const double evidence = bench::BestSeconds([&] {
      std::vector<PeriodChance> chances;
      std::map<std::size_t, std::vector<std::uint32_t>> covered;  // per file, as a forecaster
      DrawCoverage coverage(classes);
      for (const LoadedPeriod& period : periods) {
        chances.push_back(MeasurePeriod(classes, period.sets.counts(), period.draw, 1));
        for (std::size_t file = 0; file < period.sets.fileCount(); ++file) {
          std::array<std::uint64_t, kCodeBitWords> codeBits{};
          period.sets.AddCodeBits(file, codeBits);
          covered[file].push_back(coverage.Count(codeBits));
        }
      }
      ChanceOf(chances);
      CalibrationOf(chances, classes.classSize());
      std::vector<TicketPick> tickets;
      for (const PeriodChance& chance : chances) tickets.push_back(chance.tickets);
      StrategyOf(tickets, classes.classSize(), 1);
      for (const auto& [file, perPeriod] : covered) ForecasterChanceOf(perPeriod, 1);
    });
    std::cout << "  type " << static_cast<int>(type) << ": backtest " << backtest
              << " s, its evidence alone " << evidence << " s, adds "
              << 100 * evidence / std::max(1e-9, backtest - evidence)
              << " % at most: timed on one thread, where the backtest spreads it over its period "
                 "workers\n";
  }
  return 0;
}
