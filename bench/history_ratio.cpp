// The draw history against reading its draws file: history_ratio DRAWS.
// Times reading and parsing DRAWS alone, then `vextora-cli history` on it per
// event (the whole command, output included), each best of three in this one
// run, and prints their ratio.
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "analysis/draws_file.h"
#include "best_seconds.h"
#include "cli/event_names.h"
#include "cli/run_cli.h"

int main(int argc, char** argv) {
  using namespace vextora;
  if (argc != 2) {
    std::cerr << "usage: history_ratio DRAWS\n";
    return 2;
  }
  const std::string path = argv[1];
  std::size_t draws = 0;
  const double parse = bench::BestSeconds([&] { draws = ReadDrawsFile(path).list.draws.size(); });
  std::printf("  %zu draws; reading and parsing: %.3f s\n", draws, parse);
  for (const HistoryEvent event : kHistoryEvents) {
    int status = 0;
    const double history = bench::BestSeconds([&] {
      std::ostringstream out;
      std::ostringstream err;
      status = RunCli({"history", "--draws", path, "--event", std::string(EventName(event)),
                       "--format", "json"},
                      out, err);
    });
    std::printf("  history --event %-8s %.3f s  ratio: %.2f x (goal <= 2)%s\n",
                std::string(EventName(event)).c_str(), history, history / parse,
                status == kExitSuccess ? "" : "  (the command failed)");
  }
}
