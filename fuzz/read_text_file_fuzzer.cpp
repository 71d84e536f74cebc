// ReadTextFile on random file contents: it gives the bytes up to the first zero
// byte, unchanged, and tells nothing. An input starting with "L" instead ends a
// file of about kMaxTextFileBytes, so sizes around the limit are tried too.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "files/text_file.h"
#include "support/recording_prompter.h"

namespace {

using namespace vextora;

constexpr std::size_t kLargeTail = 128;  // bytes of input placed after the filler
constexpr std::size_t kFillerBytes = kMaxTextFileBytes - kLargeTail / 2;

void Check(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "ReadTextFile: %s\n", what);
  std::abort();
}

// A private folder for the fuzzed files, made once per run and removed at its end.
class ScratchFolder {
 public:
  ScratchFolder() { Check(::mkdtemp(path_.data()) != nullptr, "no scratch folder"); }
  ~ScratchFolder() {
    for (const char* name : {"/small.txt", "/large.txt"}) ::unlink((path_ + name).c_str());
    ::rmdir(path_.c_str());
  }
  std::string File(const char* name) const { return path_ + "/" + name; }

 private:
  std::string path_ = "/tmp/vextora-fuzz-XXXXXX";
};

const ScratchFolder& Scratch() {
  static const ScratchFolder folder;
  return folder;
}

void WriteAt(int fd, std::string_view bytes, off_t offset) {
  Check(::pwrite(fd, bytes.data(), bytes.size(), offset) == static_cast<ssize_t>(bytes.size()),
        "cannot write the fuzzed file");
}

// Filler without zero bytes, so the text runs on into the fuzzed tail.
const std::string& Filler() {
  static const std::string filler = [] {
    std::string bytes(kFillerBytes, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(1 + i % 251);
    return bytes;
  }();
  return filler;
}

void CheckSmallFile(std::string_view content) {
  const std::string path = Scratch().File("small.txt");
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  Check(fd >= 0, "cannot create the fuzzed file");
  WriteAt(fd, content, 0);
  ::close(fd);

  vextora::testing::RecordingPrompter prompter;
  const std::string text = ReadTextFile(path, prompter);
  Check(prompter.messages.empty(), "a readable file was reported");
  Check(text == content.substr(0, content.find('\0')), "not the bytes before the first zero");
}

// The filler stays on disk from run to run; only the tail and the size change.
void CheckLargeFile(std::string_view tail) {
  const std::string path = Scratch().File("large.txt");
  static const bool filled = [&] {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    Check(fd >= 0, "cannot create the large file");
    WriteAt(fd, Filler(), 0);
    ::close(fd);
    return true;
  }();
  (void)filled;
  const int fd = ::open(path.c_str(), O_WRONLY);
  Check(fd >= 0, "cannot open the large file");
  Check(::ftruncate(fd, static_cast<off_t>(kFillerBytes)) == 0, "cannot cut the large file");
  WriteAt(fd, tail, static_cast<off_t>(kFillerBytes));
  ::close(fd);

  vextora::testing::RecordingPrompter prompter;
  const std::string text = ReadTextFile(path, prompter);
  if (kFillerBytes + tail.size() > kMaxTextFileBytes) {
    Check(prompter.messages.size() == 1 &&
              prompter.messages[0] == path + "太大（超过64MB），未读取！",
          "an oversized file was not reported as too large");
    Check(text.empty(), "an oversized file gave a text");
    return;
  }
  Check(prompter.messages.empty(), "a file within the limit was reported");
  const std::string_view kept = tail.substr(0, tail.find('\0'));
  Check(text.size() == kFillerBytes + kept.size(), "the large text has the wrong size");
  Check(std::memcmp(text.data(), Filler().data(), kFillerBytes) == 0,
        "the filler came back changed");
  Check(std::string_view(text).substr(kFillerBytes) == kept, "the tail came back changed");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string_view content(reinterpret_cast<const char*>(bytes), size);
  if (content.starts_with("L")) {
    CheckLargeFile(content.substr(1, kLargeTail));
  } else {
    CheckSmallFile(content);
  }
  return 0;
}
