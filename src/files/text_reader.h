#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "files/file_error.h"
#include "files/utf16_text.h"

namespace vextora {

class TextBudget;

// Why a file gave no text: the failure as ReadTextFile reports it, and the errno.
struct ReadFailure {
  FileFailure failure = FileFailure::Open;
  int error = 0;
};

// Reads files one after another into a buffer it keeps, so that reading many
// small files allocates nothing per file. Each text is as ReadTextFile gives
// it (files/text_file.h). With a budget, every byte of the buffer is counted
// in it while held, and a buffer grown past keptBytes is given back after its
// file, so that one large file does not hold memory through many small ones.
class TextReader {
 public:
  explicit TextReader(TextBudget* budget = nullptr, std::size_t keptBytes = 0)
      : budget_(budget), keptBytes_(keptBytes) {}
  ~TextReader();
  TextReader(const TextReader&) = delete;
  TextReader& operator=(const TextReader&) = delete;

  // Reads name, opened relative to the folder descriptor folderFd (AT_FDCWD
  // for a path), into text, which stays valid until the next Read. On
  // failure text is empty.
  std::optional<ReadFailure> Read(int folderFd, const char* name, std::string_view& text,
                                  TextEnd end = TextEnd::FirstZero);

  // The last text read, taken out of the reader as a string.
  std::string TakeText();

  // Gives back a buffer larger than keptBytes; called between files.
  void TrimBuffer();
  // Gives back the buffer whatever its size; called when a worker has no more
  // files, since a reader waiting for a file larger than the budget waits
  // until no other reader holds anything.
  void FreeBuffer();

 private:
  std::optional<ReadFailure> ReadOpenFile(int fd, std::size_t expectedBytes);
  int ReadToEnd(int fd, std::size_t expectedBytes);
  void Reserve(std::size_t bytes);
  void Grow(std::size_t bytes);
  // The bytes of the file read last.
  std::string_view FileBytes() const;
  // The bytes of the unconverted text read last, as its TextEnd has it.
  std::size_t TextSize() const;

  TextBudget* const budget_;
  const std::size_t keptBytes_;
  // Keeps its size from file to file, since resizing it would fill it with
  // zeros each time for the read to overwrite; bytesRead_ of it are the file's.
  std::string bytes_;
  std::size_t bytesRead_ = 0;
  std::size_t held_ = 0;  // bytes of the budget the buffer holds
  std::string converted_;
  bool textIsConverted_ = false;
  TextEnd end_ = TextEnd::FirstZero;  // of the last text read
};

}  // namespace vextora
