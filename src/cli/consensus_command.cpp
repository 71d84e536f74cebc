/*
 * Weighs the coming period's files by how well their forecasters did in past periods and lists the
 * codes that result. The draws and the history folder are read first for the records, then the
 * coming files, and CountByRule joins both into scores per code. The rule's kind picks a report by
 * count or by score, which share one result shape. Only the report goes to the output stream;
 * progress, failures and the closing count go through the prompter. An unreadable draws file or
 * history root ends the run, while smaller failures let it finish with the file-failure status.
 */
#include "cli/consensus_command.h"

#include <CLI/CLI.hpp>
#include <limits>
#include <map>
#include <set>

#include "analysis/backtest.h"
#include "analysis/code_classes.h"
#include "analysis/draws_file.h"
#include "analysis/evidence_text.h"
#include "analysis/filtered_report.h"
#include "analysis/report.h"
#include "analysis/rule_consensus.h"
#include "analysis/score_report.h"
#include "cli/draw_line_message.h"
#include "cli/evidence_sentences.h"
#include "cli/folder_files.h"
#include "cli/json_output.h"
#include "cli/run_cli.h"
#include "cli/standard_output.h"
#include "cli/tally_command.h"
#include "engine/file_code_sets.h"
#include "engine/patterns.h"
#include "files/display_utf8.h"

