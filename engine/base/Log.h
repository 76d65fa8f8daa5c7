#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogChannel { Engine, Platform };

struct LogRecord {
    LogChannel channel = LogChannel::Engine;
    int priority = 0;  // Android log priorities; the engine's own lines use 3 (debug).
    std::string tag;
    std::string text;
};

// The one recorded log stream. Lines are echoed to stderr unless echo is off; tests read them.
// Thread-safe.
class Log {
  public:
    static void engine(std::string text);
    static void platform(int priority, std::string tag, std::string text);

    static std::vector<LogRecord> records();
    static bool contains(std::string_view text);
    static size_t count(std::string_view text);
    static void clear();
    static void setEcho(bool echo);
};

// The engine's log call, printf-style.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace engine
