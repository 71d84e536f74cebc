#include "cli/cli_prompter.h"

namespace vextora {

namespace {
constexpr const char* kEraseLine = "\r\033[K";
}

void CliPrompter::Show(const std::string& text) {
  Tell(text);
  ++messageCount_;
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
