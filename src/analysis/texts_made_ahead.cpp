#include "analysis/texts_made_ahead.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace vextora {
namespace {

// Enough to ride over a slow write or sync, few enough that the texts waiting
// stay a small part of the memory.
constexpr std::size_t kTextsAhead = 32;

}  // namespace

TextsMadeAhead::TextsMadeAhead(std::size_t count, std::function<std::string(std::size_t)> make,
                               std::size_t makers)
    : count_(count), make_(std::move(make)) {
  makers = std::clamp<std::size_t>(makers, 1, kTextsAhead);
  makers_.reserve(makers);
  try {
    for (std::size_t n = 0; n < makers; ++n) {
      makers_.emplace_back([this](std::stop_token stop) { MakeAll(stop); });
    }
  } catch (const std::system_error&) {
    // Fewer makers only make the texts more slowly; with none, Take makes each.
  }
}

// Every maker is told before any is joined, so none goes on making texts
// while the one before it is waited for.
TextsMadeAhead::~TextsMadeAhead() {
  for (std::jthread& maker : makers_) maker.request_stop();
}

void TextsMadeAhead::MakeAll(const std::stop_token& stop) {
  for (;;) {
    std::size_t k = 0;
    {
      std::unique_lock lock(mutex_);
      const bool started = changed_.wait(lock, stop, [this] {
        return next_ >= count_ || failure_ || next_ - taken_ < kTextsAhead;
      });
      if (!started || stop.stop_requested() || next_ >= count_ || failure_) return;
      k = next_++;
    }
    std::string text;
    std::exception_ptr failure;
    try {
      text = make_(k);
    } catch (...) {
      failure = std::current_exception();
    }
    std::lock_guard lock(mutex_);
    if (!failure) {
      made_.emplace(k, std::move(text));
    } else if (!failure_ || k < failedAt_) {
      failedAt_ = k;
      failure_ = failure;
    }
    changed_.notify_all();
  }
}

std::string TextsMadeAhead::Take() {
  if (makers_.empty()) return make_(taken_++);
  std::unique_lock lock(mutex_);
  changed_.wait(lock,
                [this] { return made_.contains(taken_) || (failure_ && failedAt_ == taken_); });
  const auto text = made_.find(taken_);
  if (text == made_.end()) std::rethrow_exception(failure_);
  std::string result = std::move(text->second);
  made_.erase(text);
  ++taken_;
  changed_.notify_all();
  return result;
}

}  // namespace vextora
