/*
 * Collects log lines in one process-wide list guarded by a mutex and optionally echoes them to
 * stderr. Engine and platform lines both pass through add(), and the readers take the same lock.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<LogRecord> records;
    bool echo = true;
};

LogState& state() {
    static LogState s;
    return s;
}

void add(LogRecord record) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    if (s.echo) {
        if (record.channel == LogChannel::Platform) {
            std::fprintf(stderr, "[%d %s] %s\n", record.priority, record.tag.c_str(),
                         record.text.c_str());
        } else {
            std::fprintf(stderr, "%s\n", record.text.c_str());
        }
    }
    // Moved only after the echo, which still reads the tag and text.
    s.records.push_back(std::move(record));
}

}  // namespace

void Log::engine(std::string text) {
    add({LogChannel::Engine, 3, "engine", std::move(text)});
}

void Log::platform(int priority, std::string tag, std::string text) {
    add({LogChannel::Platform, priority, std::move(tag), std::move(text)});
}

std::vector<LogRecord> Log::records() {
    std::lock_guard lock(state().mutex);
    // The copy is made while the lock is held, so the caller can walk it while other threads keep
    // logging.
    return state().records;
}

bool Log::contains(std::string_view text) {
    // Takes no lock here: count() does, and locking this non-recursive mutex twice would deadlock.
    return count(text) > 0;
}

size_t Log::count(std::string_view text) {
    std::lock_guard lock(state().mutex);
    size_t n = 0;
    for (const LogRecord& r : state().records) {
        if (r.text.find(text) != std::string::npos) {
            ++n;
        }
    }
    return n;
}

void Log::clear() {
    std::lock_guard lock(state().mutex);
    state().records.clear();
}

void Log::setEcho(bool echo) {
    std::lock_guard lock(state().mutex);
    state().echo = echo;
}

void log(const char* format, ...) {
    char buffer[4096];
    va_list args;
    va_start(args, format);
    // Longer lines are cut to 4095 characters plus the terminator.
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    Log::engine(buffer);
}

}  // namespace engine
