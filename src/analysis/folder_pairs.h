#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analysis/count_range.h"
#include "engine/stat_type.h"
#include "files/file_error.h"

namespace vextora {

// The file that receives every candidate no pair listed.
inline constexpr const char* kNeverListedFileName = "all_code.txt";

// One sub-folder, read once for the whole batch.
struct PairFolder {
  std::string name;
  // False when the sub-folder could not be listed: its files are unknown, so
  // no pair with it can be tallied.
  bool listed = true;
  std::size_t fileCount = 0;
  // Per candidate (in list order), the number of this folder's files holding it.
  std::vector<std::uint32_t> candidateCounts;
  // The sub-folder's List failure, or its files that could not be read (each
  // counted as an empty file), in the order met.
  std::vector<FileError> errors;
};

// The sub-folders that take part in pairs, or why they are unknown.
struct PairFolderList {
  std::vector<std::string> names;
  FileResult error;  // List when folder could not be searched
};

// The sub-folders that take part in pairs: real folders (not links) directly in
// folder whose names hold no "." (so neither "." nor ".." nor hidden folders),
// in ascending byte order of name.
PairFolderList ListPairFolders(const std::string& folder);

// Reads the "*.txt" files of folder/name once and counts every candidate in them.
PairFolder LoadPairFolder(const std::string& folder, const std::string& name,
                          const std::vector<std::string>& candidates);

// The text of a pair file: the candidates whose count over both folders' files
// lies in range, highest count first, list order within a count, separated by
// single spaces, with no leading or trailing space.
std::string PairResult(const std::vector<std::string>& candidates, const PairFolder& first,
                       const PairFolder& second, CountRange range);

// How a caller follows and steers a batch. Every callback is called from the
// thread that runs RunFolderPairs, so a window running the batch on a worker
// thread must hand them over to its own thread.
struct FolderPairsHooks {
  // (pairs done, total pairs): first (0, total) once the sub-folders are known,
  // before any file is read, then after every pair, written or left out.
  std::function<void(std::int64_t done, std::int64_t total)> onProgress;
  // After each pair file's write, with its path and the write's failure, if any.
  std::function<void(const std::string& path, const FileResult& error)> onPairWritten;
  // As each failure is met: the folder or a sub-folder that cannot be listed,
  // a file that cannot be read, a result file that cannot be written.
  std::function<void(const FileError& error)> onFailure;
  // Tested before each sub-folder is read and before each pair; once set, the
  // batch completes the pairs under way (pair files go to the device a few
  // hundred at a time), ends, and writes no all_code.txt, which would be
  // incomplete. Files are replaced whole, so none is left half-written.
  const std::atomic<bool>* stop = nullptr;
};

// Why a batch did nothing at all.
enum class FolderPairsRefusal {
  None,
  // Another batch is writing into the folder: this one would mix its files
  // with that one's. It read and wrote nothing, and called no hook.
  FolderBusy,
};

struct FolderPairsOutcome {
  FolderPairsRefusal refusal = FolderPairsRefusal::None;
  std::int64_t pairsTotal = 0;
  std::int64_t pairsDone = 0;  // written, failed, or left out with a sub-folder
  bool stopped = false;
  std::int64_t filesWritten = 0;  // pair files and all_code.txt that were written
  // Sub-folders that could not be listed; no pair of theirs was written.
  std::vector<std::string> leftOutFolders;
  std::vector<FileError> failures;  // every failure, in the order met
};

// Runs the tally of numbers of `digits` digits for every pair of sub-folders
// of folder (i before j in the order of ListPairFolders), treating both
// folders' files as one set, and writes
// folder/first_second.txt for each pair, listing the candidates whose count lies
// in range, even when empty, then all_code.txt with
// every candidate of type's list that no pair file written lists, each
// followed by a space. Each sub-folder is read and counted once; the pairs of a
// sub-folder that cannot be listed are left out, since a pair file missing a
// folder's files would be wrong. A pair whose file name is already taken in
// this batch (a_b with c after a with b_c, or all with code) writes
// "name(2).txt", "name(3).txt"... instead. The batch keeps its data to itself;
// nothing the caller has loaded is touched. It holds folder locked
// (files/folder_lock.h) while it runs; where another batch holds it, it
// refuses at once (FolderBusy).
FolderPairsOutcome RunFolderPairs(const std::string& folder, StatType type, CountRange range,
                                  const FolderPairsHooks& hooks, int digits = kDefaultDigits);

// What a failure of the batch on folder cost, for the front ends to tell.
enum class PairsFailureScope {
  Folder,     // folder itself could not be searched: there are no pairs
  SubFolder,  // a sub-folder could not be listed: its pairs were left out
  File,       // one file could not be read (it counted as empty) or written
};

PairsFailureScope ScopeOfPairsFailure(const std::string& folder, const FileError& error);

}  // namespace vextora
