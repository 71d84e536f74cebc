#pragma once

#include <string>
#include <string_view>

#include "files/prompter.h"

namespace vextora {

// The two accepted path forms: "/" or "/name/name" on this system, and the
// drive form "D:\" or "D:\name\name", kept so both can be checked as pure logic.
enum class PathForm { Posix, Drive };

// What the path checks need of the file system, so tests can stand in for it.
class FolderOps {
 public:
  virtual ~FolderOps() = default;
  virtual bool Exists(const std::string& path) = 0;        // a file or a folder
  virtual void CreateFolder(const std::string& path) = 0;  // one level; result not needed
};

// The real file system.
FolderOps& SystemFolderOps();

// 1 for a valid folder name, 0 for an invalid one (null, empty, tab, space or
// full stop at either end, or one of " * / : < > ? \ |).
int IsValidFolderName(const char* name);

// Walks path name by name: 0 valid (and, in create mode, existing), 1 invalid,
// 2 a level cannot be created or the root does not exist. Levels that exist
// are taken whatever their names (both modes ask ops whether they exist);
// IsValidFolderName judges the levels from the first missing one on.
int CheckAndCreateFolder(const char* path, int bCheckOnly, FolderOps& ops = SystemFolderOps(),
                         PathForm form = PathForm::Posix);

// A typed folder path as the chooser takes it: "~" and "~/..." stand for home
// (nothing changes while home is empty), and the "/" that end a path are
// dropped, "/" itself kept.
std::string NormalizedFolderPath(std::string_view typed, std::string_view home);

// What the folder chooser's OK runs: checks, asks before creating a missing
// folder, creates it, and warns. 0 accepted, -1 declined, 1 invalid, 2 not created.
int ConfirmAndCreateFolder(const char* path, Prompter& prompter, FolderOps& ops = SystemFolderOps(),
                           PathForm form = PathForm::Posix);

}  // namespace vextora
