#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QString>

#include "files/prompter.h"

namespace vextora {

// The window's answer to the core's questions: message boxes, the folder
// chooser and the save-file dialog, each modal over and a child of the
// window it was opened from, the active one.
class QtPrompter : public Prompter {
 public:
  void Show(const std::string& text) override;
  void Inform(const std::string& text) override;
  bool AskYesNo(const std::string& text) override;
  void WithdrawQuestion() override;
  std::optional<std::string> ChooseFolder(const std::string& caption, const std::string& prompt,
                                          const std::string& startFolder) override;
  std::optional<std::string> ChooseSaveFile(const std::string& proposedName,
                                            const std::string& filter) override;

 private:
  QPointer<QMessageBox> questionBox_;  // while AskYesNo shows one
  std::string lastSaveFolder_;         // where the next save dialog starts
};

// Every message box's caption: the main window's title.
QString ApplicationCaption();

}  // namespace vextora
