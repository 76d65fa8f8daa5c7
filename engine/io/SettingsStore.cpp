/*
 * Keeps settings as text in a map, and on disk as one escaped key=value line per entry between a
 * header and a trailer. The constructor loads the file; getters and setters then work on the map
 * alone, and flush() writes the whole of it through Files::writeAtomically(). serialize() and
 * parse() mirror each other and must change together. An unusable file is moved aside at load, so
 * that a later flush need not overwrite it.
 */
#include "engine/io/SettingsStore.h"

#include <charconv>
#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

// parse() wants these exact bytes first, so changing them makes existing files read as corrupt.
constexpr std::string_view kHeader = "glimmerwick-settings 1\n";
// The last line: a file cut short at a line boundary still reads as corrupt.
constexpr std::string_view kTrailer = "end\n";
constexpr int kMaxAsideNames = 1000;

std::unique_ptr<SettingsStore>& shared() {
    static std::unique_ptr<SettingsStore> store;
    return store;
}

// Bytes that would break the line format (separators, control bytes, the escape itself) are
// written as \xHH.
bool needsEscape(unsigned char c) {
    return c < 0x20 || c == 0x7f || c == '\\' || c == '=';
}

// Writes two hex digits per escaped byte: "=" is 0x3d, so 3 and 13 give "\x3d". Bytes from 0x80
// up, as in UTF-8 text, pass unchanged.
void appendEscaped(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (needsEscape(c)) {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += ch;
        }
    }
}

// Lowercase only, the form appendEscaped() writes.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

bool unescape(std::string_view text, std::string& out) {
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // An escape needs three more characters after the backslash; one cut short makes the file
        // corrupt.
        if (i + 3 >= text.size() || text[i + 1] != 'x') {
            return false;
        }
        const int high = hexDigit(text[i + 2]);
        const int low = hexDigit(text[i + 3]);
        if (high < 0 || low < 0) {
            return false;
        }
        out += static_cast<char>(high * 16 + low);
        i += 3;
    }
    return true;
}

// 64 characters are ample for an int or a shortest-form double, so the result code is not checked.
template <class T>
std::string numberText(T value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Absent, non-numeric or out-of-range text gives the fallback. The end of the number is not
// compared with the end of the text, so a stored "2.5" read as int gives 2.
template <class T>
T parseNumber(const std::optional<std::string>& text, T fallback) {
    if (!text) {
        return fallback;
    }
    T value{};
    const char* begin = text->data();
    const auto result = std::from_chars(begin, begin + text->size(), value);
    return result.ec == std::errc() ? value : fallback;
}

}  // namespace

// The path is fixed when the store is built, so a writable folder set later has no effect before
// closeInstance().
SettingsStore& SettingsStore::instance() {
    std::unique_ptr<SettingsStore>& store = shared();
    if (!store) {
        store = std::make_unique<SettingsStore>(Files::instance().writablePath() + kFileName);
    }
    return *store;
}

// References obtained from instance() dangle after this.
void SettingsStore::closeInstance() {
    shared().reset();
}

SettingsStore::SettingsStore(std::string path) : path_(std::move(path)) {
    load();
}

void SettingsStore::load() {
    removeStaleTemporary();
    std::error_code error;
    if (!std::filesystem::exists(path_, error)) {
        return;
    }
    const std::optional<std::string> bytes = Files::readPath(path_);
    if (!bytes) {
        keepAside("unreadable");
        return;
    }
    // parse() may have filled part of the map before failing, hence the clear().
    if (!parse(*bytes, entries_)) {
        entries_.clear();
        keepAside("corrupt");
    }
}

// What a flush cut short left behind; whatever it is (even a folder), the next flush needs its
// name. The store itself is still the last whole flush.
void SettingsStore::removeStaleTemporary() {
    const std::string temporary = path_ + ".tmp";
    std::error_code error;
    // symlink_status() looks at the name itself, so a link to nowhere is found as well.
    if (!std::filesystem::exists(std::filesystem::symlink_status(temporary, error))) {
        return;
    }
    std::filesystem::remove_all(temporary, error);
    if (error) {
        log("Settings store: cannot remove the stale %s (%s)", temporary.c_str(),
            error.message().c_str());
    } else {
        log("Settings store: removed the stale %s", temporary.c_str());
    }
}

