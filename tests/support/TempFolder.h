#pragma once

#include <string>

namespace test {

// A fresh folder under the system's temporary folder, removed with everything in it when the
// object goes. path() has a trailing separator, like the engine's writable folder.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    // Writes `bytes` to path() + name, creating folders on the way.
    void write(const std::string& name, const std::string& bytes) const;
    // The whole file path() + name; empty when missing.
    std::string read(const std::string& name) const;

  private:
    std::string path_;
};

}  // namespace test
