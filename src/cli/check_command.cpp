/*
 * Shows where the candidates of one drawn number stand in the tally of the folders' files, and
 * which files hold each. Run builds a CheckRequest; RunCheck lists the files, loads their code
 * sets and calls Check, whose CheckResult goes to CheckJson or CheckText. Paths and code sets come
 * from the same file list, because a file is known by its index in both. Failures of listing,
 * loading and writing gather in one vector, and the exit status depends on whether it is empty.
 */
#include "cli/check_command.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <iterator>

#include "analysis/draw_candidates.h"
#include "analysis/draw_standing.h"
#include "cli/folder_files.h"
#include "cli/json_output.h"
#include "cli/run_cli.h"
#include "cli/standard_output.h"
#include "cli/tally_command.h"
#include "cli/type_names.h"
#include "engine/file_code_sets.h"
#include "files/display_utf8.h"

namespace vextora {
namespace {

// One draw candidate, with whether tally would list it and its files' paths.
struct CheckedCandidate {
  // Rank and group size are those among all candidates; neither the range nor the filter changes
  // them.
  CandidateStanding standing;
  // Kept apart from passesFilter so that the text can name each reason for a candidate not being
  // listed.
  bool inRange = false;
  std::optional<bool> passesFilter;  // with a filter only
  std::vector<std::string> paths;    // in load order

