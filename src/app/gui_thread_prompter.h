#pragma once

#include "app/gui_thread_calls.h"
#include "files/prompter.h"

namespace vextora {

// The prompter a worker thread uses: each call is carried out by the window's
// own prompter on the GUI thread while the worker waits, so that prompter (and
// every dialog it opens) only ever runs there. Once the calls are closed,
// messages are dropped, questions answered No and choosers cancelled.
class GuiThreadPrompter : public Prompter {
 public:
  // target must outlive every call handed over, including one still running
  // after calls was closed.
  GuiThreadPrompter(GuiThreadCalls& calls, Prompter& target);

  void Show(const std::string& text) override;
  bool AskYesNo(const std::string& text) override;
  std::optional<std::string> ChooseFolder(const std::string& caption, const std::string& prompt,
                                          const std::string& startFolder) override;
  std::optional<std::string> ChooseSaveFile(const std::string& proposedName,
                                            const std::string& filter) override;

 private:
  GuiThreadCalls& calls_;
  Prompter& target_;
};

}  // namespace vextora
