/*
 * Hands the new object to the release pool, which then owns it.
 */
#include "common/FrameString.h"

FrameString* FrameString::create(std::string text) {
    auto* string = new FrameString(std::move(text));
    string->autorelease();
    return string;
}
