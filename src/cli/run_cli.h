#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace vextora {

// What the program learns about its surroundings before it runs.
struct CliEnvironment {
  bool errIsTerminal = false;  // a progress line is drawn only on a terminal
};

// Exit statuses of vextora-cli.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFileFailure = 1;  // a file could not be read or written
inline constexpr int kExitUsage = 2;        // the command line was not understood

// The whole program: args are the arguments after the program name, as raw
// bytes; results go to out, messages and the code count to err.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const CliEnvironment& environment = {});

}  // namespace vextora
