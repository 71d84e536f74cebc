#include "app/gui_thread_prompter.h"

namespace vextora {

// Every call takes copies of its texts: a closed hand-over returns to the
// worker while the call may still be running on the GUI thread.

GuiThreadPrompter::GuiThreadPrompter(GuiThreadCalls& calls, Prompter& target)
    : calls_(calls), target_(target) {}

void GuiThreadPrompter::Show(const std::string& text) {
  calls_.Run([&target = target_, text] { target.Show(text); });
}

bool GuiThreadPrompter::AskYesNo(const std::string& text) {
  return calls_.Get<bool>([&target = target_, text] { return target.AskYesNo(text); })
      .value_or(false);
}

std::optional<std::string> GuiThreadPrompter::ChooseFolder(const std::string& caption,
                                                           const std::string& prompt,
                                                           const std::string& startFolder) {
  return calls_
      .Get<std::optional<std::string>>([&target = target_, caption, prompt, startFolder] {
        return target.ChooseFolder(caption, prompt, startFolder);
      })
      .value_or(std::nullopt);
}

std::optional<std::string> GuiThreadPrompter::ChooseSaveFile(const std::string& proposedName,
                                                             const std::string& filter) {
  return calls_
      .Get<std::optional<std::string>>([&target = target_, proposedName, filter] {
        return target.ChooseSaveFile(proposedName, filter);
      })
      .value_or(std::nullopt);
}

}  // namespace vextora