void SettingsStore::keepAside(const char* why) {
    std::string aside = path_ + ".corrupt";
    std::error_code error;
    // Tries ".corrupt", then ".corrupt.1" and so on up to ".corrupt.999". That last name is used
    // without a test, and the rename replaces a file there.
    for (int n = 1; n < kMaxAsideNames && std::filesystem::exists(aside, error); ++n) {
        aside = path_ + ".corrupt." + std::to_string(n);
    }
    std::filesystem::rename(path_, aside, error);
    if (error) {
        log("Settings store %s is %s and could not be kept aside (%s); starting empty",
            path_.c_str(), why, error.message().c_str());
    } else {
        log("Settings store %s is %s; kept aside as %s, starting empty", path_.c_str(), why,
            aside.c_str());
    }
}

std::optional<std::string> SettingsStore::text(std::string_view key) const {
    const auto it = entries_.find(key);
    if (it == entries_.end()) {
        return std::nullopt;
    }
    return it->second;
}

bool SettingsStore::getBool(std::string_view key, bool fallback) const {
    const std::optional<std::string> value = text(key);
    // An absent key equals neither word and ends at the fallback, as does other text such as "1".
    if (value == "true") {
        return true;
    }
    if (value == "false") {
        return false;
    }
    return fallback;
}

int SettingsStore::getInt(std::string_view key, int fallback) const {
    return parseNumber(text(key), fallback);
}

float SettingsStore::getFloat(std::string_view key, float fallback) const {
    return parseNumber(text(key), fallback);
}

double SettingsStore::getDouble(std::string_view key, double fallback) const {
    return parseNumber(text(key), fallback);
}

std::string SettingsStore::getString(std::string_view key, std::string fallback) const {
    std::optional<std::string> value = text(key);
    return value ? std::move(*value) : std::move(fallback);
}

void SettingsStore::setBool(std::string_view key, bool value) {
    setString(key, value ? "true" : "false");
}

void SettingsStore::setInt(std::string_view key, int value) {
    setString(key, numberText(value));
}

void SettingsStore::setFloat(std::string_view key, float value) {
    setString(key, numberText(value));
}

void SettingsStore::setDouble(std::string_view key, double value) {
    setString(key, numberText(value));
}

// The other setters end here too, so getters see the new text at once while the file waits for
// flush().
void SettingsStore::setString(std::string_view key, std::string_view value) {
    entries_.insert_or_assign(std::string(key), std::string(value));
}

void SettingsStore::remove(std::string_view key) {
    const auto it = entries_.find(key);
    if (it != entries_.end()) {
        entries_.erase(it);
    }
}

bool SettingsStore::flush() const {
    std::string why;
    if (!Files::writeAtomically(path_, serialize(entries_), &why)) {
        log("Settings store: %s", why.c_str());
        return false;
    }
    return true;
}

// The map is sorted, so equal entries give equal bytes. A key "a=b" with the value "1" becomes the
// line "a\x3db=1".
std::string SettingsStore::serialize(const Entries& entries) {
    std::string out(kHeader);
    for (const auto& [key, value] : entries) {
        appendEscaped(out, key);
        out += '=';
        appendEscaped(out, value);
        out += '\n';
    }
    out += kTrailer;
    return out;
}

bool SettingsStore::parse(std::string_view bytes, Entries& out) {
    out.clear();
    // The size test keeps remove_suffix() below within the body, should the header and trailer
    // ever share bytes.
    if (!bytes.starts_with(kHeader) || !bytes.ends_with(kTrailer) ||
        bytes.size() < kHeader.size() + kTrailer.size()) {
        return false;
    }
    std::string_view body = bytes.substr(kHeader.size());
    body.remove_suffix(kTrailer.size());
    std::string key;
    std::string value;
    while (!body.empty()) {
        const size_t end = body.find('\n');
        if (end == std::string_view::npos) {
            return false;
        }
        const std::string_view line = body.substr(0, end);
        body.remove_prefix(end + 1);
        const size_t equals = line.find('=');
        // The first "=" is the separator, since escaping leaves none inside a key. Duplicates are
        // looked for after unescaping, so "a" and "\x61" count as the same key and fail.
        if (equals == std::string_view::npos || !unescape(line.substr(0, equals), key) ||
            !unescape(line.substr(equals + 1), value) || out.contains(key)) {
            return false;
        }
        out.emplace(key, value);
    }
    return true;
}

}  // namespace engine
