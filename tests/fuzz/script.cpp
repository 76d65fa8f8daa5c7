// libFuzzer target: the script reader accepts or refuses any text; a refusal names its line, and
// every command it accepts parses the same again from its own line alone.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "host/Script.h"

namespace {

// Splits at each newline into views that point into text, so text must outlive the result. The
// loop also runs with start equal to the size: "a\n" gives "a" and an empty second line, and an
// empty text gives one empty line.
std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Compares what a command means but not its line number, which differs when the command is parsed
// again from a text of one line.
bool same(const host::ScriptCommand& a, const host::ScriptCommand& b) {
    return a.verb == b.verb && a.form == b.form && a.numbers == b.numbers && a.seed == b.seed &&
           a.words == b.words && a.text == b.text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view source(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto script = host::Script::parse(source, &error);
    if (!script) {
        if (error.rfind("line ", 0) != 0) {
            std::abort();
        }
        return 0;
    }
    const std::vector<std::string_view> lines = linesOf(source);
    for (const host::ScriptCommand& command : script->commands()) {
        if (command.line < 1 || static_cast<size_t>(command.line) > lines.size()) {
            std::abort();
        }
        const auto again = host::Script::parse(lines[command.line - 1], &error);
        if (!again || again->commands().size() != 1 || !same(again->commands()[0], command)) {
            std::abort();
        }
    }
    return 0;
}
