#pragma once

#include <mutex>
#include <string>

// A text that one thread may write while another reads it (platform callbacks store
// paths that the main loop reads every frame).
class LockedString {
  public:
    std::string get() const {
        std::lock_guard lock(mutex_);
        return text_;
    }
    void set(std::string text) {
        std::lock_guard lock(mutex_);
        text_ = std::move(text);
    }

  private:
    mutable std::mutex mutex_;
    std::string text_;
};
