#include "files/folder_check.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <string_view>

#include "files/final_slashes.h"

namespace vextora {
namespace {

// A path may be as long as the system takes one.
constexpr std::size_t kMaxPathBytes = PATH_MAX - 1;

bool IsEdgeByte(char c) { return c == '\t' || c == ' ' || c == '.'; }

class SystemOps : public FolderOps {
 public:
  bool Exists(const std::string& path) override { return ::access(path.c_str(), F_OK) == 0; }
  void CreateFolder(const std::string& path) override { ::mkdir(path.c_str(), 0777); }
};

std::string FolderMessage(const char* path, const char* tail) {
  return std::string("The folder:\n\n") + (path != nullptr ? path : "") + "\n\n" + tail;
}

FolderCheck Warn(FolderCheck check, const char* path, Prompter& prompter) {
  prompter.Show(FolderMessage(path, check == FolderCheck::Invalid
                                        ? "is invalid. Please reenter."
                                        : "can not be created. Please double check."));
  return check;
}

bool NamesHome(std::string_view typed) { return typed == "~" || typed.starts_with("~/"); }

}  // namespace

FolderOps& SystemFolderOps() {
  static SystemOps ops;  // stateless: it only forwards to the system
  return ops;
}

bool IsValidFolderName(const char* name) {
  if (name == nullptr || name[0] == '\0') return false;
  const std::string_view text(name);
  if (IsEdgeByte(text.front()) || IsEdgeByte(text.back())) return false;
  return text.find_first_of("\"*/:<>?\\|") == std::string_view::npos;
}

FolderCheck CheckAndCreateFolder(const char* path, bool checkOnly, FolderOps& ops) {
  if (path == nullptr) return FolderCheck::Invalid;
  const std::string text(path);
  if (text.size() > kMaxPathBytes || !text.starts_with('/')) return FolderCheck::Invalid;
  if (text == "/") {
    // A root is never created: it exists or the path cannot be made.
    return checkOnly || ops.Exists(text) ? FolderCheck::Valid : FolderCheck::NotCreated;
  }
  // A level that exists is the user's folder whatever its name: the name
  // rules guard only the levels about to be made, from the first missing one
  // on. An empty name (a doubled separator) names no level and is always
  // checked. In create mode each level is made before the next name is looked
  // at, so a later failure leaves the earlier levels in place.
  bool missing = false;
  for (std::size_t start = 1;;) {
    const std::size_t end = text.find('/', start);
    const std::string name = text.substr(start, end - start);
    const std::string level = text.substr(0, end);
    missing = missing || name.empty() || !ops.Exists(level);
    if (missing) {
      if (!IsValidFolderName(name.c_str())) return FolderCheck::Invalid;
      if (!checkOnly) {
        ops.CreateFolder(level);
        if (!ops.Exists(level)) return FolderCheck::NotCreated;
      }
    }
    if (end == std::string::npos) return FolderCheck::Valid;
    if (end + 1 == text.size()) return FolderCheck::Invalid;
    start = end + 1;
  }
}

std::string NormalizedFolderPath(std::string_view typed, std::string_view home) {
  std::string path(typed);
  if (!home.empty() && NamesHome(typed)) {
    // The "/" after "~" joins home and the rest; home's own final "/" would
    // double it. Where home is "/", none of it is left.
    const std::size_t homeEnd = home.find_last_not_of('/') + 1;
    path = std::string(home.substr(0, homeEnd)) + std::string(typed.substr(1));
    if (path.empty()) return "/";  // "~" where home is "/"
  }
  return WithoutFinalSlashes(path);
}

FolderCheck ConfirmAndCreateFolder(const char* path, Prompter& prompter, FolderOps& ops) {
  if (const FolderCheck check = CheckAndCreateFolder(path, true, ops);
      check != FolderCheck::Valid) {
    return Warn(check, path, prompter);
  }
  if (ops.Exists(path)) return FolderCheck::Valid;
  if (!prompter.AskYesNo(
          FolderMessage(path, "does not exist. Do you want the folder to be created?"))) {
    return FolderCheck::Declined;
  }
  const FolderCheck created = CheckAndCreateFolder(path, false, ops);
  return created == FolderCheck::Valid ? created : Warn(created, path, prompter);
}

}  // namespace vextora
