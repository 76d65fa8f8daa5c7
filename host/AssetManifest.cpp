/*
 * Turns tab-separated manifest text into a list of entries and answers lookups by name. Reading a
 * file loads it whole and hands the text to the parser, which goes line by line, skipping blank
 * lines and those starting with "#". The first bad line discards the entire result and is reported
 * by its number, so a manifest is either complete or absent. Entries keep the order of the text.
 */
#include "host/AssetManifest.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace host {

namespace {

// Empty pieces are kept, so "a;;b" gives three parts and an empty text gives one empty part.
// parseLine relies on this to find its fields by position.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        // On the last piece end is npos, so the count is far too large and substr cuts it to what
        // remains.
        parts.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

bool parseInt(const std::string& text, int* value) {
    char* end = nullptr;
    long parsed = std::strtol(text.c_str(), &end, 10);
    // The whole text must be a number from 0 to 8192: "12px" fails because end stops at "p", and
    // an overflowing number fails because strtol clamps it far above the limit.
    if (text.empty() || *end != '\0' || parsed < 0 || parsed > 8192) {
        return false;
    }
    *value = static_cast<int>(parsed);
    return true;
}

// "#RRGGBB" or "#RRGGBBAA".
bool parseColour(const std::string& text, uint32_t* colour) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
        return false;
    }
    char* end = nullptr;
    // Six digits get a full alpha appended, so "#102030" becomes 0x102030ff; eight digits are
    // taken as they are.
    unsigned long parsed = std::strtoul(text.c_str() + 1, &end, 16);
    if (*end != '\0') {
        return false;
    }
    *colour = static_cast<uint32_t>(text.size() == 7 ? (parsed << 8) | 0xff : parsed);
    return true;
}

// Only the first "=" splits a pair, so "a=b=c" gives key "a" the value "b=c". A piece without "="
// is dropped, and a repeated key keeps its last value.
std::map<std::string, std::string> parseOptions(const std::string& text) {
    std::map<std::string, std::string> options;
    for (const std::string& pair : split(text, ';')) {
        size_t equals = pair.find('=');
        if (equals != std::string::npos) {
            options[pair.substr(0, equals)] = pair.substr(equals + 1);
        }
    }
    return options;
}

std::optional<AssetEntry> parseLine(std::string_view line) {
    std::vector<std::string> fields = split(line, '\t');
    if (fields.size() < 5 || fields.size() > 6 || fields[0].empty() || fields[3].empty()) {
        return std::nullopt;
    }
    AssetEntry entry;
    entry.name = fields[0];
    entry.kind = fields[3];
    if (!parseInt(fields[1], &entry.width) || !parseInt(fields[2], &entry.height) ||
        !parseColour(fields[4], &entry.colour)) {
        return std::nullopt;
    }
    if (fields.size() == 6) {
        entry.options = parseOptions(fields[5]);
    }
    return entry;
}

}  // namespace

std::string AssetEntry::option(const std::string& key, const std::string& fallback) const {
    auto found = options.find(key);
    return found == options.end() ? fallback : found->second;
}

// Falls back when the key is missing, its value is empty or anything follows the number, as in
// "1.5x".
double AssetEntry::number(const std::string& key, double fallback) const {
    std::string text = option(key);
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    return text.empty() || *end != '\0' ? fallback : value;
}

std::optional<AssetManifest> AssetManifest::load(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = "cannot read the asset manifest " + path;
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), error);
}

std::optional<AssetManifest> AssetManifest::parse(std::string_view text, std::string* error) {
    AssetManifest manifest;
    int number = 0;
    for (std::string line : split(text, '\n')) {
        // Skipped lines count too, so the number in the error matches the line in the file.
        ++number;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::optional<AssetEntry> entry = parseLine(line);
        if (!entry) {
            *error = "bad asset manifest line " + std::to_string(number) + ": " + line;
            return std::nullopt;
        }
        manifest.entries_.push_back(std::move(*entry));
    }
    return manifest;
}

// Scans in order, so the first of two equal names wins. The pointer leads into this manifest's own
// list and must not outlive it.
const AssetEntry* AssetManifest::find(std::string_view name) const {
    for (const AssetEntry& entry : entries_) {
        if (entry.name == name) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace host
