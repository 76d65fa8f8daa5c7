#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::utf8 {

// Code points of a UTF-8 text; a malformed sequence becomes U+FFFD, never an error.
std::vector<char32_t> decode(std::string_view text);
std::string encode(const std::vector<char32_t>& codePoints);
std::size_t length(std::string_view text);
// The text cut after `maxCodePoints` code points.
std::string truncate(std::string_view text, std::size_t maxCodePoints);

}  // namespace engine::utf8
