/*
 * Replays past draws against the period folders and writes how they stood, as JSON or as text. Run
 * turns the parsed options into a BacktestRequest; RunBacktestCommand reads the draws, calls
 * RunBacktest and hands the one BacktestResult to BacktestJson or BacktestText. The JSON and table
 * builders just format parts of that result, while money is worked out here, from the stake, at
 * output time. Notes and failures go to the prompter before the result goes to out. Bad draws
 * lines, read failures and conflicts leave the rest of the result standing but lower the exit
 * status.
 */
#include "cli/backtest_command.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>

#include "analysis/backtest.h"
#include "analysis/draws_file.h"
#include "analysis/evidence_text.h"
#include "analysis/percent_text.h"
#include "cli/draw_line_message.h"
#include "cli/evidence_sentences.h"
#include "cli/json_output.h"
#include "cli/run_cli.h"
#include "cli/standard_output.h"
#include "cli/text_table.h"
#include "cli/type_names.h"
#include "files/display_utf8.h"

namespace vextora {
namespace {

// A figure that may be undefined: JSON's null then.
nlohmann::ordered_json OrNull(const std::optional<double>& value) {
  // Both branches name the JSON type because a double and nullptr have no common type for the
  // conditional operator.
  return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
}

// Serves the strategy and the baseline alike. The keys are the same with or without a stake:
// without one, cost, return, net, expected_net and roi are null, so a reader can count on finding
// them.
nlohmann::ordered_json StrategyJson(const StrategyFigures& strategy,
                                    const std::optional<Stake>& stake) {
  std::optional<StrategyMoney> money;
  if (stake) money = MoneyOf(strategy, *stake);
  // Takes a pointer to member, so the test for a missing stake is written once and money is
  // dereferenced only when it holds a value.
  const auto spent = [&](double StrategyMoney::*figure) {
    return money ? nlohmann::ordered_json((*money).*figure) : nlohmann::ordered_json(nullptr);
  };
  // roi cannot go through spent, which takes plain double members: it is optional itself and may
  // be null even with a stake.
  return {{"pick", strategy.pick},
          {"periods", strategy.periods},
          {"tickets", strategy.tickets},
          {"winning_tickets", strategy.winningTickets},
          {"hit_periods", strategy.hitPeriods},
          {"expected_winning_tickets", strategy.expectedWinningTickets},
          {"p_value", strategy.pValue},
          {"cost", spent(&StrategyMoney::cost)},
          {"return", spent(&StrategyMoney::returned)},
          {"net", spent(&StrategyMoney::net)},
          {"expected_net", spent(&StrategyMoney::expectedNet)},
          {"roi", money ? OrNull(money->roi) : nlohmann::ordered_json(nullptr)}};
}

// 1 a hit, 0 a miss, null no file read.
nlohmann::ordered_json SeriesJson(const std::vector<std::optional<bool>>& series) {
  // Made an array explicitly, since a default JSON value is null and an empty series would then
  // print as null instead of [].
  nlohmann::ordered_json periods = nlohmann::ordered_json::array();
  for (const std::optional<bool>& period : series) {
    // The outer test asks whether there is a value, the inner one what it is: true, nullopt, false
    // becomes [1, null, 0].
    periods.push_back(period ? nlohmann::ordered_json(*period ? 1 : 0)
                             : nlohmann::ordered_json(nullptr));
  }
  return periods;
}

// The "best" key is written for the Best kind alone; a weighted rule gives just kind and window.
nlohmann::ordered_json RuleJson(const ForecasterRule& rule) {
  nlohmann::ordered_json json = {{"kind", rule.kind == RuleKind::Best ? "best" : "weighted"}};
  if (rule.kind == RuleKind::Best) json["best"] = rule.best;
  json["window"] = rule.window;
  return json;
}

// The comparison for the backtest as a whole; each forecaster carries chance figures of its own in
// BacktestJson.
nlohmann::ordered_json ChanceJson(const BacktestResult& result) {
  return {{"observed", result.chance.observed},
          {"expected", result.chance.expected},
          {"sd", result.chance.sd},
          {"p_value", result.chance.pValue}};
}

// Keeps the rows in the result's order. The same rows feed CalibrationTable.
nlohmann::ordered_json CalibrationJson(const BacktestResult& result) {
  nlohmann::ordered_json rows = nlohmann::ordered_json::array();
  for (const CalibrationRow& row : result.calibration) {
    rows.push_back({{"files", row.files}, {"observed", row.observed}, {"expected", row.expected}});
  }
  return rows;
}

// Builds the arrays first and puts the document together at the end. Period and forecaster names
// come from outside and pass through JsonText; counts, codes and draws go in as they are.
std::string BacktestJson(const BacktestRequest& request, const BacktestResult& result) {
  nlohmann::ordered_json periods = nlohmann::ordered_json::array();
  for (const PeriodOutcome& period : result.periods) {
    nlohmann::ordered_json candidates = nlohmann::ordered_json::array();
    for (const CandidateStanding& c : period.candidates) {
      candidates.push_back({{"code", c.candidate},
                            {"files", c.files},
                            {"group_rank", c.groupRank},
                            {"group_size", c.groupSize}});
    }
    // candidates is declared anew for each period, so moving it out here saves a copy and leaves
    // nothing behind for the next turn.
    periods.push_back({{"period", JsonText(period.period)},
                       {"draw", period.draw},
                       {"files", period.files},
                       {"candidates", std::move(candidates)},
                       {"picked", period.picked},
                       {"winning", period.winning}});
  }
  nlohmann::ordered_json forecasters = nlohmann::ordered_json::array();
  for (const ForecasterRecord& f : result.forecasters) {
    // lift may be undefined and so goes through OrNull. Both the plain and the adjusted p are
    // written here, while ForecasterTable shows the adjusted one alone.
    forecasters.push_back({{"name", JsonText(f.name)},
                           {"periods", f.periods},
                           {"hits", f.hits},
                           {"rate", f.rate()},
                           {"expected", f.chance.expected},
                           {"lift", OrNull(f.chance.lift)},
                           {"p_value", f.chance.pValue},
                           {"p_adjusted", f.pAdjusted},
                           {"streak", f.streak},
                           {"longest_hit_run", f.longestHitRun},
                           {"longest_miss_run", f.longestMissRun},
                           {"series", SeriesJson(f.series)}});
  }
  nlohmann::ordered_json histogram = nlohmann::ordered_json::array();
  for (const RankCount& r : result.rankHistogram) {
    histogram.push_back({{"rank", r.rank}, {"periods", r.periods}});
  }
  nlohmann::ordered_json document = {{"type", TypeName(request.type)}};
  // ordered_json keeps insertion order, so adding the rule before the update below places it right
  // after type. Without a rule the key is absent rather than null.
  if (request.rule) document["rule"] = RuleJson(*request.rule);
  // Appends these keys behind the ones already there; assigning a new object instead would drop
  // type and rule.
  document.update(
      nlohmann::ordered_json{{"periods", std::move(periods)},
                             {"forecasters", std::move(forecasters)},
                             {"rank_histogram", std::move(histogram)},
                             {"chance", ChanceJson(result)},
                             {"calibration", CalibrationJson(result)},
                             {"strategy", StrategyJson(result.strategy, request.stake)}});
  // Uses the same stake as the strategy above, so the money figures of the two can be compared.
  if (result.baselineStrategy) {
    document["baseline_strategy"] = StrategyJson(*result.baselineStrategy, request.stake);
  }
  return JsonDocument(document);
}

// A row per draw candidate; a period's own cells only on its first row.
std::string PeriodTable(const BacktestResult& result) {
  std::vector<std::vector<std::string>> rows = {
      {"期号", "开奖号码", "文件数", "号码", "出现文件数", "组", "组内号码数"}};
  for (const PeriodOutcome& period : result.periods) {
    // Reset for each period. A period with two candidates gives one full row and one that starts
    // with three blank cells; a period with no candidates gives no row.
    bool first = true;
    for (const CandidateStanding& c : period.candidates) {
      rows.push_back({first ? DisplayUtf8(period.period) : "", first ? period.draw : "",
                      first ? std::to_string(period.files) : "", c.candidate,
                      std::to_string(c.files), std::to_string(c.groupRank),
                      std::to_string(c.groupSize)});
      first = false;
    }
  }
  return TextTable(rows);
}

// The rows stay in the order the result holds the forecasters in; nothing is sorted here.
std::string ForecasterTable(const BacktestResult& result) {
  std::vector<std::vector<std::string>> rows = {
      {"预测者", "期数", "命中", "命中率", "随机期望", "校正后 p"}};
  for (const ForecasterRecord& f : result.forecasters) {
    // The percentage is made from the two counts, hits first and periods second, not from rate(),
    // which the JSON uses.
    rows.push_back(
        {DisplayUtf8(f.name), std::to_string(f.periods), std::to_string(f.hits),
         PercentText(static_cast<std::uint64_t>(f.hits), static_cast<std::uint64_t>(f.periods)) +
             "%",
         ExpectedText(f.chance.expected), PValueText(f.pAdjusted)});
  }
  return TextTable(rows);
}

// Each row sets the number of draws seen at one file count beside the number expected by chance.
std::string CalibrationTable(const BacktestResult& result) {
  std::vector<std::vector<std::string>> rows = {{"出现文件数", "开奖号码落在此", "随机期望"}};
  for (const CalibrationRow& row : result.calibration) {
    rows.push_back(
        {std::to_string(row.files), std::to_string(row.observed), ExpectedText(row.expected)});
  }
  return TextTable(rows);
}

// Counts periods by the group their best-placed number was in, one row per group held in the
// result.
std::string HistogramTable(const BacktestResult& result) {
  std::vector<std::vector<std::string>> rows = {{"最佳号码所在组", "期数"}};
  for (const RankCount& r : result.rankHistogram) {
    rows.push_back({std::to_string(r.rank), std::to_string(r.periods)});
  }
  return TextTable(rows);
}

// Puts the evidence sentences and the calibration first, then a heading with the number of periods
// and the three detail tables. The heading counts the entries of result.periods, including periods
// whose folder had no readable file.
std::string BacktestText(const BacktestRequest& request, const BacktestResult& result) {
  // The filter's presence decides whether its path is passed on, since filterPath is a plain
  // string that is empty without a filter.
  return EvidenceSentences(request.type, result, request.stake,
                           request.filter ? std::optional(request.filterPath) : std::nullopt,
                           request.rule) +
         "\n" + CalibrationTable(result) + "\n回测（" + std::string(ChineseTypeName(request.type)) +
         "），" + std::to_string(result.periods.size()) + " 期有开奖号码\n\n" +
         PeriodTable(result) + "\n" + ForecasterTable(result) + "\n" + HistogramTable(result);
}

// Up to kNotesShownPerKind notes, then one line for the rest.
void TellSome(const std::vector<std::string>& periods, CliPrompter& prompter,
              const std::function<std::string(const std::string&)>& note,
              const std::function<std::string(std::size_t)>& more) {
  // Stops at the shorter of the list and the limit, so a short or empty list needs no case of its
  // own.
  for (std::size_t i = 0; i < periods.size() && i < kNotesShownPerKind; ++i) {
    prompter.Tell(note(periods[i]));
  }
  // With three entries beyond the limit, more is called with 3; with exactly as many as the limit,
  // no extra line is told.
  if (periods.size() > kNotesShownPerKind) prompter.Tell(more(periods.size() - kNotesShownPerKind));
}

// Each kind of note has its own limit, so a flood of one kind cannot hide another. None of the
// kinds told through TellSome changes the exit status.
void TellUnmatched(const BacktestResult& result, CliPrompter& prompter) {
  TellSome(
      result.foldersWithoutDraw, prompter,
      [](const std::string& name) { return "期 " + DisplayUtf8(name) + " 没有开奖号码，未计入"; },
      [](std::size_t more) { return "另有 " + std::to_string(more) + " 期没有开奖号码，未计入"; });
  TellSome(
      result.drawsWithoutFolder, prompter,
      [](const std::string& period) {
        return "开奖号码的期 " + DisplayUtf8(period) + " 没有文件夹，未计入";
      },
      [](std::size_t more) {
        return "另有 " + std::to_string(more) + " 期开奖号码没有文件夹，未计入";
      });
  // The result has no list of these periods, so it is gathered here from the periods with a file
  // count of 0. They still appear among the periods in the output.
  std::vector<std::string> withoutFiles;
  for (const PeriodOutcome& period : result.periods) {
    if (period.files == 0) withoutFiles.push_back(period.period);
  }
  TellSome(
      withoutFiles, prompter,
      [](const std::string& name) {
        return "期 " + DisplayUtf8(name) + " 没有可读的文件，未计入与随机的比较";
      },
      [](std::size_t more) {
        return "另有 " + std::to_string(more) + " 期没有可读的文件，未计入与随机的比较";
      });
  TellSome(
      result.periodsWithoutRecords, prompter,
      [](const std::string& name) {
        return "期 " + DisplayUtf8(name) + " 的预测者都还没有战绩，未计入规则的统计";
      },
      [](std::size_t more) {
        return "另有 " + std::to_string(more) + " 期的预测者都还没有战绩，未计入规则的统计";
      });
  // Told one by one without a limit: unlike the notes above, a conflict makes the command return a
  // failure status.
  for (const PeriodConflict& conflict : result.conflicts) {
    prompter.Tell("期 " + DisplayUtf8(conflict.period) + " 有 " +
                  std::to_string(conflict.folders.size()) +
                  " 个文件夹名称相同（编码不同），无法确定是哪一个，未计入");
  }
}

}  // namespace

int RunBacktestCommand(const BacktestRequest& request, std::ostream& out, CliPrompter& prompter) {
  // An empty optional means the draws file gave nothing to work with and ends the run. Single bad
  // lines do not: they stay in draws->errors and count when the exit status is chosen.
  const std::optional<DrawList> draws =
      ReadDrawsTelling(request.drawsPath, prompter, request.digits);
  if (!draws) return kExitFileFailure;
  prompter.ShowProgress("backtest: reading the period folders");
  // The options are filled by position, so their order here must match the struct's. The stake is
  // not among them, because it has no part in the backtest itself.
  const BacktestResult result =
      RunBacktest(request.root, draws->draws,
                  {request.type, request.pick, request.filter, request.rule, request.digits});
  // Stands before the failure test so that both paths clear the progress line. Tell would clear it
  // too, but a run with nothing to tell would leave it on the terminal beside the result.
  prompter.EndProgress();
  if (result.rootFailure) {
    // Without its period folders there is nothing to report on.
    prompter.Report(*result.rootFailure);
    return kExitFileFailure;
  }
  TellUnmatched(result, prompter);
  for (const FileError& failure : result.failures) prompter.Report(failure);

  // The text is complete before anything is written to out.
  const std::string text = request.format == OutputFormat::Json ? BacktestJson(request, result)
                                                                : BacktestText(request, result);
  // A value in written is a failure; an empty one means the text went out.
  const FileResult written = WriteStandardOutput(out, text);
  if (written) prompter.Report(*written);
  // One unreadable file still gives the full result for the others, but with kExitFileFailure, so
  // a script can tell a partial result from a whole one.
  const bool whole = draws->errors.empty() && result.failures.empty() && result.conflicts.empty();
  return whole && !written ? kExitSuccess : kExitFileFailure;
}

BacktestCommand::BacktestCommand()
    : CliCommand("backtest",
                 "For each period sub-folder of ROOT that has a draw, where the draw's candidates "
                 "stood, and how often each forecaster's file held one") {}

// The options are bound to this object's members, so it must outlive the parsing. The order of the
// calls is the order in the help.
void BacktestCommand::AddOptions(CLI::App& command) {
  command
      .add_option("--draws", drawsPath_,
                  "\"PERIOD NUMBER\" lines, or a table with period and number columns")
      ->required()
      ->type_name("FILE");
  type_.AddTo(command);
  // Gets type_ as well, because which types are allowed depends on the number of digits and is
  // checked after parsing.
  digits_.AddTo(command, type_);
  format_.AddTo(command);
  // The range refuses 0 and negative values; without the option pick_ stays 1.
  command.add_option("--pick", pick_, "Tickets: the candidates of the top R groups by file count")
      ->check(CLI::Range(1, std::numeric_limits<int>::max()))
      ->type_name("R");
  // A validator answers with an empty string to accept the text and with the message to refuse it.
  const CLI::Validator amount(
      [](std::string& text) {
        double value = 0;
        // from_chars takes no leading space or plus sign and does not depend on the locale. It
        // does read "inf" and "nan", hence the isfinite test. "12.5" passes, "12.5x" fails because
        // reading stops before the x, and "-1" fails the test against 0.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error == std::errc() && end == text.data() + text.size() && std::isfinite(value) &&
            value >= 0) {
          return std::string();
        }
        return "\"" + text + "\" is not an amount of 0 or more";
      },
      "");
  CLI::Option* price =
      command.add_option("--price", price_, "What a ticket costs")->check(amount)->type_name("A");
  CLI::Option* payout = command.add_option("--payout", payout_, "What a winning ticket pays")
                            ->check(amount)
                            ->type_name("B");
  // Each needs the other, so a price without a payout, or the reverse, is a usage error and Run
  // sees both or neither.
  price->needs(payout);
  payout->needs(price);
  filter_.AddTo(command);
  rule_.AddTo(command);
  command.add_option("ROOT", root_, "Folder of period sub-folders")->required();
}

