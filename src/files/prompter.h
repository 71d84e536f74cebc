#pragma once

#include <optional>
#include <string>

namespace vextora {

// Everything that asks or tells the user goes through this seam: the window
// answers with Qt dialogs, the command line with standard error, tests with a
// recorder. Texts are UTF-8; a path quoted inside one keeps its own bytes.
class Prompter {
 public:
  virtual ~Prompter() = default;

  // A modal message with an OK button (the warning kind).
  virtual void Show(const std::string& text) = 0;

  // A modal notice with an OK button: the work asked for is done, nothing
  // went wrong. Told as Show tells where nothing tells them apart.
  virtual void Inform(const std::string& text) { Show(text); }

  // A modal question with Yes and No; true only for Yes.
  virtual bool AskYesNo(const std::string& text) = 0;

  // Closes the question AskYesNo is showing, when what it asks about has
  // gone meanwhile; AskYesNo then returns false. Nothing when none is open.
  virtual void WithdrawQuestion() = 0;

  // The folder chooser: caption, prompt above the tree, start folder. Empty
  // when the user cancelled.
  virtual std::optional<std::string> ChooseFolder(const std::string& caption,
                                                  const std::string& prompt,
                                                  const std::string& startFolder) = 0;

  // The save-file dialog, proposing proposedName and listing files that match
  // filter; it asks before an existing file is chosen. Empty when cancelled.
  virtual std::optional<std::string> ChooseSaveFile(const std::string& proposedName,
                                                    const std::string& filter) = 0;
};

// For places where nobody can answer (a command line, a worker, a benchmark):
// questions are declined and dialogs cancelled; only Show is left to define.
class TellOnlyPrompter : public Prompter {
 public:
  bool AskYesNo(const std::string&) override { return false; }
  void WithdrawQuestion() override {}  // a question here is answered at once
  std::optional<std::string> ChooseFolder(const std::string&, const std::string&,
                                          const std::string&) override {
    return std::nullopt;
  }
  std::optional<std::string> ChooseSaveFile(const std::string&, const std::string&) override {
    return std::nullopt;
  }
};

}  // namespace vextora
