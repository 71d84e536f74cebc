// The path checks, the GBK order and the typed-path normalisation, on random
// bytes.
// Input: a selector byte, then the bytes the selected check takes.
#include <fuzzer/FuzzedDataProvider.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "files/folder_check.h"
#include "files/mbcs_compare.h"
#include "support/recording_prompter.h"

namespace {

using namespace vextora;

void Check(bool holds, const char* what, std::string_view subject) {
  if (holds) return;
  std::fprintf(stderr, "%s\n  input: %.*s\n", what, static_cast<int>(subject.size()),
               subject.data());
  std::abort();
}

// A file system in memory holding the folders it was given and what was
// created in it. Check mode may ask it what exists but must never create.
class MemoryFolders : public FolderOps {
 public:
  MemoryFolders(std::set<std::string> folders, bool mayCreate)
      : folders_(std::move(folders)), mayCreate_(mayCreate) {}
  bool Exists(const std::string& path) override { return folders_.count(path) > 0; }
  void CreateFolder(const std::string& path) override {
    Check(mayCreate_, "check mode created a folder", path);
    folders_.insert(path);
  }

 private:
  std::set<std::string> folders_;
  bool mayCreate_;
};

// The path's root (or what stands where a root would) and every level below it.
std::set<std::string> LevelsOf(const std::string& path) {
  std::set<std::string> levels{path.substr(0, 1), path};
  for (std::size_t at = path.find('/', 1); at != std::string::npos; at = path.find('/', at + 1)) {
    levels.insert(path.substr(0, at));
  }
  return levels;
}

// The path with every name below the root replaced by a plain one.
std::string WithPlainNames(const std::string& path) {
  std::string plain = path.substr(0, 1);
  bool inName = false;
  for (std::size_t at = plain.size(); at < path.size(); ++at) {
    const bool separator = path[at] == '/';
    if (separator) plain += path[at];
    if (!separator && !inName) plain += 'n';
    inName = !separator;
  }
  return plain;
}

void CheckFolderName(const std::string& name) {
  // An accepted name is also an accepted path right below the root.
  if (IsValidFolderName(name.c_str()) && name.size() < 4000) {
    MemoryFolders rootOnly({"/"}, false);
    Check(CheckAndCreateFolder(("/" + name).c_str(), true, rootOnly) == FolderCheck::Valid,
          "a valid name as a path", name);
  }
}

// Check mode answers Valid or Invalid; where it says Valid on a file system
// holding only the root, create mode makes every level and answers Valid too. Where every level
// exists, names are not judged: plain names in their place change nothing.
void CheckFolderPath(const std::string& path) {
  const std::string root = path.substr(0, 1);
  MemoryFolders rootOnly({root}, false);
  const FolderCheck checked = CheckAndCreateFolder(path.c_str(), true, rootOnly);
  Check(checked == FolderCheck::Valid || checked == FolderCheck::Invalid,
        "check mode gave neither Valid nor Invalid", path);
  if (path.size() < PATH_MAX) {  // within the length limit, plain names or not
    const std::string plain = WithPlainNames(path);
    MemoryFolders everyLevel(LevelsOf(path), false);
    MemoryFolders everyPlainLevel(LevelsOf(plain), false);
    Check(CheckAndCreateFolder(path.c_str(), true, everyLevel) ==
              CheckAndCreateFolder(plain.c_str(), true, everyPlainLevel),
          "an existing level's name was judged", path);
  }
  if (checked != FolderCheck::Valid) return;
  MemoryFolders folders({root}, true);
  Check(CheckAndCreateFolder(path.c_str(), false, folders) == FolderCheck::Valid,
        "a checked path not created", path);
  Check(folders.Exists(path) || path.size() == root.size(), "the last level missing", path);
}

// A normalised path ends in "/" only as the root, normalising it again changes
// nothing, and a path not starting with "~" is only cut short.
void CheckNormalizedPath(const std::string& typed, const std::string& home) {
  const std::string path = NormalizedFolderPath(typed, home);
  Check(path == "/" || !path.ends_with('/'), "a final / kept", typed);
  Check(NormalizedFolderPath(path, "") == path, "normalising twice changed the path", typed);
  Check(typed.starts_with('~') || typed.starts_with(path), "a path without ~ changed", typed);
}

int Sign(int value) { return (value > 0) - (value < 0); }

// MbsCompare is a total preorder: reflexive, antisymmetric in sign, transitive.
void CheckOrder(const std::string& a, const std::string& b, const std::string& c) {
  Check(MbsCompare(a, a) == 0, "a text differs from itself", a);
  const int ab = Sign(MbsCompare(a, b)), ba = Sign(MbsCompare(b, a));
  Check(ab == -ba, "the order is not antisymmetric", a + " | " + b);
  const int bc = Sign(MbsCompare(b, c)), ac = Sign(MbsCompare(a, c));
  if (ab <= 0 && bc <= 0) Check(ac <= 0, "the order is not transitive", a + " | " + b + " | " + c);
  if (ab == 0 && bc == 0) Check(ac == 0, "equality is not transitive", a + " | " + b + " | " + c);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  switch (data.ConsumeIntegralInRange(0, 3)) {
    case 0:
      CheckFolderName(data.ConsumeRemainingBytesAsString().c_str());
      break;
    case 1:
      CheckFolderPath(data.ConsumeRemainingBytesAsString().c_str());
      break;
    case 2: {
      const std::string a = data.ConsumeRandomLengthString(64);
      const std::string b = data.ConsumeRandomLengthString(64);
      CheckOrder(a, b, data.ConsumeRemainingBytesAsString());
      break;
    }
    default: {
      const std::string home = data.ConsumeRandomLengthString(64);
      CheckNormalizedPath(data.ConsumeRemainingBytesAsString(), home);
    }
  }
  return 0;
}
