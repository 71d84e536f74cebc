#include "files/final_slashes.h"

#include <gtest/gtest.h>

namespace vextora {
namespace {

TEST(WithoutFinalSlashes, DropsEveryFinalSlashAndKeepsTheRoot) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"/", "/"},
      {"///", "/"},
      {"/data", "/data"},
      {"/data/", "/data"},
      {"/data///", "/data"},
      {"//data//", "//data"},  // only the end is touched
      {"/a//b/", "/a//b"},
      {"data/", "data"},    // a relative path as given
      {"~/", "~"},          // no home expansion here
      {"/\xB5/", "/\xB5"},  // a lead byte does not take the "/" after it
  };
  for (auto [path, folder] : cases) EXPECT_EQ(WithoutFinalSlashes(path), folder) << path;
}

}  // namespace
}  // namespace vextora
