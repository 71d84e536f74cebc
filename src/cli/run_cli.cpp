#include "cli/run_cli.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <optional>
#include <set>
#include <string_view>

#include "cli/backtest_command.h"
#include "cli/check_command.h"
#include "cli/cli_prompter.h"
#include "cli/pairs_command.h"
#include "cli/report_formats.h"
#include "cli/tally_command.h"
#include "cli/type_names.h"
#include "files/final_slashes.h"
#include "stats/draw_candidates.h"

namespace vextora {

namespace {

// The position of text among names, or names.size() when it is none of them.
template <std::size_t N>
std::size_t IndexOfName(const std::array<std::string_view, N>& names, std::string_view text) {
  return static_cast<std::size_t>(std::find(names.begin(), names.end(), text) - names.begin());
}

// Takes exactly one of names, and says which ones when given another.
template <std::size_t N>
CLI::Validator OneOf(const std::array<std::string_view, N>& names) {
  return CLI::Validator(
      [&names](std::string& text) {
        if (IndexOfName(names, text) < N) return std::string();
        std::string reason = "\"" + text + "\" is not one of ";
        for (std::size_t i = 0; i < N; ++i) reason.append(i == 0 ? "" : ", ").append(names[i]);
        return reason;
      },
      "");
}

// A count bound: an optional sign and decimal digits, nothing else, within int.
std::optional<int> ParseWholeNumber(const std::string& text) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  if (begin != end && *begin == '+' && ++begin != end && *begin == '-') return std::nullopt;
  int value = 0;
  const auto [stop, error] = std::from_chars(begin, end, value);
  if (begin == end || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

const CLI::Validator kWholeNumber(
    [](std::string& text) {
      return ParseWholeNumber(text)
                 ? std::string()
                 : "\"" + text + "\" is not a whole number from -2147483648 to 2147483647";
    },
    "");

const CLI::Validator kDrawNumber(
    [](std::string& text) {
      return IsDrawNumber(text) ? std::string() : "\"" + text + "\" is not four digits";
    },
    "");

// The "/" at the end are dropped, so paths come out as folder + "/" + name; the
// root stays "/".
std::string FolderArgument(std::string folder) { return WithoutFinalSlashes(folder); }

// The option texts as typed, converted once the parse has succeeded.
struct ParsedArgs {
  std::string type = "direct";
  std::string format = "text";
  std::string from;
  std::string to;
  bool headers = false;
  std::string output;
  std::vector<std::string> folders;
  std::string folder;
  std::string draw;
  std::string draws;
};

void AddType(CLI::App& command, ParsedArgs& parsed) {
  command
      .add_option("--type", parsed.type,
                  "Statistic type: direct (直码, default), three (三定), two (二定)")
      ->check(OneOf(kTypeNames))
      ->type_name("direct|three|two");
}

void AddTypeAndRange(CLI::App& command, ParsedArgs& parsed, const std::string& fromHelp,
                     const std::string& toHelp) {
  AddType(command, parsed);
  command.add_option("--from", parsed.from, fromHelp)->check(kWholeNumber)->type_name("N");
  command.add_option("--to", parsed.to, toHelp)->check(kWholeNumber)->type_name("N");
}

TallyCommand MakeTally(const CLI::App& command, const ParsedArgs& parsed) {
  TallyCommand tally;
  tally.typeIndex = static_cast<int>(IndexOfName(kTypeNames, parsed.type));
  if (command.count("--from") > 0) tally.lower = ParseWholeNumber(parsed.from);
  if (command.count("--to") > 0) tally.upper = ParseWholeNumber(parsed.to);
  tally.showHeaders = parsed.headers;
  tally.format = static_cast<ReportFormat>(IndexOfName(kReportFormatNames, parsed.format));
  // "-" is standard output, as for the tools it is used with.
  if (command.count("--output") > 0 && parsed.output != "-") tally.outputPath = parsed.output;
  std::transform(parsed.folders.begin(), parsed.folders.end(), std::back_inserter(tally.folders),
                 FolderArgument);
  return tally;
}

PairsCommand MakePairs(const CLI::App& command, const ParsedArgs& parsed) {
  PairsCommand pairs;
  pairs.typeIndex = static_cast<int>(IndexOfName(kTypeNames, parsed.type));
  if (command.count("--from") > 0) pairs.range.lower = *ParseWholeNumber(parsed.from);
  if (command.count("--to") > 0) pairs.range.upper = *ParseWholeNumber(parsed.to);
  pairs.folder = FolderArgument(parsed.folder);
  return pairs;
}

CheckCommand MakeCheck(const CLI::App& command, const ParsedArgs& parsed) {
  CheckCommand check;
  check.draw = parsed.draw;
  check.typeIndex = static_cast<int>(IndexOfName(kTypeNames, parsed.type));
  if (command.count("--from") > 0) check.lower = ParseWholeNumber(parsed.from);
  if (command.count("--to") > 0) check.upper = ParseWholeNumber(parsed.to);
  check.format = static_cast<OutputFormat>(IndexOfName(kOutputFormatNames, parsed.format));
  std::transform(parsed.folders.begin(), parsed.folders.end(), std::back_inserter(check.folders),
                 FolderArgument);
  return check;
}

BacktestCommand MakeBacktest(const ParsedArgs& parsed) {
  BacktestCommand backtest;
  backtest.drawsPath = parsed.draws;
  backtest.typeIndex = static_cast<int>(IndexOfName(kTypeNames, parsed.type));
  backtest.format = static_cast<OutputFormat>(IndexOfName(kOutputFormatNames, parsed.format));
  backtest.root = FolderArgument(parsed.folder);
  return backtest;
}

void AddFormat(CLI::App& command, ParsedArgs& parsed) {
  command.add_option("--format", parsed.format, "Result as text (default) or json")
      ->check(OneOf(kOutputFormatNames))
      ->type_name("text|json");
}

const std::set<std::string> kCommands = {"tally", "pairs", "check", "backtest"};
const std::set<std::string> kValueOptions = {"--type", "--from",   "--to",   "--output",
                                             "--draw", "--format", "--draws"};
const std::set<std::string> kFlags = {"--headers", "-h", "--help"};

// What the parser would get wrong or say unhelpfully: a word that names no
// command, and a folder whose name starts with "-", taken for an option.
std::optional<std::string> MisreadWord(const std::vector<std::string>& args) {
  if (args.empty() || args[0].starts_with('-')) return std::nullopt;
  if (!kCommands.contains(args[0])) return "unknown command \"" + args[0] + "\"";
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& word = args[i];
    if (word == "--") break;
    const std::string name = word.substr(0, word.find('='));
    if (kValueOptions.contains(name)) {
      if (name == word) ++i;  // its value follows, perhaps a negative number
    } else if (word.starts_with('-') && word != "-" && !kFlags.contains(word)) {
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
  ParsedArgs parsed;

  CLI::App* tally = app.add_subcommand("tally",
                                       "Tally the \"*.txt\" files of the folders; the result goes "
                                       "to standard output, the code count to standard error");
  AddTypeAndRange(*tally, parsed, "Lowest occurrence count listed (default: the number of files)",
                  "Highest occurrence count listed (default: 100, or the number of files when "
                  "more)");
  tally->add_flag("--headers", parsed.headers, "Put a header line over each count's group");
  tally
      ->add_option("--format", parsed.format,
                   "Result format: text (the window's bytes, default), csv (code,files rows), "
                   "json (the groups and the range)")
      ->check(OneOf(kReportFormatNames))
      ->type_name("text|csv|json");
  tally
      ->add_option("--output", parsed.output,
                   "Write the result to FILE instead of stdout (\"-\": stdout)")
      ->type_name("FILE");
  tally->add_option("FOLDER", parsed.folders, "Folders of number files")->required();

  CLI::App* pairs = app.add_subcommand("pairs",
                                       "For every pair of sub-folders of FOLDER, write the pair's "
                                       "result file into it and print its path");
  AddTypeAndRange(*pairs, parsed, "Lowest occurrence count listed (default: 0)",
                  "Highest occurrence count listed (default: 100)");
  pairs->add_option("FOLDER", parsed.folder, "Folder whose sub-folders are paired")->required();

  CLI::App* check = app.add_subcommand(
      "check",
      "Where the candidates of a drawn number stand in the tally of the folders' \"*.txt\" "
      "files, and which files hold them");
  check->add_option("--draw", parsed.draw, "The drawn number, four digits")
      ->required()
      ->check(kDrawNumber)
      ->type_name("NUMBER");
  AddTypeAndRange(*check, parsed,
                  "Lowest count tally would list (default: the number of files); marks "
                  "\"listed\"",
                  "Highest count tally would list (default: 100, or the number of files when "
                  "more)");
  AddFormat(*check, parsed);
  check->add_option("FOLDER", parsed.folders, "Folders of number files")->required();

  CLI::App* backtest = app.add_subcommand(
      "backtest",
      "For each period sub-folder of ROOT that has a draw, where the draw's candidates stood, "
      "and how often each forecaster's file held one");
  backtest->add_option("--draws", parsed.draws, "\"PERIOD NUMBER\" lines, one per period")
      ->required()
      ->type_name("FILE");
  AddType(*backtest, parsed);
  AddFormat(*backtest, parsed);
  backtest->add_option("ROOT", parsed.folder, "Folder of period sub-folders")->required();

  const std::map<std::string, const CLI::App*> commands = {
      {"tally", tally}, {"pairs", pairs}, {"check", check}, {"backtest", backtest}};
  for (CLI::App* command : {&app, tally, pairs, check, backtest}) {
    command->footer("Exit status: 0 done, 1 a file could not be read or written, 2 usage error.");
  }

  // Usage errors quote the words typed, so they go through the prompter too.
  CliPrompter prompter(err, environment.errIsTerminal);
  if (const std::optional<std::string> reason = MisreadWord(args)) {
    // A sub-command's help names the program only when given it.
    const auto named = commands.find(args[0]);
    const CLI::App* command = named != commands.end() ? named->second : nullptr;
    prompter.Show("vextora-cli: " + *reason);
    prompter.TellLines(command != nullptr ? command->help(app.get_name()) : app.help());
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

  if (tally->parsed()) return RunTally(MakeTally(*tally, parsed), out, prompter);
  if (check->parsed()) return RunCheck(MakeCheck(*check, parsed), out, prompter);
  if (backtest->parsed()) return RunBacktestCommand(MakeBacktest(parsed), out, prompter);
  return RunPairs(MakePairs(*pairs, parsed), out, prompter);
}

}  // namespace vextora
