/*
 * Turns XML property list text into a PlistValue tree. load() fetches the bytes through Files and
 * hands them to parse(), which has readDocument() build the pugixml tree and Reader walk it
 * recursively: read() picks by element name, and readDict() and readArray() call it back for their
 * children. Failures travel as Error values; the first one ends the walk and becomes the whole
 * result, so no partial tree comes out.
 */
#include "engine/io/Plist.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <pugixml.hpp>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

// Whitespace around scalar texts is not part of the value.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlank = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlank);
    // Text of blanks only must stop here: npos as a start would make substr() throw.
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

// The concatenated character data of an element; nullopt when it holds elements.
std::optional<std::string> textOf(const pugi::xml_node& element) {
    std::string text;
    // A CDATA section or a dropped comment splits the text into several nodes, so the pieces are
    // joined: "a", a comment and "b" give "ab".
    for (const pugi::xml_node& child : element.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            text += child.value();
        } else if (child.type() == pugi::node_element) {
            return std::nullopt;
        }
    }
    return text;
}

int base64Digit(char c) {
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 26;
    }
    if (c >= '0' && c <= '9') {
        return c - '0' + 52;
    }
    if (c == '+') {
        return 62;
    }
    if (c == '/') {
        return 63;
    }
    return -1;
}

// Base64 with blanks anywhere and optional padding at the end.
std::optional<PlistValue::Data> decodeBase64(std::string_view text) {
    PlistValue::Data out;
    uint32_t bits = 0;
    int count = 0;
    int padding = 0;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            continue;
        }
        if (c == '=') {
            ++padding;
            continue;
        }
        const int digit = base64Digit(c);
        if (digit < 0 || padding > 0) {
            return std::nullopt;
        }
        // Each digit adds 6 bits, so four make three bytes: "TWFu" is 19, 22, 5, 46, which
        // together are 0x4d616e, or "Man".
        bits = (bits << 6) | static_cast<uint32_t>(digit);
        if (++count == 4) {
            out.push_back(static_cast<uint8_t>(bits >> 16));
            out.push_back(static_cast<uint8_t>(bits >> 8));
            out.push_back(static_cast<uint8_t>(bits));
            bits = 0;
            count = 0;
        }
    }
    // A single leftover digit holds 6 bits, too few for a byte. The padding need not match the
    // digit count, but more than two "=" are refused.
    if (count == 1 || padding > 2) {
        return std::nullopt;
    }
    // Two leftover digits hold 12 bits and three hold 18; the shifts drop the 4 or 2 spare low
    // bits. "TWE=" leaves 79236: >> 10 gives 77 and >> 2, cut to a byte, gives 97, so "Ma".
    if (count >= 2) {
        out.push_back(static_cast<uint8_t>(bits >> (count == 2 ? 4 : 10)));
    }
    if (count == 3) {
        out.push_back(static_cast<uint8_t>(bits >> 2));
    }
    return out;
}

// Succeeds only when the number fills the whole text, so "12px", an empty text and a value out of
// T's range give nullopt. from_chars() takes no leading "+", hence its removal first.
template <class T>
std::optional<T> parseWhole(std::string_view text) {
    T value{};
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (text.empty() || result.ec != std::errc() || result.ptr != end) {
        return std::nullopt;
    }
    return value;
}

class Reader {
  public:
    // The depth is checked before going down, which bounds the recursion: the top value has depth
    // 0, depth 128 is still read and 129 gives an Error.
    PlistValue read(const pugi::xml_node& element, int depth) {
        if (depth > Plist::kMaxDepth) {
            return PlistValue::error("nested too deeply");
        }
        const std::string_view name = element.name();
        if (name == "dict") {
            return readDict(element, depth);
        }
        if (name == "array") {
            return readArray(element, depth);
        }
        if (name == "true" || name == "false") {
            // Whitespace counts as content here, since readDocument() keeps blank text nodes.
            return element.first_child()
                       ? PlistValue::error("<" + std::string(name) + "> not empty")
                       : PlistValue::boolean(name == "true");
        }
        const std::optional<std::string> text = textOf(element);
        if (!text) {
            return PlistValue::error("<" + std::string(name) + "> holds elements");
        }
        return readScalar(name, *text);
    }

