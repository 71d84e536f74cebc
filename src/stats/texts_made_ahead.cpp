#include "stats/texts_made_ahead.h"

#include <utility>

namespace vextora {
namespace {

// Enough to ride over a slow write or sync, few enough that the texts waiting
// stay a small part of the memory.
constexpr std::size_t kTextsAhead = 32;

}  // namespace

TextsMadeAhead::TextsMadeAhead(std::size_t count, std::function<std::string(std::size_t)> make)
    : count_(count),
      make_(std::move(make)),
      maker_([this](std::stop_token stop) { MakeAll(stop); }) {}

void TextsMadeAhead::MakeAll(const std::stop_token& stop) {
  for (std::size_t k = 0; k < count_; ++k) {
    {
      std::unique_lock lock(mutex_);
      if (!changed_.wait(lock, stop, [this] { return made_.size() < kTextsAhead; })) return;
    }
    std::string text;
    std::exception_ptr failure;
    try {
      text = make_(k);
    } catch (...) {
      failure = std::current_exception();
    }
    std::lock_guard lock(mutex_);
    if (failure) {
      failure_ = failure;
    } else {
      made_.push_back(std::move(text));
    }
    changed_.notify_all();
    if (failure) return;
  }
}

std::string TextsMadeAhead::Take() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !made_.empty() || failure_; });
  if (made_.empty()) std::rethrow_exception(failure_);
  std::string text = std::move(made_.front());
  made_.pop_front();
  changed_.notify_all();
  return text;
}

}  // namespace vextora