namespace vextora {
namespace {

// The coming period's files read, by forecaster.
struct ComingFiles {
  FileCodeSets sets;
  // The values are positions in the whole run of files across the folders, not within one folder,
  // and mean nothing without the sets beside them.
  std::map<std::string, std::vector<std::size_t>> filesOf;
  std::vector<FileError> failures;
};

// Failures to list a folder are put in first, by ListFolderFileNames, and failures to load a file
// follow them.
ComingFiles ReadComingFiles(const std::vector<std::string>& folders, int digits) {
  ComingFiles coming;
  const std::vector<FolderFileNames> files = ListFolderFileNames(folders, coming.failures);
  CountOptions options;
  options.digits = digits;
  coming.sets = LoadFileCodeSets(files, options);
  // Load errors name a file by its path, so the paths are kept here to be looked up while the
  // files are numbered below.
  std::set<std::string> unread;
  for (const FileError& failure : coming.sets.errors()) {
    unread.insert(failure.path);
    coming.failures.push_back(failure);
  }
  // Runs on from folder to folder and also advances past unread files: after a folder of 3 files
  // the next folder starts at 3, and a failed file leaves a gap instead of shifting the later
  // ones.
  std::size_t index = 0;
  for (const FolderFileNames& names : files) {
    for (std::size_t file = 0; file < names.size(); ++file, ++index) {
      if (!unread.contains(names.path(file))) {
        // Files whose names give the same forecaster gather under one key, even from different
        // folders.
        coming.filesOf[ForecasterName(names.name(file))].push_back(index);
      }
    }
  }
  return coming;
}

// The report's text and its groups as JSON ({"count"} or {"score"}).
struct ConsensusReport {
  std::string text;
  int codeCount = 0;
  // Starts as an array so that a report without groups is written as [] rather than null.
  nlohmann::ordered_json groups = nlohmann::ordered_json::array();
};

// Best: a tally over the chosen forecasters' files, each forecaster once.
ConsensusReport CountReport(const ConsensusRequest& request, const RuleConsensus& consensus,
                            const CodeClasses& classes) {
  const std::vector<std::string> candidates = BuildPatterns(request.type, request.digits);
  std::vector<std::uint32_t> counts;
  // The builders match counts to candidates by position, so the scores are taken in the order of
  // candidateCodes(), not in their own order.
  for (const int code : classes.candidateCodes()) {
    counts.push_back(static_cast<std::uint32_t>(consensus.scores[static_cast<std::size_t>(code)]));
  }
  // Bounds not given are settled here from the number of forecasters counted. The same range then
  // goes to the report and to ListedGroups, so text and JSON list the same groups.
  const CountRange range = ListedRange(request.lower, request.upper, consensus.counted);
  const TallyReport report =
      request.filter
          ? BuildFilteredReport(*request.filter, candidates, counts, consensus.counted, range.lower,
                                range.upper, false)
          : BuildReport(candidates, counts, consensus.counted, range.lower, range.upper, false);
  ConsensusReport shown{report.text, report.codeCount};
  for (const CountGroup& group : ListedGroups(report, range.lower, range.upper)) {
    shown.groups.push_back({{"count", group.count}, {"codes", group.codes}});
  }
  return shown;
}

// Weighted: by score, the filter reading every file's count.
ConsensusReport ScoreReportOf(const ConsensusRequest& request, const RuleConsensus& consensus,
                              const CodeClasses& classes, const FileCodeSets& sets) {
  const std::vector<std::string> all = BuildPatterns(request.type, request.digits);
  std::optional<NumberSet> passing;
  // Unlike the count report, which hands the filter to its builder, this one drops the failing
  // numbers before the report is built.
  if (request.filter) passing = PassingNumbers(*request.filter, NumberFileCounts(sets.counts()));
  std::vector<std::string> candidates;
  std::vector<std::uint64_t> scores;
  for (std::size_t j = 0; j < all.size(); ++j) {
    if (passing && !passing->test(j)) continue;  // filters take direct numbers, in order
    // A filtered number is skipped in both vectors, which keeps each score at its candidate's
    // position.
    candidates.push_back(all[j]);
    scores.push_back(consensus.scores[static_cast<std::size_t>(classes.candidateCodes()[j])]);
  }
  // Scores are in units of one draw among all the possible draws.
  const auto unit = static_cast<std::uint64_t>(classes.drawCount());
  // Bounds are typed in whole scores but compared with scaled ones: with a unit of 10000, a bound
  // of 3 becomes 30000. A negative bound is raised to 0 first, since the cast to unsigned would
  // turn it into a huge number.
  const auto scaled = [unit](std::optional<int> bound, std::uint64_t otherwise) {
    return bound ? static_cast<std::uint64_t>(std::max(0, *bound)) * unit : otherwise;
  };
  // Without a lower bound the list starts at one unit, a score of 1; without an upper bound the
  // largest 64-bit value leaves it open.
  const ScoreReport report = BuildScoreReport(
      candidates, scores, scaled(request.lower, unit),
      scaled(request.upper, std::numeric_limits<std::uint64_t>::max()), false, request.digits);
  ConsensusReport shown{report.text, report.codeCount};
  for (const ScoreGroup& group : report.groups) {
    // Dividing by the unit undoes the scaling: 15000 with a unit of 10000 is written as 1.5.
    shown.groups.push_back(
        {{"score", static_cast<double>(group.scaledScore) / static_cast<double>(unit)},
         {"codes", group.codes}});
  }
  return shown;
}

nlohmann::ordered_json ForecastersJson(const ForecasterRule& rule, const RuleConsensus& consensus,
                                       const CodeClasses& classes) {
  nlohmann::ordered_json forecasters = nlohmann::ordered_json::array();
  for (const ConsensusForecaster& f : consensus.forecasters) {
    nlohmann::ordered_json json = {{"name", JsonText(f.name)},    {"periods", f.record.periods},
                                   {"hits", f.record.hits},       {"expected", f.record.Expected()},
                                   {"excess", f.record.Excess()}, {"streak", f.record.streak}};
    if (rule.kind == RuleKind::Weighted) {
      // Divided by the number of draws, as the group scores are, so that weights and scores in the
      // JSON share one scale.
      json["weight"] = static_cast<double>(f.weight) / classes.drawCount();
    } else {
      // Under Best the weight only tells chosen from not chosen, so it is shown as a boolean.
      json["selected"] = f.weight != 0;
    }
    forecasters.push_back(std::move(json));
  }
  return forecasters;
}

std::string ForecasterLine(const ForecasterRule& rule, const ConsensusForecaster& f, int digits) {
  std::string line = "预测者 " + DisplayUtf8(f.name) + "：";
  // A forecaster without any past period still gets a line, with the weight or choice at its end
  // but no figures.
  if (f.record.periods == 0) {
    line += "没有战绩";
  } else {
    line += "近 " + std::to_string(f.record.periods) + " 期命中 " + std::to_string(f.record.hits) +
            " 次，随机期望 " + ExpectedText(f.record.Expected()) + "，超出 " +
            SignedScoreText(f.record.ScaledExcess(), digits) + "，连续 " +
            std::to_string(f.record.streak);
  }
  // The weight goes in still scaled, together with digits, because ScoreText places the decimal
  // point itself.
  if (rule.kind == RuleKind::Weighted) return line + "，权重 " + ScoreText(f.weight, digits);
  return line + (f.weight != 0 ? "，选中" : "，未选中");
}

}  // namespace

int RunConsensusCommand(const ConsensusRequest& request, std::ostream& out, CliPrompter& prompter) {
  const std::optional<DrawList> draws =
      ReadDrawsTelling(request.drawsPath, prompter, request.digits);
  // ReadDrawsTelling has already told the reason.
  if (!draws) return kExitFileFailure;
  // Stays true only while nothing was left out. Lines that gave no draw do not stop the run, but
  // they change its exit status.
  bool whole = draws->errors.empty();
  prompter.ShowProgress("consensus: reading the history's periods");
  // Of the backtest's result only the records at its end, its failures and its conflicts are used
  // here.
  const BacktestResult history =
      RunBacktest(request.historyRoot, draws->draws,
                  {request.type, 1, std::nullopt, request.rule, request.digits});
  prompter.EndProgress();
  if (history.rootFailure) {
    prompter.Report(*history.rootFailure);
    return kExitFileFailure;
  }
  for (const FileError& failure : history.failures) prompter.Report(failure);
  whole = whole && history.failures.empty() && history.conflicts.empty();

  const ComingFiles coming = ReadComingFiles(request.folders, request.digits);
  for (const FileError& failure : coming.failures) prompter.Report(failure);
  whole = whole && coming.failures.empty();
  const CodeClasses classes(request.type, request.digits);
  // The sets and filesOf must come from the same ReadComingFiles call, because filesOf refers to
  // files by position.
  const RuleConsensus consensus =
      CountByRule(request.rule, classes, history.recordsAtEnd, coming.sets, coming.filesOf);
  const ConsensusReport report = request.rule.kind == RuleKind::Best
                                     ? CountReport(request, consensus, classes)
                                     : ScoreReportOf(request, consensus, classes, coming.sets);

  std::string result = report.text;
  if (request.format == OutputFormat::Json) {
    result = JsonDocument({{"forecasters", ForecastersJson(request.rule, consensus, classes)},
                           {"groups", report.groups}});
  } else {
    // The JSON carries the forecasters itself. For text they are told on the prompter, so that
    // standard output holds nothing but the tally.
    prompter.Tell(RuleText(request.rule) + "，" + std::to_string(consensus.counted) +
                  " 位预测者的文件计入：");
    for (const ConsensusForecaster& f : consensus.forecasters) {
      prompter.Tell(ForecasterLine(request.rule, f, request.digits));
    }
  }
  // A FileResult with a value is a failed write. The code count is still told after it, and the
  // status below turns to failure.
  const FileResult written = WriteStandardOutput(out, result);
  if (written) prompter.Report(*written);
  prompter.Tell("码数: " + std::to_string(report.codeCount));
  return whole && !written ? kExitSuccess : kExitFileFailure;
}

ConsensusCommand::ConsensusCommand()
    : CliCommand("consensus",
                 "The coming period's tally of the folders' files, counting only the forecasters "
                 "with the best records in the history's periods, or weighting each by theirs") {}

// The parse writes straight into the members bound here, so the command object has to outlive it.
void ConsensusCommand::AddOptions(CLI::App& command) {
  command.add_option("--history", historyRoot_, "Folder of past period sub-folders")
      ->required()
      ->type_name("ROOT");
  command.add_option("--draws", drawsPath_, "The history's draws")->required()->type_name("FILE");
  rule_.AddTo(command);
  type_.AddTo(command);
  // Takes type_ as well, so that a type which does not exist at the chosen length is refused as a
  // usage error.
  digits_.AddTo(command, type_);
  bounds_.AddTo(command,
                "Lowest count (--best; default: the number of chosen forecasters) or score "
                "(--weighted; default 1) listed",
                "Highest count or score listed");
  filter_.AddTo(command);
  format_.AddTo(command);
  command.add_option("FOLDER", folders_, "Folders of the coming period's number files")->required();
}

int ConsensusCommand::Run(std::ostream& out, CliPrompter& prompter) const {
  std::string misuse = rule_.Misuse();
  // A missing rule is looked for only when Misuse() found nothing, so one message is told. It also
  // guarantees the rule that is dereferenced further down.
  if (misuse.empty() && !rule_.rule())
    misuse = "consensus 需要 --best K 或 --weighted，及 --window N";
  if (!misuse.empty()) {
    prompter.Tell(misuse);
    return kExitUsage;
  }
  // Loaded before the history or any number file is read, so a bad filter ends the command early
  // with its own status.
  LoadedFilter loaded = LoadFilter(filter_.path(), type_.type(), prompter, digits_.digits());
  if (loaded.failureStatus) return *loaded.failureStatus;
  ConsensusRequest request;
  // Folders lose their trailing slashes here because file paths are formed as folder, slash, name.
  request.historyRoot = FolderArgument(historyRoot_);
  request.drawsPath = drawsPath_;
  request.rule = *rule_.rule();
  request.type = type_.type();
  request.digits = digits_.digits();
  request.lower = bounds_.lower();
  request.upper = bounds_.upper();
  request.filter = std::move(loaded.filter);
  request.format = format_.format();
  for (const std::string& folder : folders_) request.folders.push_back(FolderArgument(folder));
  return RunConsensusCommand(request, out, prompter);
}

}  // namespace vextora
