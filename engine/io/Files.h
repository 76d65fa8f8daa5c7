#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// File utilities: the asset search paths and the writable folder. Main-loop thread only.
class Files {
  public:
    static Files& instance();

    // Replaces the whole list; each folder is kept with a trailing separator. A relative name is
    // looked up in these folders in order.
    void setSearchPaths(std::vector<std::string> folders);
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }

    // The path of an existing file: an absolute name as it is, a relative name joined to the
    // first search folder that holds it (exact, case-sensitive). Empty when there is none.
    std::string fullPath(std::string_view name) const;
    // An absolute name is tested as it is, without walking the search paths.
    bool exists(std::string_view name) const { return !fullPath(name).empty(); }
    // The whole file, resolved as fullPath does; nothing when it is missing or unreadable.
    std::optional<std::string> readFile(std::string_view name) const;
    // The whole file at `path` as it is, without the search paths; nothing when unreadable.
    static std::optional<std::string> readPath(const std::string& path);

    // The folder the game writes to: absolute, with its trailing separator, so that
    // writablePath() + name is a name every writer takes as it is. A relative folder is taken
    // from the current folder when it is set. Until one is set, a folder of this process under
    // the system's temporary folder, created on first use.
    std::string writablePath();
    void setWritablePath(std::string folder);

    // Writes `bytes` to path + ".tmp", syncs it, renames it over `path` and syncs the folder, so
    // the file is always either the old or the new one, even after a power cut. On failure the
    // temporary file is removed, `path` is untouched and `why` names the step and the system's
    // reason, e.g. "cannot write /x/a.png.tmp (No space left on device)".
    static bool writeAtomically(const std::string& path, std::string_view bytes, std::string* why);

  private:
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
};

}  // namespace engine
