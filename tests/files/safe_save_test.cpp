#include "files/safe_save.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "child_process.h"
#include "support/scratch_folder.h"

namespace vextora {
namespace {

using testing::NamesIn;
using testing::ReadBytes;
using testing::ScratchFolder;
using Strings = std::vector<std::string>;

const std::string kNewText = "0123\n";

struct stat InfoOf(const std::string& path) {
  struct stat info {};
  ::lstat(path.c_str(), &info);
  return info;
}

// Symbolic links made before a save, each a name and the path it holds.
struct LinkCase {
  const char* what;
  std::vector<std::pair<std::string, std::string>> links;
  std::string saved;    // the name saved to
  std::string written;  // the name that holds the text afterwards; "" when none
  int error;
  Strings names;  // in the folder afterwards
};

TEST(SaveText, SavesThroughChainsOfLinksThatStayLinks) {
  const LinkCase cases[] = {
      {"dangling link: its file is made",
       {{"link.txt", "new.txt"}},
       "link.txt",
       "new.txt",
       0,
       {"link.txt", "new.txt"}},
      {"chain ending nowhere: the last name is made",
       {{"a.txt", "b.txt"}, {"b.txt", "c.txt"}},
       "a.txt",
       "c.txt",
       0,
       {"a.txt", "b.txt", "c.txt"}},
      {"relative link in a subfolder: resolved beside the link",
       {{"sub/link.txt", "../new.txt"}},
       "sub/link.txt",
       "new.txt",
       0,
       {"new.txt", "sub"}},
      {"loop: nothing is made",
       {{"a.txt", "b.txt"}, {"b.txt", "a.txt"}},
       "a.txt",
       "",
       ELOOP,
       {"a.txt", "b.txt"}},
  };
  for (const LinkCase& c : cases) {
    ScratchFolder scratch;
    for (const auto& [name, target] : c.links) {
      std::filesystem::create_directories(std::filesystem::path(scratch / name).parent_path());
      ASSERT_EQ(::symlink(target.c_str(), (scratch / name).c_str()), 0) << c.what;
    }
    EXPECT_EQ(SaveText(kNewText, scratch / c.saved), c.error) << c.what;
    for (const auto& link : c.links) {
      EXPECT_TRUE(S_ISLNK(InfoOf(scratch / link.first).st_mode)) << c.what << ": " << link.first;
    }
    if (!c.written.empty()) {
      EXPECT_EQ(ReadBytes(scratch / c.written), kNewText) << c.what;
    }
    EXPECT_EQ(NamesIn(scratch.path()), c.names) << c.what;
  }
}

}  // namespace
}  // namespace vextora
