#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace host {

// The glimmerwick command line.
struct Options {
    int frames = 0;  // 0: the default length, or the script's / monkey's own
    double seconds = 0;
    std::string shots = "out/shots";
    std::string assets;  // empty: the pack built with the executable
    uint64_t seed = 1;
    bool window = false;
    std::string script;
    int monkey = 0;     // number of monkey events; 0 = no monkey run
    std::string start;  // the scene a monkey run starts in; empty: the title
    int drawEvery = 0;  // a monkey run draws every n-th frame; 0: its default
    bool help = false;

    // Nothing, with `error` set, on an unknown option or a bad value.
    static std::optional<Options> parse(const std::vector<std::string>& arguments,
                                        std::string* error);
    static const char* usage();
};

}  // namespace host
