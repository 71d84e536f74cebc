#include "cli/json_output.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vextora {
namespace {

// Written and read back: the writer would throw on bytes that are not UTF-8.
TEST(JsonOutput, AnyBytesBecomeAStringThatIsWrittenAndReadBack) {
  struct Case {
    std::string bytes;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"/data/a.txt", "/data/a.txt"},
      {"/data/\xE5\x87\xBA\xE7\x8E\xB0.txt", "/data/出现.txt"},
      {"/data/\xB3\xF6\xCF\xD6.txt", "/data/出现.txt"},  // GBK
      {"a\"b\\c\n", "a\"b\\c\n"},
      {std::string("\0\xFF", 2), std::string("\0\xEF\xBF\xBD", 4)},
  };
  for (const Case& c : cases) {
    const std::string written = JsonDocument({{"path", JsonText(c.bytes)}});

    EXPECT_TRUE(written.ends_with("}\n")) << written;
    EXPECT_EQ(written.find('\n'), written.size() - 1) << written;
    EXPECT_EQ(nlohmann::json::parse(written).at("path").get<std::string>(), c.text);
  }
}

}  // namespace
}  // namespace vextora