  private:
    PlistValue readScalar(std::string_view name, const std::string& text) {
        if (name == "string") {
            return PlistValue::string(text);
        }
        if (name == "date") {
            return PlistValue::date(std::string(trimmed(text)));
        }
        if (name == "integer") {
            const std::optional<int64_t> value = parseWhole<int64_t>(trimmed(text));
            return value ? PlistValue::integer(*value)
                         : PlistValue::error("bad integer \"" + text + "\"");
        }
        if (name == "real") {
            const std::optional<double> value = parseWhole<double>(trimmed(text));
            // from_chars() also accepts "inf" and "nan", which are refused here.
            return value && std::isfinite(*value) ? PlistValue::real(*value)
                                                  : PlistValue::error("bad real \"" + text + "\"");
        }
        if (name == "data") {
            std::optional<PlistValue::Data> bytes = decodeBase64(text);
            return bytes ? PlistValue::data(std::move(*bytes))
                         : PlistValue::error("bad base64 data");
        }
        return PlistValue::error("unknown element <" + std::string(name) + ">");
    }

    // Takes the child elements as alternating keys and values; `key` is set while a value is due.
    // Being optional, it tells an empty key from none. A second key in place of a value goes to
    // read(), which knows no such element and returns an Error.
    PlistValue readDict(const pugi::xml_node& element, int depth) {
        PlistValue::Dict entries;
        std::optional<std::string> key;
        for (const pugi::xml_node& child : element.children()) {
            if (child.type() != pugi::node_element) {
                continue;
            }
            if (!key) {
                if (std::strcmp(child.name(), "key") != 0) {
                    return PlistValue::error("dict entry without <key>");
                }
                key = textOf(child);
                if (!key) {
                    return PlistValue::error("<key> holds elements");
                }
                continue;
            }
            PlistValue value = read(child, depth + 1);
            if (value.isError()) {
                return value;
            }
            entries.insert_or_assign(std::move(*key), std::move(value));
            // A moved-from optional still counts as set; without the reset the next key would be
            // taken for a value.
            key.reset();
        }
        if (key) {
            return PlistValue::error("<key> \"" + *key + "\" without a value");
        }
        return PlistValue::dict(std::move(entries));
    }

    PlistValue readArray(const pugi::xml_node& element, int depth) {
        PlistValue::Array items;
        for (const pugi::xml_node& child : element.children()) {
            if (child.type() != pugi::node_element) {
                continue;
            }
            PlistValue value = read(child, depth + 1);
            if (value.isError()) {
                return value;
            }
            items.push_back(std::move(value));
        }
        return PlistValue::array(std::move(items));
    }
};

PlistValue readDocument(std::string_view xml) {
    pugi::xml_document document;
    // parse_ws_pcdata keeps text made of blanks only, so a string element holding one space stays
    // " " rather than turning empty. The cost is blank nodes between elements, which the readers
    // skip by node type.
    const pugi::xml_parse_result parsed = document.load_buffer(
        xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata, pugi::encoding_utf8);
    if (!parsed) {
        return PlistValue::error(std::string(parsed.description()) + " at offset " +
                                 std::to_string(parsed.offset));
    }
    const pugi::xml_node root = document.document_element();
    if (std::strcmp(root.name(), "plist") != 0) {
        return PlistValue::error("root element is not <plist>");
    }
    // Looked up by type because line breaks before the value are children too. Later siblings are
    // not read.
    const pugi::xml_node value = root.find_child(
        [](const pugi::xml_node& node) { return node.type() == pugi::node_element; });
    if (!value) {
        return PlistValue::error("<plist> is empty");
    }
    return Reader().read(value, 0);
}

}  // namespace

PlistValue Plist::parse(std::string_view xml, std::string_view source) {
    PlistValue value = readDocument(xml);
    if (value.isError()) {
        log("Plist %.*s could not be read: %s", static_cast<int>(source.size()), source.data(),
            value.text().c_str());
    }
    return value;
}

PlistValue Plist::load(std::string_view file) {
    // An unreadable file comes back as nullopt as well and is reported the same way. This path
    // logs for itself, as parse() is not reached.
    const std::optional<std::string> bytes = Files::instance().readFile(file);
    if (!bytes) {
        log("Plist %.*s could not be read: file not found", static_cast<int>(file.size()),
            file.data());
        return PlistValue::error("file not found");
    }
    return parse(*bytes, file);
}

}  // namespace engine
