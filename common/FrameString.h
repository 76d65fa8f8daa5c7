#pragma once

#include <string>

#include "engine/base/Object.h"

// A text handed out as a C string that lives until the end of the frame (the release pool).
class FrameString : public engine::Object {
  public:
    // Autoreleased.
    static FrameString* create(std::string text);
    const char* c_str() const { return text_.c_str(); }

  private:
    explicit FrameString(std::string text) : text_(std::move(text)) {}
    std::string text_;
};
