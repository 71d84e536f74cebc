/*
 * Passes the arguments after the program name, the standard streams and whether standard error is
 * a terminal to RunCli, whose result is the exit status.
 */
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "cli/run_cli.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> args(argv + 1, argv + argc);
  return vextora::RunCli(args, std::cout, std::cerr, {::isatty(STDERR_FILENO) == 1});
}
