/*
 * Finds files through an ordered list of folders, reads them whole and replaces them through a
 * temporary file. Both folder settings pass through withSeparator(), so paths are built by plain
 * concatenation. Lookups by name go through fullPath(), where an empty string means not found;
 * readPath() and writeAtomically() are static and take paths as given.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"

namespace engine {
namespace {

std::string withSeparator(std::string folder) {
    if (!folder.empty() && folder.back() != '/') {
        folder.push_back('/');
    }
    return folder;
}

// The error_code overload turns a path that cannot be examined into false instead of an exception;
// folders are false too.
bool isFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// write() may take fewer bytes than offered, so the loop drops what was taken and offers the rest,
// e.g. 60 of 100 bytes leave 40. An interrupted call (EINTR) is repeated.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            // A write of 0 bytes sets no errno, yet the caller reports errno, so it gets EIO here.
            errno = n == 0 ? EIO : errno;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

std::string failed(const char* step, const std::string& path, int error) {
    return std::string(step) + " " + path + " (" + std::strerror(error) + ")";
}

// The rename itself lives in the folder's entries: without this a power cut may undo it.
void syncFolderOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    // A bare name such as "a.png" has no parent part; its entry is in the current folder.
    if (folder.empty()) {
        folder = ".";
    }
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        log("Files: cannot sync the folder %s (%s)", folder.c_str(), std::strerror(errno));
    }
    if (fd >= 0) {
        ::close(fd);
    }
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
    // fread() returns 0 both at the end and on an error, so only ferror() tells a whole file from
    // a partial one.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        return std::nullopt;
    }
    return bytes;
}

std::string Files::writablePath() {
    // An empty member means not set, so setWritablePath("") brings back this default at the next
    // call.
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
    if (!folder.empty() && folder.front() != '/') {
        std::error_code error;
        std::filesystem::path absolute = std::filesystem::absolute(folder, error);
        if (!error) {
            folder = absolute.string();
        }
    }
    writablePath_ = withSeparator(std::move(folder));
}

bool Files::writeAtomically(const std::string& path, std::string_view bytes, std::string* why) {
    const std::string temporary = path + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        *why = failed("cannot write", temporary, errno);
        return false;
    }
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    // Saved at once, because close() below may change errno before the message is built.
    int error = errno;
    // close() can report a late write error. It counts only when the earlier steps went well, so
    // `why` keeps the first reason.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        *why = failed("cannot write", temporary, error);
    } else if (::rename(temporary.c_str(), path.c_str()) != 0) {
        ok = false;
        *why = failed("cannot replace", path, errno);
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    // Runs after the rename; a failure here is only logged, since the new file is already in
    // place.
    syncFolderOf(path);
    return true;
}

}  // namespace engine
