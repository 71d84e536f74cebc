#include "cli/cli_prompter.h"

#include "files/display_utf8.h"

namespace vextora {

namespace {
constexpr const char* kEraseLine = "\r\033[K";
}

void CliPrompter::Show(const std::string& text) { Tell(DisplayUtf8(text)); }

FileError CliPrompter::Displayable(FileError error) {
  error.path = DisplayUtf8(error.path);
  return error;
}

void CliPrompter::Report(const FileError& error, const std::string& message) {
  const std::string detail = FailureDetail(Displayable(error), message);
  Tell(detail.empty() ? message : message + " (" + detail + ")");
}

void CliPrompter::Tell(const std::string& text) {
  EndProgress();
  err_ << text << '\n' << std::flush;
}

void CliPrompter::ShowProgress(const std::string& line) {
  if (!terminal_) return;
  err_ << kEraseLine << line << std::flush;
  progressShown_ = true;
}

void CliPrompter::EndProgress() {
  if (!progressShown_) return;
  err_ << kEraseLine << std::flush;
  progressShown_ = false;
}

}  // namespace vextora
