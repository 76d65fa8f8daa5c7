/*
 * Turns values into the text that scripts compare, with one overload per type.
 */
#include "engine/native/ValueText.h"

#include <charconv>

namespace engine {

namespace {

template <class T>
std::string shortestText(T value) {
    char buffer[64];
    // Without a precision, to_chars writes the shortest exact form, so 0.1f gives "0.1". It adds
    // no terminator, hence the end pointer.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string valueText(bool value) {
    return value ? "true" : "false";
}
std::string valueText(int value) {
    return std::to_string(value);
}
std::string valueText(float value) {
    return shortestText(value);
}
std::string valueText(double value) {
    return shortestText(value);
}
std::string valueText(const std::string& value) {
    return value;
}

}  // namespace engine
