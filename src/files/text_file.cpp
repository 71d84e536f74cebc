/*
 * Reads and saves whole files by path, turning the errno from TextReader or SaveText into a
 * FileError that names the path.
 */
#include "files/text_file.h"

#include <fcntl.h>

#include <string>

#include "files/safe_save.h"
#include "files/text_reader.h"

namespace vextora {

TextRead ReadTextFile(const std::string& path, TextEnd end) {
  TextReader reader;
  std::string_view text;
  if (const auto failed = reader.Read(AT_FDCWD, path.c_str(), text, end)) {
    return {{}, FileError{failed->failure, path, failed->error}};
  }
  // The view points into reader, which ends here, so the text is moved out.
  return {reader.TakeText(), std::nullopt};
}

FileResult WriteTextFile(const std::string& text, const std::string& path) {
  if (const int error = SaveText(text, path); error != 0) {
    return FileError{FileFailure::Write, path, error};
  }
  return std::nullopt;
}

}  // namespace vextora
