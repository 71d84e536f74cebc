#include "cli/run_cli.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "analysis/draw_candidates.h"
#include "cli/backtest_command.h"
#include "cli/check_command.h"
#include "cli/cli_command.h"
#include "cli/cli_prompter.h"
#include "cli/consensus_command.h"
#include "cli/filter_command.h"
#include "cli/history_command.h"
#include "cli/pairs_command.h"
#include "cli/tally_command.h"

namespace vextora {

namespace {

// The commands in the order the help lists them.
std::vector<std::unique_ptr<CliCommand>> MakeCommands() {
  std::vector<std::unique_ptr<CliCommand>> commands;
  commands.push_back(std::make_unique<TallyCommand>());
  commands.push_back(std::make_unique<PairsCommand>());
  commands.push_back(std::make_unique<CheckCommand>());
  commands.push_back(std::make_unique<BacktestCommand>());
  commands.push_back(std::make_unique<ConsensusCommand>());
  commands.push_back(std::make_unique<FilterCommand>());
  commands.push_back(std::make_unique<HistoryCommand>());
  return commands;
}

// A command and the sub-command of the parser that its options were added to.
struct DeclaredCommand {
  const CliCommand* command;
  const CLI::App* parser;
};

// Every option word that some command takes ("--from", "-h"), and whether a
// value follows it. An option of another command is no misread folder: the
// parser says it is not expected there.
std::map<std::string, bool, std::less<>> OptionWords(const std::vector<DeclaredCommand>& commands) {
  std::map<std::string, bool, std::less<>> words;
  for (const DeclaredCommand& declared : commands) {
    for (const CLI::Option* option : declared.parser->get_options()) {
      const bool takesValue = option->get_expected_min() > 0;
      for (const std::string& name : option->get_lnames()) words.emplace("--" + name, takesValue);
      for (const std::string& name : option->get_snames()) words.emplace("-" + name, takesValue);
    }
  }
  return words;
}

const DeclaredCommand* FindCommand(const std::vector<DeclaredCommand>& commands,
                                   std::string_view name) {
  const auto found = std::find_if(commands.begin(), commands.end(), [&](const DeclaredCommand& c) {
    return c.command->name() == name;
  });
  return found != commands.end() ? &*found : nullptr;
}

// What the parser would get wrong or say unhelpfully: a word that names no
// command, and a folder whose name starts with "-", taken for an option.
std::optional<std::string> MisreadWord(const std::vector<std::string>& args,
                                       const std::vector<DeclaredCommand>& commands) {
  if (args.empty() || args[0].starts_with('-')) return std::nullopt;
  if (FindCommand(commands, args[0]) == nullptr) return "unknown command \"" + args[0] + "\"";
  const auto options = OptionWords(commands);
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& word = args[i];
    if (word == "--") break;
    const auto option = options.find(std::string_view(word).substr(0, word.find('=')));
    const bool known = option != options.end();
    if (known && option->second) {
      if (option->first == word) ++i;  // its value follows, perhaps a negative number
    } else if (word.starts_with('-') && word != "-" && !(known && option->first == word)) {
      return "unknown option \"" + word +
             "\"; a FOLDER whose name starts with \"-\" goes after "
             "\"--\" or is written \"./" +
             word + "\"";
    }
  }
  return std::nullopt;
}

}  // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const CliEnvironment& environment) {
  CLI::App app("Counts in how many number files each candidate occurs.", "vextora-cli");
  app.require_subcommand(1);
  const std::string footer =
      "Exit status: 0 done, 1 a file could not be read or written, 2 usage error.";
  app.footer(footer);

  const std::vector<std::unique_ptr<CliCommand>> commands = MakeCommands();
  std::vector<DeclaredCommand> declared;
  for (const std::unique_ptr<CliCommand>& command : commands) {
    CLI::App* parser = app.add_subcommand(command->name(), command->description());
    command->AddOptions(*parser);
    parser->footer(footer);
    declared.push_back({command.get(), parser});
  }

  // Usage errors quote the words typed, so they go through the prompter too.
  CliPrompter prompter(err, environment.errIsTerminal);
  if (const std::optional<std::string> reason = MisreadWord(args, declared)) {
    // A sub-command's help names the program only when given it.
    const DeclaredCommand* command = FindCommand(declared, args[0]);
    prompter.Show("vextora-cli: " + *reason);
    prompter.TellLines(command != nullptr ? command->parser->help(app.get_name()) : app.help());
    return kExitUsage;
  }
  try {
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    out << app.help();
    return kExitSuccess;
  } catch (const CLI::ParseError& error) {
    prompter.Show("vextora-cli: " + std::string(error.what()));
    prompter.TellLines(app.help());
    return kExitUsage;
  }

  // The parse has required exactly one command.
  const auto chosen = std::find_if(declared.begin(), declared.end(),
                                   [](const DeclaredCommand& c) { return c.parser->parsed(); });
  return chosen->command->Run(out, prompter);
}

}  // namespace vextora
