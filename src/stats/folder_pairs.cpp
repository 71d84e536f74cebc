/*
 * Compares the sub-folders of a folder two by two and writes one candidate list per pair, then a
 * list of the candidates no pair listed. RunFolderPairs loads each sub-folder once and keeps only
 * its counts per candidate, so a pair costs an addition, not another read of the files. The flags
 * in listed and the names in usedNames build up over all pairs, so the last file depends on every
 * pair before it. A stop request is checked before each load and each pair.
 */
#include "stats/folder_pairs.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>

#include "files/number_files.h"
#include "files/text_file.h"
#include "stats/file_set_counter.h"
#include "stats/patterns.h"
#include "stats/report.h"

namespace vextora {

namespace {

namespace fs = std::filesystem;

// folder/name, without doubling the separator when folder is the root.
std::string JoinPath(const std::string& folder, const std::string& name) {
  return folder.ends_with('/') ? folder + name : folder + "/" + name;
}

// A dot anywhere in the name rules an entry out. is_directory follows links, so a link to a folder
// needs the symlink test to be left out. With error codes, an entry that cannot be examined is
// skipped instead of throwing.
bool IsPairFolder(const fs::directory_entry& entry) {
  std::error_code error;
  const std::string name = entry.path().filename().string();
  return name.find('.') == std::string::npos && entry.is_directory(error) &&
         !entry.is_symlink(error);
}

// Per candidate, the number of files of both folders holding it.
std::vector<std::uint32_t> PairCounts(const PairFolder& first, const PairFolder& second) {
  // Both folders must have been loaded with the same candidates, since position j has to mean the
  // same candidate in each.
  std::vector<std::uint32_t> counts(first.candidateCounts.size());
  for (std::size_t j = 0; j < counts.size(); ++j) {
    counts[j] = first.candidateCounts[j] + second.candidateCounts[j];
  }
  return counts;
}

std::string PairText(const std::vector<std::string>& candidates,
                     const std::vector<std::uint32_t>& counts, std::size_t fileCount,
                     CountRange range) {
  // The tally's text without headers is the same list with a space after every
  // candidate; a pair file has none after the last.
  std::string text =
      BuildReport(candidates, counts, fileCount, range.lower, range.upper, false).text;
  // pop_back on an empty string is undefined, and a range that no count meets can leave the text
  // empty.
  if (!text.empty()) text.pop_back();
  return text;
}

// Flags every candidate that the pair with these counts lists.
void MarkListed(const std::vector<std::uint32_t>& counts, CountRange range,
                std::vector<bool>& listed) {
  for (std::size_t j = 0; j < counts.size(); ++j) {
    const long long c = counts[j];
    // Both bounds are included: a range of 2 to 4 flags counts 2, 3 and 4. This must agree with
    // the range BuildReport applies, or all_code.txt would not complement the pair files.
    if (range.lower <= c && c <= range.upper) listed[j] = true;
  }
}

// The pair's file name, made distinct from every name this batch has used:
// two pairs may join to the same name, and a pair may join to all_code.txt.
std::string UnusedPairFileName(const std::string& first, const std::string& second,
                               std::set<std::string>& used) {
  const std::string stem = first + "_" + second;
  std::string name = stem + ".txt";
  // insert both tests and reserves the name. Folders "a_b" and "c" join to the same stem as "a"
  // and "b_c", so the later pair gets "a_b_c(2).txt". Only names used in this run are known, not
  // files already on disk.
  for (int n = 2; !used.insert(name).second; ++n) {
    name = stem + "(" + std::to_string(n) + ").txt";
  }
  return name;
}

// Every candidate not flagged as listed, each followed by one space.
std::string NeverListedText(const std::vector<std::string>& candidates,
                            const std::vector<bool>& listed) {
  std::string text;
  for (std::size_t j = 0; j < candidates.size(); ++j) {
    if (!listed[j]) text += candidates[j] + " ";
  }
  return text;
}

// Without a stop flag the run cannot be stopped. Relaxed order is enough, as the flag guards no
// other data.
bool StopRequested(const FolderPairsHooks& hooks) {
  return hooks.stop != nullptr && hooks.stop->load(std::memory_order_relaxed);
}

void Progress(const FolderPairsHooks& hooks, int done, int total) {
  if (hooks.onProgress) hooks.onProgress(done, total);
}

}  // namespace

std::optional<std::vector<std::string>> ListPairFolders(const std::string& folder) {
  std::error_code error;
  fs::directory_iterator it(folder, error);
  if (error) return std::nullopt;
  std::vector<std::string> names;
  for (; it != fs::directory_iterator(); it.increment(error)) {
    if (IsPairFolder(*it)) names.push_back(it->path().filename().string());
  }
  // A failed increment sets the iterator to the end, so the loop finishes as if complete; this
  // test keeps a partial list from being returned.
  if (error) return std::nullopt;
  // Directory order is unspecified; sorting fixes the order of the pairs and which name comes
  // first in a file name.
  std::sort(names.begin(), names.end());
  return names;
}

PairFolder LoadPairFolder(const std::string& folder, const std::string& name,
                          const std::vector<std::string>& candidates, Prompter& prompter) {
  const FileSetCounts counted = CountFileCodes(ListNumberFiles(JoinPath(folder, name)), prompter);
  return PairFolder{name, counted.fileCount, CountCandidates(counted.counts, candidates)};
}

// Gives the text of one pair from folders already loaded, by the same steps as the batch but
// without writing a file.
std::string PairResult(const std::vector<std::string>& candidates, const PairFolder& first,
                       const PairFolder& second, CountRange range) {
  return PairText(candidates, PairCounts(first, second), first.fileCount + second.fileCount, range);
}

FolderPairsOutcome RunFolderPairs(const std::string& folder, int typeIndex,
                                  const FolderPairsHooks& hooks, Prompter& prompter) {
  const std::vector<std::string> candidates = BuildPatterns(typeIndex);
  std::optional<std::vector<std::string>> names = ListPairFolders(folder);
  if (!names) {
    prompter.Show(kFolderNotFoundMessage);
    // An empty list lets the code below run with n = 0, which makes no pairs.
    names.emplace();
  }

  FolderPairsOutcome outcome;
  const int n = static_cast<int>(names->size());
  // Each pair counts once whatever its order: 4 folders make 6 pairs.
  outcome.pairsTotal = n * (n - 1) / 2;
  Progress(hooks, 0, outcome.pairsTotal);

  std::vector<PairFolder> folders;
  for (const std::string& name : *names) {
    if (StopRequested(hooks)) {
      outcome.stopped = true;
      return outcome;
    }
    folders.push_back(LoadPairFolder(folder, name, candidates, prompter));
  }

  // Whether some pair listed each candidate: all_code.txt holds the others.
  std::vector<bool> listed(candidates.size(), false);
  // Reserved from the start, so folders "all" and "code" get "all_code(2).txt" and the final list
  // does not overwrite their file.
  std::set<std::string> usedNames{kNeverListedFileName};
  for (int i = 0; i + 1 < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      if (StopRequested(hooks)) {
        outcome.stopped = true;
        // Pair files already written stay, but all_code.txt is not written, since it would name
        // candidates that the remaining pairs might list.
        return outcome;
      }
      // Asked again for each pair, so the range may change during a run. Flags and text must use
      // the same reading.
      const CountRange range = hooks.readRange();
      const PairFolder& a = folders[i];
      const PairFolder& b = folders[j];
      const std::vector<std::uint32_t> counts = PairCounts(a, b);
      MarkListed(counts, range, listed);
      const std::string text = PairText(candidates, counts, a.fileCount + b.fileCount, range);
      const std::string path = JoinPath(folder, UnusedPairFileName(a.name, b.name, usedNames));
      // A failed write does not end the batch. The pair still counts as done and its candidates as
      // listed, so filesWritten can fall behind pairsDone.
      if (WriteTextFile(text, path, prompter)) {
        ++outcome.filesWritten;
      }
      if (hooks.onPairWritten) hooks.onPairWritten(path);
      Progress(hooks, ++outcome.pairsDone, outcome.pairsTotal);
    }
  }

  const std::string allCodePath = JoinPath(folder, kNeverListedFileName);
  if (WriteTextFile(NeverListedText(candidates, listed), allCodePath, prompter)) {
    ++outcome.filesWritten;
  }
  return outcome;
}

}  // namespace vextora
