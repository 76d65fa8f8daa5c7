/*
 * Turns script text into a list of commands, one for each line that holds more than blanks and a
 * comment. Text goes from load to parse, which strips each line and hands it to parseCommand; that
 * takes the verb off the front and picks how the rest is read, with a table of argument counts for
 * the plain verbs. The helpers pass along one string_view that nextWord shortens, so the order of
 * calls is the order of words on the line. parseCommand answers with a problem text, empty on
 * success, and the first problem ends the parse: a Script comes back only when every line was
 * accepted.
 */
#include "host/Script.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

namespace host {

namespace {

constexpr int kMaxSeconds = 3600;
constexpr int kMaxCoordinate = 100000;

struct Shape {
    int numbers = 0;    // how many numbers follow
    bool text = false;  // the rest of the line is one text
};

// ScriptRunner indexes the numbers by these counts without checking: drag's 5 are two points and a
// duration, pinch's 9 are four points and a duration. The verbs expect, key and native are absent
// because parseCommand deals with them before it looks here.
const std::map<std::string, Shape, std::less<>>& shapes() {
    static const std::map<std::string, Shape, std::less<>> table = {
        {"wait", {1}},       {"tap", {2}},        {"drag", {5}},      {"pinch", {9}},
        {"seed", {1}},       {"background", {}},  {"foreground", {}}, {"type", {0, true}},
        {"shot", {0, true}}, {"dump", {0, true}},
    };
    return table;
}

// A form added here needs its own branch in ScriptRunner::expect, which treats a form it does not
// test for as "log".
const std::map<std::string, int, std::less<>>& expectForms() {
    // Words each form takes: 1 = the rest of the line, 2 = a key word then the rest.
    static const std::map<std::string, int, std::less<>> table = {
        {"scene", 1},    {"transition", 1}, {"setting", 2}, {"global", 2},  {"file", 1},
        {"platform", 1}, {"sound", 1},      {"url", 1},     {"message", 1}, {"log", 1},
    };
    return table;
}

std::string_view trim(std::string_view text) {
    size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) {
        return {};
    }
    // load reads the file in binary mode, so a CRLF line end leaves a "\r" behind; cutting it here
    // turns "tap 1 2\r" into "tap 1 2", where strtod would otherwise stop short of the word's end.
    size_t end = text.find_last_not_of(" \t\r");
    return text.substr(start, end - start + 1);
}

// Cuts a comment: "#" at the start or after a blank, outside quotes.
std::string_view withoutComment(std::string_view line) {
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') {
            // In `type a#b` the "#" stays, since no blank precedes it; in `tap 1 2 # here` the
            // line ends before it.
            quoted = !quoted;
        } else if (line[i] == '#' && !quoted &&
                   (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
            return line.substr(0, i);
        }
    }
    return line;
}

std::string unquote(std::string_view text) {
    // The size test keeps a lone quote mark from counting as both the opening and the closing one.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        return std::string(text.substr(1, text.size() - 2));
    }
    return std::string(text);
}

// Takes the next word (quoted or not) off `rest`.
std::optional<std::string> nextWord(std::string_view& rest) {
    rest = trim(rest);
    if (rest.empty()) {
        return std::nullopt;
    }
    size_t end;
    if (rest.front() == '"') {
        end = rest.find('"', 1);
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        // The closing quote belongs to the word, so that unquote finds both. A quoted word may be
        // empty: `""` gives an empty string, which is not the same as no word.
        ++end;
    } else {
        end = rest.find_first_of(" \t");
        if (end == std::string_view::npos) {
            end = rest.size();
        }
    }
    std::string word = unquote(rest.substr(0, end));
    rest.remove_prefix(end);
    return word;
}

bool parseNumbers(std::string_view rest, int count, std::vector<double>* numbers) {
    while (auto word = nextWord(rest)) {
        char* end = nullptr;
        double value = std::strtod(word->c_str(), &end);
        // strtod leaves `end` at the terminator for an empty word too, so `""` needs its own test.
        // The others refuse trailing characters, as in "5px", and nan, inf or a value such as
        // 1e999 that overflows to infinity.
        if (word->empty() || *end != '\0' || !std::isfinite(value)) {
            return false;
        }
        numbers->push_back(value);
    }
    // The count is compared once the words are read, so "tap 1 2 3" fails just as "tap 1" does.
    return static_cast<int>(numbers->size()) == count;
}

