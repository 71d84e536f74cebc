#pragma once

#include <ostream>
#include <string>

#include "files/prompter.h"

namespace vextora {

// The user of the command line is told everything on standard error: each
// message the window would show in a box on a line of its own (UTF-8), and, on a
// terminal only, one progress line that is redrawn in place. Every message means
// a file could not be read or written, so the count decides the exit status.
// Nobody can answer a question here: questions are declined, dialogs cancelled.
class CliPrompter : public TellOnlyPrompter {
 public:
  CliPrompter(std::ostream& err, bool errIsTerminal) : err_(err), terminal_(errIsTerminal) {}

  void Show(const std::string& text) override;

  int MessageCount() const { return messageCount_; }

  // A line that reports rather than warns (the code count, the end of a batch).
  void Tell(const std::string& text);

  // Replaces the progress line (nothing when err is not a terminal).
  void ShowProgress(const std::string& line);
  // Removes the progress line, so what follows starts on a clean line.
  void EndProgress();

 private:
  std::ostream& err_;
  bool terminal_;
  bool progressShown_ = false;
  int messageCount_ = 0;
};

}  // namespace vextora
