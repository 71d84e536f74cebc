/*
 * Works out how often and how recently each value of an event came up in past draws and writes
 * that as text, CSV or JSON. RunHistoryCommand checks the event against the number length, reads
 * the draws, selects the window, computes the figures and passes everything to one of the writers
 * in a HistoryResult. The event's values and their figures are parallel lists, so an index into
 * one is good for the other. HistoryCommand only turns the command line into the request.
 */
#include "cli/history_command.h"

#include <CLI/CLI.hpp>
#include <limits>

#include "analysis/evidence_text.h"
#include "analysis/history_figures.h"
#include "analysis/history_text.h"
#include "cli/command_options.h"
#include "cli/draw_line_message.h"
#include "cli/event_names.h"
#include "cli/json_output.h"
#include "cli/run_cli.h"
#include "cli/standard_output.h"
#include "cli/text_table.h"
#include "files/display_utf8.h"

namespace vextora {
namespace {

// Said under every text result: the figures are no forecast.
constexpr const char* kPastOnly = "这些数字只描述过去：对公平的开奖，它们对下一期毫无预示。";

// Told as a note before the result; the run goes on with the window selected by name order.
constexpr const char* kDigitNamesOfDifferentLengths =
    "注意：期号都是数字但位数不同，按名称排序（\"999\" 排在 \"1000\" 之后），不是按数值";

std::string HeatTitle(Heat heat) {
  return heat == Heat::Hot ? "热" : heat == Heat::Cold ? "冷" : "温";
}

// Holds references only, so what it points to must outlive it. RunHistoryCommand keeps the window,
// values and figures as locals until the text is built.
struct HistoryResult {
  const HistoryRequest& request;
  const HistoryWindow& window;
  const EventValues& values;
  const std::vector<ValueFigures>& figures;
};

// Gives the value's number where it has one and falls back to its text.
nlohmann::ordered_json JsonValue(const EventValue& value) {
  return value.number ? nlohmann::ordered_json(*value.number) : nlohmann::ordered_json(value.text);
}

// A figure that is not defined becomes null instead of being left out, so each row has the same
// keys.
template <typename T>
nlohmann::ordered_json OrNull(const std::optional<T>& figure) {
  return figure ? nlohmann::ordered_json(*figure) : nlohmann::ordered_json(nullptr);
}

// Rows keep the order of the event's values; only the text form sorts them. The first and last
// periods are read unchecked, so the window must hold at least one draw, which is why
// RunHistoryCommand returns on a selection fault first.
std::string HistoryJson(const HistoryResult& result) {
  nlohmann::ordered_json rows = nlohmann::ordered_json::array();
  for (std::size_t i = 0; i < result.figures.size(); ++i) {
    const ValueFigures& f = result.figures[i];
    rows.push_back({{"value", JsonValue(result.values.values()[i])},
                    {"count", f.count},
                    {"current_gap", f.currentGap},
                    {"last_gap", OrNull(f.lastGap)},
                    {"max_gap", f.maxGap},
                    {"mean_gap", f.meanGap},
                    {"due", OrNull(f.due)},
                    {"expected", f.expected},
                    {"class", HeatName(f.heat)}});
  }
  return JsonDocument({{"event", EventName(result.request.event)},
                       {"draws", result.window.numbers.size()},
                       {"first", JsonText(result.window.periods.front())},
                       {"last", JsonText(result.window.periods.back())},
                       {"values", std::move(rows)}});
}

// The figures of a row as text, one function per figure (history_text.h),
// so that every front end shows the same; "" for a figure that is not defined.
std::vector<std::string> FigureCells(const ValueFigures& f) {
  // The order here is the column order of both the CSV header and the text table's heading; a
  // figure added or moved must change in all three places.
  return {std::to_string(f.count),
          std::to_string(f.currentGap),
          f.lastGap ? std::to_string(*f.lastGap) : "",
          std::to_string(f.maxGap),
          MeanGapText(f.meanGap),
          f.due ? DueText(*f.due) : "",
          ExpectedText(f.expected)};
}

// Values, codes and names hold no comma, quote or line end: no cell needs quoting.
std::string HistoryCsv(const HistoryResult& result) {
  // Nine columns: the value, the seven cells of FigureCells, then the class. An undefined figure
  // leaves its field empty, so the commas still line up.
  std::string csv = "value,count,current_gap,last_gap,max_gap,mean_gap,due,expected,class\r\n";
  for (std::size_t i = 0; i < result.figures.size(); ++i) {
    csv += result.values.values()[i].text;
    for (const std::string& cell : FigureCells(result.figures[i])) csv += "," + cell;
    csv += "," + std::string(HeatName(result.figures[i].heat)) + "\r\n";
  }
  return csv;
}

// Builds a title with the window's first and last period, the note that the figures are about the
// past, and the table. Like HistoryJson, it needs a window that is not empty.
std::string HistoryText(const HistoryResult& result) {
  const HistoryWindow& window = result.window;
  std::vector<std::vector<std::string>> rows = {
      {std::string(ChineseEventName(result.request.event)), "出现次数", "当前遗漏", "上次遗漏",
       "最大遗漏", "平均遗漏", "当前/平均", "随机期望", "冷热"}};
  // HottestFirst gives indices, not rows, so the value's text and its figures are both looked up
  // with the same i.
  for (const std::size_t i : HottestFirst(result.figures)) {
    std::vector<std::string> row = {result.values.values()[i].text};
    for (std::string& cell : FigureCells(result.figures[i])) {
      // An undefined figure shows as "-" here, where the CSV leaves it empty.
      row.push_back(cell.empty() ? "-" : std::move(cell));
    }
    row.push_back(HeatTitle(result.figures[i].heat));
    rows.push_back(std::move(row));
  }
  return "遗漏与冷热（" + std::string(ChineseEventName(result.request.event)) + "）：期 " +
         DisplayUtf8(window.periods.front()) + " 至 " + DisplayUtf8(window.periods.back()) +
         "，共 " + std::to_string(window.numbers.size()) + " 期\n" + kPastOnly + "\n\n" +
         TextTable(rows);
}

// The first case reads choice.asOf without checking it, so AsOfNotInDraws must come only with a
// period given. The other message depends on whether --as-of narrowed the window or the file
// itself had no draws.
std::string WindowFaultMessage(WindowFault fault, const WindowChoice& choice) {
  if (fault == WindowFault::AsOfNotInDraws) {
    return "--as-of 的期号 " + DisplayUtf8(*choice.asOf) + " 不在开奖号码文件中";
  }
  return choice.asOf ? "期 " + DisplayUtf8(*choice.asOf) + " 之前没有开奖号码"
                     : "开奖号码文件中没有开奖号码";
}

}  // namespace

int RunHistoryCommand(const HistoryRequest& request, std::ostream& out, CliPrompter& prompter) {
  // Checked before the draws are read, so an event that the number length lacks is a usage error
  // even when the file could not be opened.
  const std::vector<HistoryEvent> events = HistoryEventsOf(request.digits);
  if (std::ranges::find(events, request.event) == events.end()) {
    prompter.Show("vextora-cli: " + std::to_string(request.digits) + " 位号码没有“" +
                  std::string(ChineseEventName(request.event)) + "”（--event " +
                  std::string(EventName(request.event)) + "）");
    return kExitUsage;
  }
  const std::optional<DrawList> draws =
      ReadDrawsTelling(request.drawsPath, prompter, request.digits);
  if (!draws) return kExitFileFailure;
  const WindowSelection selection = SelectWindow(draws->draws, request.window);
  if (selection.digitNamesOfDifferentLengths) prompter.Tell(kDigitNamesOfDifferentLengths);
  if (selection.fault) {
    prompter.Show("vextora-cli: " + WindowFaultMessage(*selection.fault, request.window));
    return kExitUsage;
  }
  // HistoryFigures gives one entry per value in the order of values.values(); the writers rely on
  // that when they index both lists with one i.
  const EventValues values(request.event, request.digits);
  const std::vector<ValueFigures> figures = HistoryFigures(values, selection.window.numbers);
  const HistoryResult result{request, selection.window, values, figures};
  const std::string text = request.format == ReportFormat::Json  ? HistoryJson(result)
                           : request.format == ReportFormat::Csv ? HistoryCsv(result)
                                                                 : HistoryText(result);
  const FileResult written = WriteStandardOutput(out, text);
  if (written) prompter.Report(*written);
  // Bad draws lines leave the result written but still turn the exit status into a failure, so a
  // script can tell that some draws were left out.
  return draws->errors.empty() && !written ? kExitSuccess : kExitFileFailure;
}

HistoryCommand::HistoryCommand()
    : CliCommand("history",
                 "遗漏 and 冷热: for each value of an event, how often and how long ago it came "
                 "in the past draws of FILE") {}

void HistoryCommand::AddOptions(CLI::App& command) {
  command
      .add_option("--draws", drawsPath_, "Draws: \"PERIOD NUMBER\" lines or a table with a header")
      ->required()
      ->type_name("FILE");
  AddChoiceOption(command, "--event", event_, kEventNames,
                  "What is counted: straight (default), four (five digits only), three (not with "
                  "three digits), two, position, digit, sum, span, form, route");
  // The lower bound of 1 also keeps the cast to std::size_t in Run from turning a negative number
  // into a huge one.
  command.add_option("--last", last_, "Only the last N draws")
      ->check(CLI::Range(1, std::numeric_limits<int>::max()))
      ->type_name("N");
  command.add_option("--as-of", asOf_, "Only draws before this period")->type_name("PERIOD");
  AddChoiceOption(command, "--format", format_, kReportFormatNames,
                  "Result as text (default, hottest first), csv or json");
  digits_.AddTo(command);
}

int HistoryCommand::Run(std::ostream& out, CliPrompter& prompter) const {
  HistoryRequest request;
  request.drawsPath = drawsPath_;
  request.digits = digits_.digits();
  // kNamedEvents must list the events in the order of kEventNames, because the index of the name
  // in one picks the event from the other.
  request.event = kNamedEvents[IndexOfName(kEventNames, event_)];
  if (last_) request.window.last = static_cast<std::size_t>(*last_);
  request.window.asOf = asOf_;
  // The cast works because kReportFormatNames is indexed by ReportFormat: "csv" is at index 1,
  // which is ReportFormat::Csv. Reordering either one alone would select the wrong writer.
  request.format = static_cast<ReportFormat>(IndexOfName(kReportFormatNames, format_));
  return RunHistoryCommand(request, out, prompter);
}

}  // namespace vextora
