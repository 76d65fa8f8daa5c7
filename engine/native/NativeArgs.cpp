/*
 * Converts script arguments on demand; an absent index reads as "", which becomes 0 or false.
 */
#include "engine/native/NativeArgs.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace engine {

std::string NativeArgs::text(size_t i) const {
    return i < values_.size() ? values_[i] : "";
}

int NativeArgs::integer(size_t i) const {
    std::string value = text(i);
    errno = 0;
    // Parsing stops at the first non-digit: "12abc" gives 12, "abc" gives 0.
    long parsed = std::strtol(value.c_str(), nullptr, 10);
    if (parsed > INT_MAX) {
        return INT_MAX;
    }
    if (parsed < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(parsed);
}

bool NativeArgs::boolean(size_t i) const {
    std::string value = text(i);
    // Tested first because integer() would turn "true" into 0.
    if (value == "true" || value == "false") {
        return value == "true";
    }
    return integer(i) != 0;
}

}  // namespace engine