// Bounds on what a script may ask for, so that no number becomes a hang or an undefined cast:
// the duration (wait, and the last number of drag and pinch) and the coordinates.
std::string outOfRange(const std::string& verb, const std::vector<double>& numbers) {
    const bool timed = verb == "wait" || verb == "drag" || verb == "pinch";
    for (size_t i = 0; i < numbers.size(); ++i) {
        const double value = numbers[i];
        // For "drag 0 0 50 80 2.5" the first four numbers are held to the coordinate limit and
        // 2.5, the last, to the limit in seconds.
        if (timed && i + 1 == numbers.size()) {
            if (value < 0 || value > kMaxSeconds) {
                return verb + " takes seconds from 0 to " + std::to_string(kMaxSeconds);
            }
        } else if (std::fabs(value) > kMaxCoordinate) {
            return verb + " takes coordinates from -" + std::to_string(kMaxCoordinate) + " to " +
                   std::to_string(kMaxCoordinate);
        }
    }
    return {};
}

// A seed is a whole decimal number that fits 64 bits unsigned; nothing else is rounded into one.
bool parseSeed(std::string_view rest, uint64_t* seed) {
    auto word = nextWord(rest);
    // Only digits pass, because strtoull would also take a sign and wrap -1 to the largest value.
    if (!word || !trim(rest).empty() || word->empty() ||
        word->find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    // strtoull reports overflow through errno and does not clear it on success, so an old error
    // would otherwise refuse a good seed. 18446744073709551616, one past the largest, fails here.
    errno = 0;
    *seed = std::strtoull(word->c_str(), nullptr, 10);
    return errno == 0;
}

std::string parseExpect(std::string_view rest, ScriptCommand* command) {
    auto form = nextWord(rest);
    auto found = form ? expectForms().find(*form) : expectForms().end();
    if (found == expectForms().end()) {
        return "unknown expect form '" + form.value_or("") + "'";
    }
    command->form = *form;
    if (found->second == 2) {
        auto key = nextWord(rest);
        if (!key) {
            return "expect " + *form + " needs a name and a value";
        }
        command->words.push_back(*key);
    }
    command->text = unquote(trim(rest));
    // Forms with a key may have an empty value, so `expect setting NAME ""` can check for a stored
    // empty string.
    if (command->text.empty() && found->second == 1) {
        return "expect " + *form + " needs a value";
    }
    return {};
}

std::string parseCommand(std::string_view rest, ScriptCommand* command) {
    auto first = nextWord(rest);
    if (!first) {
        return "a quote is not closed";
    }
    command->verb = *first;
    const std::string& verb = command->verb;
    if (verb == "expect") {
        return parseExpect(rest, command);
    }
    // The word is settled here, since ScriptRunner takes anything but "back" as return.
    if (verb == "key") {
        auto key = nextWord(rest);
        if (!key || (*key != "back" && *key != "return") || !trim(rest).empty()) {
            return "key takes back or return";
        }
        command->form = *key;
        return {};
    }
    if (verb == "native") {
        while (auto word = nextWord(rest)) {
            command->words.push_back(*word);
        }
        // The runner reads words[0] as the callback name and the rest as its arguments, so at
        // least one word must be there.
        return command->words.empty() ? "native needs a callback name" : "";
    }
    auto shape = shapes().find(verb);
    if (shape == shapes().end()) {
        return "unknown command '" + verb + "'";
    }
    if (shape->second.text) {
        command->text = unquote(trim(rest));
        return command->text.empty() && verb != "type" ? verb + " needs a file name" : "";
    }
    // Read apart from the other numbers because a double holds whole numbers exactly only up to
    // 2^53. The table still lists the verb, or the lookup above would call it unknown.
    if (verb == "seed") {
        return parseSeed(rest, &command->seed)
                   ? ""
                   : "seed takes a whole number from 0 to " + std::to_string(UINT64_MAX);
    }
    int count = shape->second.numbers;
    if (!parseNumbers(rest, count, &command->numbers)) {
        return verb + " takes " + std::to_string(count) + " number(s)";
    }
    return outOfRange(verb, command->numbers);
}

}  // namespace

std::optional<Script> Script::parse(std::string_view source, std::string* error) {
    Script script;
    int number = 0;
    std::istringstream in{std::string(source)};
    for (std::string raw; std::getline(in, raw);) {
        // Counted before blank and comment lines are skipped, so the number matches the line in
        // the file.
        ++number;
        std::string_view line = trim(withoutComment(raw));
        if (line.empty()) {
            continue;
        }
        ScriptCommand command;
        command.line = number;
        std::string problem = parseCommand(line, &command);
        if (!problem.empty()) {
            *error = "line " + std::to_string(number) + ": " + problem;
            return std::nullopt;
        }
        script.commands_.push_back(std::move(command));
    }
    return script;
}

std::optional<Script> Script::load(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = "cannot read the script " + path;
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file leaves `text` empty, and parse then gives a script without commands.
    text << in.rdbuf();
    return parse(text.str(), error);
}

}  // namespace host
