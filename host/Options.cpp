/*
 * Reads the command line into an Options value or gives one error text. parse() takes the
 * arguments from left to right, converting numbers with two strict helpers, and checks
 * combinations once the whole line is read, so the order of options does not matter. A repeated
 * option keeps its last value.
 */
#include "host/Options.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <set>

namespace host {

namespace {

bool parseCount(const std::string& text, long long maximum, long long* value) {
    char* end = nullptr;
    // strtoll() sets errno on overflow but does not clear it on success, so an older error would
    // spoil the test below.
    errno = 0;
    long long parsed = std::strtoll(text.c_str(), &end, 10);
    // The end pointer must reach the NUL, so "12x" fails, as does "-1" by its sign. On failure the
    // caller's value is left untouched.
    if (text.empty() || *end != '\0' || errno != 0 || parsed < 0 || parsed > maximum) {
        return false;
    }
    *value = parsed;
    return true;
}

bool parseSeconds(const std::string& text, double* value) {
    char* end = nullptr;
    double parsed = std::strtod(text.c_str(), &end);
    // strtod() also accepts "inf" and "nan", which the finite test turns away; so is a number too
    // large for a double, which becomes infinite.
    if (text.empty() || *end != '\0' || !std::isfinite(parsed) || parsed < 0 || parsed > 1e6) {
        return false;
    }
    *value = parsed;
    return true;
}

}  // namespace

const char* Options::usage() {
    return "usage: glimmerwick [--frames N | --seconds S] [--shots DIR] [--assets DIR] [--seed N]\n"
           "                   [--window] [--script FILE]\n"
           "                   [--monkey N [--start SCENE] [--draw-every N]]\n"
           "Runs the game headless (1/60 s frames) and writes screenshots to DIR (out/shots).\n";
}

std::optional<Options> Options::parse(const std::vector<std::string>& arguments,
                                      std::string* error) {
    Options options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (name == "--window" || name == "--help") {
            (name == "--window" ? options.window : options.help) = true;
            continue;
        }
        static const std::set<std::string> valued = {"--frames",  "--monkey", "--seed",
                                                     "--seconds", "--shots",  "--assets",
                                                     "--script",  "--start",  "--draw-every"};
        if (valued.count(name) == 0) {
            *error = "unknown option " + name;
            return std::nullopt;
        }
        if (i + 1 >= arguments.size()) {
            *error = name + " needs a value";
            return std::nullopt;
        }
        // Moves the loop index on, so the value is not read as an option next.
        const std::string& value = arguments[++i];
        long long count = 0;
        bool ok = true;
        if (name == "--frames" || name == "--monkey") {
            // The maximum fits an int, which makes the cast below lossless.
            ok = parseCount(value, 100000000, &count);
            (name == "--frames" ? options.frames : options.monkey) = static_cast<int>(count);
        } else if (name == "--draw-every") {
            // Zero is refused because drawEvery uses it for "not given", which the check after the
            // loop relies on.
            ok = parseCount(value, 1000000, &count) && count > 0;
            options.drawEvery = static_cast<int>(count);
        } else if (name == "--seed") {
            ok = parseCount(value, INT64_MAX, &count);
            options.seed = static_cast<uint64_t>(count);
        } else if (name == "--seconds") {
            ok = parseSeconds(value, &options.seconds);
        } else {
            // The script takes whatever is left, so a new name in the valued set needs a branch or
            // a case of its own here.
            std::string& target = name == "--shots"    ? options.shots
                                  : name == "--assets" ? options.assets
                                  : name == "--start"  ? options.start
                                                       : options.script;
            target = value;
            ok = !value.empty();
        }
        if (!ok) {
            *error = "bad value for " + name + ": " + value;
            return std::nullopt;
        }
    }
    // Zero means no monkey run, so "--monkey 0 --start X" is refused as well.
    if ((!options.start.empty() || options.drawEvery > 0) && options.monkey == 0) {
        *error = "--start and --draw-every go with --monkey";
        return std::nullopt;
    }
    if (options.frames > 0 && options.seconds > 0) {
        *error = "give --frames or --seconds, not both";
        return std::nullopt;
    }
    return options;
}

}  // namespace host
