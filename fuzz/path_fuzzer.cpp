// The path checks, the path parts split and the GBK order, on random bytes.
// Input: a selector byte, then the bytes the selected check takes.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "files/file_entry.h"
#include "files/folder_path.h"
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

// A file system in memory that holds the root and what was created in it.
class MemoryFolders : public FolderOps {
 public:
  explicit MemoryFolders(std::string root) { folders_.insert(std::move(root)); }
  bool Exists(const std::string& path) override { return folders_.count(path) > 0; }
  void CreateFolder(const std::string& path) override { folders_.insert(path); }
  std::size_t size() const { return folders_.size(); }

 private:
  std::set<std::string> folders_;
};

// Check mode must decide from the text alone.
class UntouchableFolders : public FolderOps {
 public:
  bool Exists(const std::string& path) override {
    Check(false, "check mode looked at the file system", path);
    return false;
  }
  void CreateFolder(const std::string& path) override {
    Check(false, "check mode created a folder", path);
  }
};

void CheckFolderName(const std::string& name) {
  const int valid = IsValidFolderName(name.c_str());
  Check(valid == 0 || valid == 1, "IsValidFolderName gave neither 0 nor 1", name);
  // An accepted name is also an accepted path right below the root.
  if (valid == 1 && name.size() < 4000) {
    UntouchableFolders ops;
    Check(CheckAndCreateFolder(("/" + name).c_str(), 1, ops) == 0, "a valid name as a path", name);
  }
}

// Check mode answers 0 or 1; where it says 0 on a file system holding only the
// root, create mode makes every level and answers 0 too.
void CheckFolderPath(const std::string& path, PathForm form) {
  UntouchableFolders untouchable;
  const int checked = CheckAndCreateFolder(path.c_str(), 1, untouchable, form);
  Check(checked == 0 || checked == 1, "check mode gave neither 0 nor 1", path);
  if (checked != 0) return;
  const std::string root = form == PathForm::Drive ? path.substr(0, 3) : "/";
  MemoryFolders folders(root);
  Check(CheckAndCreateFolder(path.c_str(), 0, folders, form) == 0, "a checked path not created",
        path);
  Check(folders.Exists(path) || path.size() == root.size(), "the last level missing", path);
}

// The four parts put together give the path back whenever no part was cut.
void CheckPathParts(const std::string& path) {
  CFileEntry entry;
  entry.m_strPath = path;
  const std::string drive = entry.GetDrive(), dir = entry.GetDir();
  const std::string title = entry.GetTitle(), ext = entry.GetExt();
  Check(ext.empty() || ext[0] == '.', "an extension not starting with a dot", path);
  Check(dir.empty() || dir.back() == '/' || dir.back() == '\\',
        "a folder part not ending in a separator", path);
  Check(entry.GetFolder() == drive + dir, "GetFolder is not drive and folder", path);
  Check(entry.GetFileName() == title + ext, "GetFileName is not title and extension", path);
  if (title.size() < 255 && ext.size() < 255) {
    Check(drive + dir + title + ext == path, "the parts do not give the path back", path);
  }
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
  switch (data.ConsumeIntegralInRange(0, 4)) {
    case 0:
      CheckFolderName(data.ConsumeRemainingBytesAsString().c_str());
      break;
    case 1:
      CheckFolderPath(data.ConsumeRemainingBytesAsString().c_str(), PathForm::Posix);
      break;
    case 2:
      CheckFolderPath(data.ConsumeRemainingBytesAsString().c_str(), PathForm::Drive);
      break;
    case 3:
      CheckPathParts(data.ConsumeRemainingBytesAsString());
      break;
    default: {
      const std::string a = data.ConsumeRandomLengthString(64);
      const std::string b = data.ConsumeRandomLengthString(64);
      CheckOrder(a, b, data.ConsumeRemainingBytesAsString());
    }
  }
  return 0;
}
