#pragma once

#include <string>
#include <string_view>

#include "files/prompter.h"

namespace vextora {

// What the path checks need of the file system, so tests can stand in for it.
class FolderOps {
 public:
  virtual ~FolderOps() = default;
  virtual bool Exists(const std::string& path) = 0;        // a file or a folder
  virtual void CreateFolder(const std::string& path) = 0;  // one level; result not needed
};

// The real file system.
FolderOps& SystemFolderOps();

// What the path checks found; the numbers are the codes they have always had.
enum class FolderCheck {
  Valid = 0,       // valid (and, where it was to be created, existing)
  Invalid = 1,     // a name or the path's form breaks the rules
  NotCreated = 2,  // a level cannot be created, or the root does not exist
  Declined = -1,   // the user chose not to create the missing folder
};

// False for an invalid folder name: null, empty, tab, space or full stop at
// either end, or one of " * / : < > ? \ |.
bool IsValidFolderName(const char* name);

// Takes "/" or "/name/name", up to PATH_MAX - 1 bytes; anything else is
// Invalid. Walks path name by name; creates the missing levels unless checkOnly. Never
// Declined. Levels that exist are taken whatever their names (both modes ask
// ops whether they exist); IsValidFolderName judges the levels from the first
// missing one on.
FolderCheck CheckAndCreateFolder(const char* path, bool checkOnly,
                                 FolderOps& ops = SystemFolderOps());

// A typed folder path as the chooser takes it: "~" and "~/..." stand for home
// (nothing changes while home is empty), and the "/" that end a path are
// dropped, "/" itself kept.
std::string NormalizedFolderPath(std::string_view typed, std::string_view home);

// What the folder chooser's OK runs: checks, asks before creating a missing
// folder, creates it, and warns. Valid when the folder is there to be used.
FolderCheck ConfirmAndCreateFolder(const char* path, Prompter& prompter,
                                   FolderOps& ops = SystemFolderOps());

}  // namespace vextora
