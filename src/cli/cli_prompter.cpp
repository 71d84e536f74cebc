/*
 * Writes messages for the user to one stream with their controls escaped, and keeps at most one
 * progress line. Show and both forms of Report end in Tell, which, like TellLines, first removes
 * the progress line. progressShown_ carries that state between calls.
 */
#include "cli/cli_prompter.h"

#include <algorithm>

#include "cli/escape_controls.h"
#include "cli/message_texts.h"
#include "files/display_utf8.h"

namespace vextora {

namespace {

// Returns to the first column and erases to the end of the line, so a shorter progress line leaves
// no remains.
constexpr const char* kEraseLine = "\r\033[K";

// error with its path made valid UTF-8, as messages quote it.
FileError Displayable(FileError error) {
  error.path = DisplayUtf8(error.path);
  return error;
}

}  // namespace

void CliPrompter::Show(const std::string& text) { Tell(DisplayUtf8(text)); }

void CliPrompter::Report(const FileError& error, const std::string& message) {
  const std::string detail = FailureDetail(Displayable(error), message);
  Tell(detail.empty() ? message : message + " (" + detail + ")");
}

void CliPrompter::Report(const FileError& error) {
  const std::string message = cli_text::Failure(error);
  // "Not a directory" would only repeat the message in the system's words.
  if (IsNotAFolder(error)) {
    Tell(message);
  } else {
    Report(error, message);
  }
}

void CliPrompter::Tell(const std::string& text) {
  EndProgress();
  err_ << EscapeControls(text) << '\n' << std::flush;
}

void CliPrompter::TellLines(const std::string& text) {
  EndProgress();
  std::string::size_type start = 0;
  while (start < text.size()) {
    // A last line without a break makes find return npos, which min turns into the end of the
    // text.
    const std::string::size_type end = std::min(text.find('\n', start), text.size());
    err_ << EscapeControls(std::string_view(text).substr(start, end - start)) << '\n';
    start = end + 1;
  }
  err_ << std::flush;
}

void CliPrompter::ShowProgress(const std::string& line) {
  if (!terminal_) return;
  err_ << kEraseLine << EscapeControls(line) << std::flush;
  progressShown_ = true;
}

void CliPrompter::EndProgress() {
  if (!progressShown_) return;
  err_ << kEraseLine << std::flush;
  progressShown_ = false;
}

}  // namespace vextora
