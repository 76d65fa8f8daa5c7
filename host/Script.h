#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// One command of a script file, as parsed; coordinates are GL design coordinates.
struct ScriptCommand {
    int line = 0;
    std::string verb;                // wait, tap, drag, pinch, key, type, native, expect, ...
    std::string form;                // key: back/return; expect: scene, setting, global, ...
    std::vector<double> numbers;     // wait, tap, drag, pinch (seconds at most an hour)
    uint64_t seed = 0;               // seed
    std::vector<std::string> words;  // native NAME ARGS; expect setting/global KEY VALUE
    std::string text;                // type, shot, dump, and the one-argument expects
};

// A script: one command a line, "#" starts a comment, a double-quoted word may hold blanks.
class Script {
  public:
    // The commands, or nothing with `error` naming the line ("line N: ...").
    static std::optional<Script> parse(std::string_view source, std::string* error);
    static std::optional<Script> load(const std::string& path, std::string* error);

    const std::vector<ScriptCommand>& commands() const { return commands_; }

  private:
    std::vector<ScriptCommand> commands_;
};

}  // namespace host
