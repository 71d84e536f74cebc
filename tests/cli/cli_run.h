#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/run_cli.h"

namespace vextora::testing {

// What one run of the program gave back.
struct CliRun {
  int status = -1;
  std::string out;
  std::string err;
};

inline CliRun Invoke(const std::vector<std::string>& args, bool errIsTerminal = false) {
  std::ostringstream out;
  std::ostringstream err;
  CliRun run;
  run.status = RunCli(args, out, err, {errIsTerminal});
  run.out = out.str();
  run.err = err.str();
  return run;
}

}  // namespace vextora::testing
