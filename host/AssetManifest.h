#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// One asset of the placeholder pack: a manifest line "name<TAB>width<TAB>height<TAB>kind<TAB>
// colour[<TAB>options]", options being "key=value" pairs separated by ";".
struct AssetEntry {
    std::string name;
    int width = 0;
    int height = 0;
    std::string kind;
    uint32_t colour = 0xffffffff;  // 0xRRGGBBAA
    std::map<std::string, std::string> options;

    std::string option(const std::string& key, const std::string& fallback = "") const;
    double number(const std::string& key, double fallback) const;
};

// The committed list of every asset the game names. The generator writes the pack from it;
// scripted runs check failed picture loads against it.
class AssetManifest {
  public:
    // Reads a manifest file; nothing (and `error` set) when it cannot be read or a line is bad.
    static std::optional<AssetManifest> load(const std::string& path, std::string* error);
    static std::optional<AssetManifest> parse(std::string_view text, std::string* error);

    const std::vector<AssetEntry>& entries() const { return entries_; }
    const AssetEntry* find(std::string_view name) const;
    bool contains(std::string_view name) const { return find(name) != nullptr; }

  private:
    std::vector<AssetEntry> entries_;
};

}  // namespace host