int BacktestCommand::Run(std::ostream& out, CliPrompter& prompter) const {
  // Checked before any file is read. An empty text means the rule options fit together; otherwise
  // it is the message for the user.
  std::string misuse = rule_.Misuse();
  if (!misuse.empty()) {
    prompter.Tell(misuse);
    return kExitUsage;
  }
  BacktestRequest request;
  request.rule = rule_.rule();
  // A set failureStatus is the exit status to return at once. Type and digits go along because a
  // filter has to fit the numbers it will be used on.
  LoadedFilter loaded = LoadFilter(filter_.path(), type_.type(), prompter, digits_.digits());
  if (loaded.failureStatus) return *loaded.failureStatus;
  request.filter = std::move(loaded.filter);
  request.filterPath = filter_.path().value_or("");
  request.drawsPath = drawsPath_;
  request.type = type_.type();
  request.digits = digits_.digits();
  request.format = format_.format();
  // Removes final slashes, which BacktestRequest requires of root.
  request.root = FolderArgument(root_);
  request.pick = pick_;
  // The test also guards the two dereferences; without both amounts the stake stays empty and no
  // money is worked out.
  if (price_ && payout_) request.stake = Stake{*price_, *payout_};
  return RunBacktestCommand(request, out, prompter);
}

}  // namespace vextora
