#pragma once

#include <ostream>
#include <string>
#include <utility>

#include "cli/cli_prompter.h"

namespace CLI {
class App;
}

namespace vextora {

// One command of vextora-cli. It declares its own options on the sub-command
// made for it, keeps the values they are given, and runs on them once the
// whole command line has been parsed.
class CliCommand {
 public:
  virtual ~CliCommand() = default;
  // The parser writes into the object's members, so it stays where it is.
  CliCommand(const CliCommand&) = delete;
  CliCommand& operator=(const CliCommand&) = delete;

  const std::string& name() const { return name_; }
  const std::string& description() const { return description_; }

  // Declares the options and arguments on command, bound to this object, in
  // the order the help lists them.
  virtual void AddOptions(CLI::App& command) = 0;

  // Does the work on what was parsed. Returns the exit status.
  virtual int Run(std::ostream& out, CliPrompter& prompter) const = 0;

 protected:
  CliCommand(std::string name, std::string description)
      : name_(std::move(name)), description_(std::move(description)) {}

 private:
  std::string name_;
  std::string description_;
};

}  // namespace vextora
