#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "files/prompter.h"

namespace vextora::testing {

// Records every message and question, and answers from queues filled by the
// test. An unexpected question answers No; an unexpected dialog is cancelled.
class RecordingPrompter : public Prompter {
 public:
  std::vector<std::string> messages;
  std::vector<std::string> questions;
  std::vector<std::string> folderStarts;  // each folder chooser's start folder
  std::deque<bool> yesNoAnswers;
  std::deque<std::optional<std::string>> folderAnswers;
  std::deque<std::optional<std::string>> saveAnswers;

  void Show(const std::string& text) override { messages.push_back(text); }

  bool AskYesNo(const std::string& text) override {
    questions.push_back(text);
    return Pop(yesNoAnswers, false);
  }

  // Every question is answered at once: none is ever open to withdraw.
  void WithdrawQuestion() override {}

  std::optional<std::string> ChooseFolder(const std::string&, const std::string&,
                                          const std::string& startFolder) override {
    folderStarts.push_back(startFolder);
    return Pop(folderAnswers, std::optional<std::string>{});
  }

  std::optional<std::string> ChooseSaveFile(const std::string&, const std::string&) override {
    return Pop(saveAnswers, std::optional<std::string>{});
  }

 private:
  template <typename T>
  static T Pop(std::deque<T>& queue, T fallback) {
    if (queue.empty()) return fallback;
    T front = std::move(queue.front());
    queue.pop_front();
    return front;
  }
};

}  // namespace vextora::testing
