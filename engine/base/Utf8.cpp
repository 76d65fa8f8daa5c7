/*
 * Converts between UTF-8 bytes and code points. Decoding, counting and truncating all step through
 * the text with next(), so they agree on what one code point is, even in malformed input; encoding
 * goes the other way through append().
 */
#include "engine/base/Utf8.h"

namespace engine::utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes the sequence at `text[i]`, advancing `i` past it.
char32_t next(std::string_view text, std::size_t& i) {
    // Needs i inside the text. At least one byte is consumed on every path, which is what makes
    // the callers' loops end.
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) {
        return lead;
    }
    int extra = 0;
    char32_t cp = 0;
    // The smallest value that needs this sequence length. It exposes overlong forms: C0 80 decodes
    // to 0, below 0x80, and is replaced.
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, minimum = 0x10000;
    } else {
        return kReplacement;
    }
    for (int k = 0; k < extra; ++k) {
        // The offending byte is not consumed, so it starts the next code point: E2 41 gives U+FFFD
        // and then 'A'.
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            return kReplacement;
        }
        // Each continuation byte adds six bits: C3 A9 starts with 3 and becomes (3 << 6) | 0x29 =
        // 0xE9.
        cp = (cp << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
    return (cp < minimum || cp > 0x10FFFF || surrogate) ? kReplacement : cp;
}

void append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

std::vector<char32_t> decode(std::string_view text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        out.push_back(next(text, i));
    }
    return out;
}

std::string encode(const std::vector<char32_t>& codePoints) {
    std::string out;
    for (char32_t cp : codePoints) {
        append(out, cp);
    }
    return out;
}

std::size_t length(std::string_view text) {
    return decode(text).size();
}

std::string truncate(std::string_view text, std::size_t maxCodePoints) {
    std::size_t i = 0;
    for (std::size_t n = 0; n < maxCodePoints && i < text.size(); ++n) {
        next(text, i);
    }
    // The cut falls where next() stopped, never inside a valid sequence; malformed bytes before it
    // are copied unchanged.
    return std::string(text.substr(0, i));
}

}  // namespace engine::utf8
