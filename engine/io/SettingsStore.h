#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The persistent key-value settings store. Values are kept as text (true/false, decimal, the
// shortest text that reads back as the same float or double, or the string itself); keys and
// values may hold any bytes. Nothing reaches the disk until flush().
class SettingsStore {
  public:
    using Entries = std::map<std::string, std::string, std::less<>>;

    static constexpr const char* kFileName = "settings.store";

    // The game's store, loaded from kFileName in the writable folder on first use.
    static SettingsStore& instance();
    // Drops the game's store without flushing; the next instance() loads it from disk again
    // (a new process, or a new writable folder).
    static void closeInstance();

    // Loads the file at `path`, first removing what an interrupted flush left (path + ".tmp",
    // with one log line). A missing file gives an empty store. A corrupt or unreadable one
    // is renamed aside (path + ".corrupt", or ".corrupt.N" when taken), logged once, and the store
    // starts empty.
    explicit SettingsStore(std::string path);

    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    double getDouble(std::string_view key, double fallback = 0) const;
    std::string getString(std::string_view key, std::string fallback = {}) const;
    // The stored text, or nothing when the key is absent.
    std::optional<std::string> text(std::string_view key) const;

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setDouble(std::string_view key, double value);
    void setString(std::string_view key, std::string_view value);
    void remove(std::string_view key);

    // Writes the whole store to a temporary file and renames it over the store's file, so the
    // file is always either the old or the new store. On failure: one log line with the reason,
    // false, and the values in memory and the file on disk stay as they were.
    bool flush() const;

    const std::string& path() const { return path_; }
    const Entries& entries() const { return entries_; }

    // The file format, exposed for the loader's fuzz target. parse() fills `out` and returns
    // true only for a well-formed file.
    static std::string serialize(const Entries& entries);
    static bool parse(std::string_view bytes, Entries& out);

  private:
    void load();
    void removeStaleTemporary();
    void keepAside(const char* why);

    std::string path_;
    Entries entries_;
};

}  // namespace engine
