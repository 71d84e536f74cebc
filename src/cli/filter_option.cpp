/*
 * Declares --filter on a command and reads the file it names, giving back either a filter or the
 * exit status to end with once the user has been told why.
 */
#include "cli/filter_option.h"

#include <CLI/CLI.hpp>

#include "analysis/filter_file.h"
#include "cli/message_texts.h"
#include "cli/run_cli.h"

namespace vextora {

void FilterOption::AddTo(CLI::App& command) {
  command
      .add_option("--filter", path_,
                  "List only the direct codes that pass the conditions of this JSON file (缩水)")
      ->type_name("FILE");
}

LoadedFilter LoadFilter(const std::optional<std::string>& path, StatType type,
                        CliPrompter& prompter, int digits) {
  if (!path) return {};
  if (type != StatType::Direct) {
    prompter.Show(cli_text::kFilterOnlyDirect);
    return {std::nullopt, kExitUsage};
  }
  FilterRead read = ReadFilterFile(*path, digits);
  if (!read.error) return {std::move(read.filter), std::nullopt};
  // A failure that carries a read error ends with kExitFileFailure; a file that was read but is no
  // filter counts as a usage error.
  if (read.error->fault == FilterFault::Unreadable && read.error->readError) {
    prompter.Report(*read.error->readError);
    return {std::nullopt, kExitFileFailure};
  }
  prompter.Show(cli_text::FilterFileFailure(*path, *read.error));
  return {std::nullopt, kExitUsage};
}

}  // namespace vextora
