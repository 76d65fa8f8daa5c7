#include "engine/io/Files.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

std::string withSeparator(std::string folder) {
    if (!folder.empty() && folder.back() != '/') {
        folder.push_back('/');
    }
    return folder;
}

bool isFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

Files& Files::instance() {
    static Files files;
    return files;
}

void Files::setSearchPaths(std::vector<std::string> folders) {
    for (std::string& folder : folders) {
        folder = withSeparator(std::move(folder));
    }
    searchPaths_ = std::move(folders);
}

std::string Files::fullPath(std::string_view name) const {
    if (name.empty()) {
        return {};
    }
    if (name.front() == '/') {
        std::string path(name);
        return isFile(path) ? path : std::string();
    }
    for (const std::string& folder : searchPaths_) {
        std::string path = folder + std::string(name);
        if (isFile(path)) {
            return path;
        }
    }
    return {};
}

std::optional<std::string> Files::readFile(std::string_view name) const {
    const std::string path = fullPath(name);
    if (path.empty()) {
        return std::nullopt;
    }
    return readPath(path);
}

std::optional<std::string> Files::readPath(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        return std::nullopt;
    }
    std::string bytes;
    char buffer[65536];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        bytes.append(buffer, n);
    }
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        return std::nullopt;
    }
    return bytes;
}

std::string Files::writablePath() {
    if (writablePath_.empty()) {
        std::error_code error;
        std::filesystem::path folder = std::filesystem::temp_directory_path(error);
        if (error) {
            folder = "/tmp";
        }
        folder /= "glimmerwick-" + std::to_string(::getpid());
        std::filesystem::create_directories(folder, error);
        writablePath_ = withSeparator(folder.string());
    }
    return writablePath_;
}

void Files::setWritablePath(std::string folder) {
    writablePath_ = withSeparator(std::move(folder));
}

}  // namespace engine
