/*
 * Lists the numbers that pass a filter, optionally narrowed to those found in a base file. The
 * filter is loaded and checked first, then turned into a set of numbers; the base can only take
 * numbers out of that set. What is left is written as padded codes, in text or JSON, and the count
 * is told on the prompter.
 */
#include "cli/filter_command.h"

#include <CLI/CLI.hpp>
#include <span>

#include "cli/filter_option.h"
#include "cli/json_output.h"
#include "cli/message_texts.h"
#include "cli/run_cli.h"
#include "cli/standard_output.h"
#include "engine/occurrence_counter.h"
#include "files/text_file.h"

namespace vextora {
namespace {

// The passing numbers of `digits` digits, with leading zeros.
std::vector<std::string> PassingCodes(const NumberSet& passing, int digits) {
  std::vector<std::string> codes;
  codes.reserve(passing.count());
  // Stops at the number count for this length and goes upward, which makes the codes ascending.
  for (std::size_t n = 0; n < static_cast<std::size_t>(NumberCountOf(digits)); ++n) {
    if (!passing.test(n)) continue;
    std::string code(static_cast<std::size_t>(digits), '0');
    std::size_t rest = n;
    // Fills digits from the right: 45 with four digits sets 5, then 4, then two zeros, giving
    // 0045.
    for (std::size_t i = code.size(); i-- > 0; rest /= 10) code[i] = char('0' + rest % 10);
    codes.push_back(std::move(code));
  }
  return codes;
}

std::string CodesText(const std::vector<std::string>& codes) {
  std::string text;
  for (const std::string& code : codes) text.append(text.empty() ? "" : " ").append(code);
  // With no codes the result is a lone newline.
  return text + "\n";
}

}  // namespace

int RunFilter(const FilterRequest& request, std::ostream& out, CliPrompter& prompter) {
  // When PassingNumbers gives no set, an empty one stands in and no number passes.
  NumberSet passing = PassingNumbers(request.filter).value_or(NumberSet());
  if (request.basePath) {
    const TextRead base = ReadTextFile(*request.basePath);
    if (base.error) {
      prompter.Report(*base.error);
      return kExitFileFailure;
    }
    // The base is counted as a single text, at the filter's own length, so positions in held and
    // in passing mean the same numbers.
    const std::vector<std::uint32_t> held =
        NumberFileCounts(CountCodes(std::span<const std::string>(&base.text, 1),
                                    CountOptions{.digits = request.filter.digits}));
    for (std::size_t n = 0; n < held.size(); ++n) {
      if (held[n] == 0) passing.reset(n);
    }
  }
  const std::vector<std::string> codes = PassingCodes(passing, request.filter.digits);
  const std::string result = request.format == OutputFormat::Json
                                 ? JsonDocument({{"count", codes.size()}, {"codes", codes}})
                                 : CodesText(codes);
  // A failed write returns before the count is told.
  if (const FileResult written = WriteStandardOutput(out, result)) {
    prompter.Report(*written);
    return kExitFileFailure;
  }
  prompter.Tell("码数: " + std::to_string(codes.size()));
  return kExitSuccess;
}

FilterCommand::FilterCommand()
    : CliCommand("filter",
                 "The numbers 0000-9999 (or of --digits digits, or the codes of --base) that "
                 "pass the conditions of FILTER (缩水), ascending on standard output; their "
                 "count on standard error") {}

void FilterCommand::AddOptions(CLI::App& command) {
  command
      .add_option("--base", base_,
                  "Filter only the direct codes found in FILE, as tally finds them (大底)")
      ->type_name("FILE");
  digits_.AddTo(command);
  format_.AddTo(command);
  command.add_option("FILTER", filterPath_, "The conditions, a JSON file")->required();
}

int FilterCommand::Run(std::ostream& out, CliPrompter& prompter) const {
  LoadedFilter loaded = LoadFilter(filterPath_, StatType::Direct, prompter, digits_.digits());
  if (loaded.failureStatus) return *loaded.failureStatus;
  // Conditions on file counts need number files, and this command loads none, so such a filter is
  // refused as a usage error.
  if (UsesFileCounts(*loaded.filter)) {
    prompter.Show(cli_text::kFilterFilesUnloaded);
    return kExitUsage;
  }
  FilterRequest request;
  request.filter = std::move(*loaded.filter);
  request.basePath = base_;
  request.format = format_.format();
  return RunFilter(request, out, prompter);
}

}  // namespace vextora
