#pragma once

#include <ostream>
#include <string>

#include "files/file_error.h"
#include "files/prompter.h"

namespace vextora {

// The user of the command line is told everything on standard error, in UTF-8:
// each failure on a line of its own, and, on a terminal only, one progress line
// that is redrawn in place. Every text goes out through here with its controls
// escaped (EscapeControls), so no name or line of a file steers the terminal.
// Nobody can answer a question here: questions are declined, dialogs cancelled.
class CliPrompter : public TellOnlyPrompter {
 public:
  CliPrompter(std::ostream& err, bool errIsTerminal) : err_(err), terminal_(errIsTerminal) {}

  void Show(const std::string& text) override;

  // A failure: the window's message for it (message, cli_text::Failure by
  // default), then the path unless the message names it, and the system's
  // reason. A path that is not UTF-8 is shown decoded as GB18030.
  void Report(const FileError& error, const std::string& message);
  void Report(const FileError& error);

  // A line that reports rather than warns (the code count, the end of a batch).
  void Tell(const std::string& text);
  // Lines of text (a usage message and the help): each line's controls are
  // escaped, the line breaks stay.
  void TellLines(const std::string& text);

  // Replaces the progress line (nothing when err is not a terminal).
  void ShowProgress(const std::string& line);
  // Removes the progress line, so what follows starts on a clean line.
  void EndProgress();

 private:
  std::ostream& err_;
  bool terminal_;
  bool progressShown_ = false;
};

}  // namespace vextora
