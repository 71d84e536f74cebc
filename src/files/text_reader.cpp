#include "files/text_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "files/file_descriptor.h"
#include "files/text_budget.h"
#include "files/text_file.h"
#include "files/utf16_text.h"

namespace vextora {

TextReader::~TextReader() { FreeBuffer(); }

void TextReader::FreeBuffer() {
  std::string().swap(bytes_);
  if (budget_ != nullptr) budget_->Release(held_);
  held_ = 0;
}

// Makes the buffer hold bytes without growing. Whatever it held is given back
// first, so a reader waits for the budget holding nothing: two readers waiting
// on each other could wait for ever.
void TextReader::Reserve(std::size_t bytes) {
  if (bytes <= held_) return;
  FreeBuffer();
  if (budget_ != nullptr) budget_->Acquire(bytes);
  held_ = bytes;
  bytes_.reserve(bytes);
}

// Grows the buffer of a file that grew while read, keeping what was read.
void TextReader::Grow(std::size_t bytes) {
  if (bytes > held_) {
    if (budget_ != nullptr) budget_->Take(bytes - held_);
    held_ = bytes;
  }
  bytes_.resize(bytes);
}

void TextReader::TrimBuffer() {
  if (held_ > keptBytes_) FreeBuffer();
}

// Reads fd to its end straight into the buffer, which starts one byte larger
// than the file so its end shows without growing; a file that grows meanwhile
// is followed up to one byte past kMaxTextFileBytes. Returns 0 or the errno.
int TextReader::ReadToEnd(int fd, std::size_t expectedBytes) {
  const std::size_t first = std::min(expectedBytes, kMaxTextFileBytes) + 1;
  Reserve(first);
  if (bytes_.size() < first) bytes_.resize(first);
  std::size_t used = 0;
  for (;;) {
    if (used == bytes_.size()) {
      if (used > kMaxTextFileBytes) break;
      Grow(std::min(used * 2, kMaxTextFileBytes + 1));
    }
    const ssize_t got = ::read(fd, bytes_.data() + used, bytes_.size() - used);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return errno;
    if (got == 0) break;
    used += static_cast<std::size_t>(got);
  }
  bytesRead_ = used;
  return 0;
}

std::optional<ReadFailure> TextReader::ReadOpenFile(int fd, std::size_t expectedBytes) {
  if (expectedBytes > kMaxTextFileBytes) return ReadFailure{FileFailure::TooLarge, 0};
  if (const int error = ReadToEnd(fd, expectedBytes); error != 0) {
    return ReadFailure{FileFailure::Read, error};
  }
  if (bytesRead_ > kMaxTextFileBytes) return ReadFailure{FileFailure::TooLarge, 0};
  return std::nullopt;
}

std::optional<ReadFailure> TextReader::Read(int folderFd, const char* name, std::string_view& text,
                                            TextEnd end) {
  text = {};
  bytesRead_ = 0;
  textIsConverted_ = false;
  end_ = end;
  // Opening a fifo or a device must not block, and none of them is a file.
  FileDescriptor file(::openat(folderFd, name, O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!file.valid()) return ReadFailure{FileFailure::Open, errno};
  struct stat info;
  if (::fstat(file.get(), &info) != 0) return ReadFailure{FileFailure::Open, errno};
  if (S_ISDIR(info.st_mode)) return ReadFailure{FileFailure::Open, EISDIR};
  if (!S_ISREG(info.st_mode)) return ReadFailure{FileFailure::Open, EINVAL};
  if (auto failure = ReadOpenFile(file.get(), static_cast<std::size_t>(info.st_size))) {
    bytesRead_ = 0;
    return failure;
  }
  if (const int error = file.Close(); error != 0) {
    bytesRead_ = 0;
    return ReadFailure{FileFailure::Read, error};
  }
  if (auto converted = Utf16FileText(FileBytes(), end)) {
    converted_ = std::move(*converted);
    textIsConverted_ = true;
    text = converted_;
    return std::nullopt;
  }
  text = FileBytes().substr(0, TextSize());
  return std::nullopt;
}

std::string_view TextReader::FileBytes() const { return {bytes_.data(), bytesRead_}; }

std::size_t TextReader::TextSize() const {
  const std::string_view bytes = FileBytes();
  return end_ == TextEnd::FileEnd ? bytes.size() : std::min(bytes.size(), bytes.find('\0'));
}

std::string TextReader::TakeText() {
  if (textIsConverted_) return std::move(converted_);
  bytes_.resize(TextSize());
  bytesRead_ = 0;
  std::string text = std::move(bytes_);
  FreeBuffer();
  return text;
}

}  // namespace vextora