  // Whether tally, with the same range and filter, would list it.
  bool listed() const { return inRange && passesFilter.value_or(true); }
};

struct CheckResult {
  std::size_t fileCount = 0;
  std::vector<CheckedCandidate> candidates;
};

// paths must be in the order sets was loaded in: file numbers from sets index it without a bounds
// check.
CheckResult Check(const CheckRequest& request, const std::vector<std::string>& paths,
                  const FileCodeSets& sets) {
  // A bound that was not given depends on the number of files. As the help has it, 30 files give
  // 30 to 100, and 120 files give 120 to 120.
  const CountRange range = ListedRange(request.lower, request.upper, sets.fileCount());
  CheckResult result{sets.fileCount(), {}};
  std::optional<NumberSet> passing;
  // Worked out once for all numbers, before the loop, since a filter may look at the counts of the
  // files.
  if (request.filter) passing = PassingNumbers(*request.filter, NumberFileCounts(sets.counts()));
  // The reference is not const, so that each standing can be moved into the result.
  for (CandidateStanding& standing :
       DrawStanding(request.type, request.digits).Stand(sets.counts(), request.draw)) {
    CheckedCandidate checked;
    checked.inRange = range.Contains(standing.files);
    if (passing) {
      // The candidate's digits, read as a number, are its place in the set: "0123" tests place
      // 123. This relies on a filter being used with the direct type alone.
      checked.passesFilter = passing->test(static_cast<std::size_t>(std::stoi(standing.candidate)));
    }
    for (const std::size_t file : sets.FilesHolding(standing.code)) {
      checked.paths.push_back(paths[file]);
    }
    // Moved last, because the range test, the filter test and the file lookup above all read
    // standing.
    checked.standing = std::move(standing);
    result.candidates.push_back(std::move(checked));
  }
  return result;
}

// Candidates outside the range or the filter are written too, marked by "listed".
std::string CheckJson(const CheckRequest& request, const CheckResult& result) {
  nlohmann::ordered_json candidates = nlohmann::ordered_json::array();
  for (const CheckedCandidate& c : result.candidates) {
    nlohmann::ordered_json paths = nlohmann::ordered_json::array();
    for (const std::string& path : c.paths) paths.push_back(JsonText(path));
    nlohmann::ordered_json candidate = {{"code", c.standing.candidate},
                                        {"files", c.standing.files},
                                        {"group_rank", c.standing.groupRank},
                                        {"group_size", c.standing.groupSize},
                                        {"listed", c.listed()}};
    // Present with a filter only. A candidate that passes it but is out of range has passes_filter
    // true and listed false.
    if (c.passesFilter) candidate["passes_filter"] = *c.passesFilter;
    candidate["paths"] = std::move(paths);
    candidates.push_back(std::move(candidate));
  }
  return JsonDocument({{"draw", request.draw},
                       {"type", TypeName(request.type)},
                       {"files", result.fileCount},
                       {"candidates", std::move(candidates)}});
}

std::string CheckText(const CheckRequest& request, const CheckResult& result) {
  std::string text = "开奖号码 " + request.draw + "（" +
                     std::string(ChineseTypeName(request.type)) + "），共 " +
                     std::to_string(result.fileCount) + " 个文件\n";
  for (const CheckedCandidate& c : result.candidates) {
    // Comparing the optional with false holds only when it contains false, so without a filter no
    // remark is added. A candidate can carry both remarks.
    text += c.standing.candidate + "  出现于 " + std::to_string(c.standing.files) + " 个文件  第 " +
            std::to_string(c.standing.groupRank) + " 组（共 " +
            std::to_string(c.standing.groupSize) + " 个号码）" +
            (c.inRange ? "" : "  不在所列范围") +
            (c.passesFilter == false ? "  未通过缩水条件" : "") + "\n";
    for (const std::string& path : c.paths) text += "    " + DisplayUtf8(path) + "\n";
  }
  return text;
}

}  // namespace

// A folder or file that fails does not stop the run: the rest is checked and written, and the
// status tells of the failure.
int RunCheck(const CheckRequest& request, std::ostream& out, CliPrompter& prompter) {
  std::vector<FileError> failures;
  const std::vector<FolderFileNames> files = ListFolderFileNames(request.folders, failures);
  const std::vector<std::string> paths = FolderFilePaths(files);
  prompter.ShowProgress("check: reading " + std::to_string(paths.size()) + " files");
  CountOptions options;
  options.digits = request.digits;
  const FileCodeSets sets = LoadFileCodeSets(files, options);
  // Appended behind the listing failures, so these are reported first.
  failures.insert(failures.end(), sets.errors().begin(), sets.errors().end());
  const CheckResult result = Check(request, paths, sets);
  prompter.EndProgress();
  for (const FileError& failure : failures) prompter.Report(failure);

  const std::string text = request.format == OutputFormat::Json ? CheckJson(request, result)
                                                                : CheckText(request, result);
  // This failure is reported here because the loop above has already run; adding it to failures
  // makes the exit status count it.
  if (const FileResult written = WriteStandardOutput(out, text)) {
    prompter.Report(*written);
    failures.push_back(*written);
  }
  return failures.empty() ? kExitSuccess : kExitFileFailure;
}

CheckCommand::CheckCommand()
    : CliCommand("check",
                 "Where the candidates of a drawn number stand in the tally of the folders' "
                 "\"*.txt\" files, and which files hold them") {}

void CheckCommand::AddOptions(CLI::App& command) {
  // Has no check of its own, since the length it must have is not known while it is read.
  command.add_option("--draw", draw_, "The drawn number, of --digits digits")
      ->required()
      ->type_name("NUMBER");
  type_.AddTo(command);
  // The draw's length is known once --digits is parsed, wherever it stands.
  digits_.AddTo(command, type_, [this](int digits) {
    // Runs from the callback that DigitsOption sets, before the type is checked. With --digits 4,
    // a draw of 123 is refused as not four digits.
    if (!IsDrawNumber(draw_, digits)) {
      throw CLI::ValidationError(
          "--draw", "\"" + draw_ + "\" is not " + std::string(DigitsWord(digits)) + " digits");
    }
  });
  // The bounds mark candidates and do not leave any out of the output.
  bounds_.AddTo(command,
                "Lowest count tally would list (default: the number of files); marks \"listed\"",
                "Highest count tally would list (default: 100, or the number of files when "
                "more)");
  format_.AddTo(command);
  filter_.AddTo(command);
  command.add_option("FOLDER", folders_, "Folders of number files")->required();
}

int CheckCommand::Run(std::ostream& out, CliPrompter& prompter) const {
  CheckRequest request;
  // Loaded before the folders are read, so a bad filter ends the command early.
  LoadedFilter loaded = LoadFilter(filter_.path(), type_.type(), prompter, digits_.digits());
  if (loaded.failureStatus) return *loaded.failureStatus;
  request.filter = std::move(loaded.filter);
  request.draw = draw_;
  request.type = type_.type();
  request.digits = digits_.digits();
  request.lower = bounds_.lower();
  request.upper = bounds_.upper();
  request.format = format_.format();
  // Keeps the folders in the order given, each without its final slashes.
  std::transform(folders_.begin(), folders_.end(), std::back_inserter(request.folders),
                 FolderArgument);
  return RunCheck(request, out, prompter);
}

}  // namespace vextora
