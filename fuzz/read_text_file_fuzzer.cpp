// ReadTextFile on random file contents: it gives the bytes up to the first zero
// byte, unchanged, and reports no failure; contents starting with a UTF-16
// byte-order mark give their conversion to UTF-8 instead, which glibc's iconv
// double-checks wherever it accepts the units. An input starting with "L"
// instead ends a file of about kMaxTextFileBytes, so sizes around the limit are
// tried too.
#include <fcntl.h>
#include <iconv.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "files/text_file.h"
#include "files/utf16_text.h"
#include "files/utf8_check.h"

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

bool StartsWithUtf16Mark(std::string_view bytes) {
  return bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
}

// iconv's UTF-8 for the units after the mark up to the first U+0000, or nullopt
// where it refuses them: at an unpaired surrogate or an odd last byte, which
// the conversion replaces instead.
std::optional<std::string> IconvUtf8(std::string_view fileBytes) {
  std::string_view units = fileBytes.substr(2);
  for (std::size_t i = 0; i + 1 < units.size(); i += 2) {
    if (units[i] == '\0' && units[i + 1] == '\0') {
      units = units.substr(0, i);
      break;
    }
  }
  const iconv_t converter =
      ::iconv_open("UTF-8", fileBytes.starts_with("\xFF\xFE") ? "UTF-16LE" : "UTF-16BE");
  Check(converter != reinterpret_cast<iconv_t>(-1), "iconv cannot convert UTF-16");
  std::string text(units.size() * 2, '\0');  // three bytes at most for every two
  char* in = const_cast<char*>(units.data());
  std::size_t inLeft = units.size();
  char* out = text.data();
  std::size_t outLeft = text.size();
  const bool converted = ::iconv(converter, &in, &inLeft, &out, &outLeft) != std::size_t(-1);
  ::iconv_close(converter);
  if (!converted) return std::nullopt;
  text.resize(text.size() - outLeft);
  return text;
}

void CheckUtf16Text(const std::string& text, std::string_view content) {
  Check(text == Utf16FileText(content), "a UTF-16 file's text is not its conversion");
  Check(IsValidUtf8(text), "a UTF-16 file's text is no valid UTF-8");
  Check(text.find('\0') == std::string::npos, "a UTF-16 file's text runs past U+0000");
  const std::optional<std::string> iconvText = IconvUtf8(content);
  Check(!iconvText || text == *iconvText, "the UTF-16 conversion differs from iconv's");
}

void CheckSmallFile(std::string_view content) {
  const std::string path = Scratch().File("small.txt");
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  Check(fd >= 0, "cannot create the fuzzed file");
  WriteAt(fd, content, 0);
  ::close(fd);

  const TextRead read = ReadTextFile(path);
  Check(!read.error, "a readable file was reported");
  if (StartsWithUtf16Mark(content)) {
    CheckUtf16Text(read.text, content);
  } else {
    Check(read.text == content.substr(0, content.find('\0')),
          "not the bytes before the first zero");
  }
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

  const TextRead read = ReadTextFile(path);
  const std::string& text = read.text;
  if (kFillerBytes + tail.size() > kMaxTextFileBytes) {
    Check(read.error == FileError{FileFailure::TooLarge, path, 0},
          "an oversized file was not reported as too large");
    Check(text.empty(), "an oversized file gave a text");
    return;
  }
  Check(!read.error, "a file within the limit was reported");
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
