// glimmerwick: the game on the stand-in platform. Headless by default (1/60 s frames,
// screenshots); --window opens a desktop window; --script and --monkey drive scripted and
// random runs. Run with --help for the options.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/native/GameEntry.h"
#include "host/EmptyGame.h"
#include "host/GameHost.h"
#include "host/MonkeyRun.h"
#include "host/Options.h"
#include "host/ScriptRunner.h"
#include "host/WindowLoop.h"

namespace engine {
// The game library's entry, when it has one (weak: the executable also runs without a game).
GameEntry& gameEntry() __attribute__((weak));
}  // namespace engine

#if defined(__SANITIZE_ADDRESS__)
// The desktop libraries behind the window (D-Bus, X11) keep allocations for the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:libX11.so\nleak:libSDL2-2.0.so\n";
}
#endif

namespace {

constexpr double kDefaultSeconds = 5.0;
constexpr int kShotEveryFrames = 60;

int fail(const std::string& line, int status) {
    std::fprintf(stderr, "glimmerwick: %s\n", line.c_str());
    return status;
}

int runHeadless(host::GameHost& game, const host::Options& options) {
    long frames =
        options.frames > 0
            ? options.frames
            : std::lround((options.seconds > 0 ? options.seconds : kDefaultSeconds) * 60.0);
    std::string error;
    for (long frame = 1; frame <= frames; ++frame) {
        game.step();
        if (frame % kShotEveryFrames == 0 || frame == frames) {
            char name[32];
            std::snprintf(name, sizeof name, "frame-%05ld.png", frame);
            if (!game.shot(name, &error)) {
                return fail(error, 1);
            }
        }
    }
    std::printf("glimmerwick: %ld frames, screenshots in %s\n", frames, options.shots.c_str());
    return 0;
}

int runScript(host::GameHost& game, const std::string& path) {
    std::string error;
    auto script = host::Script::load(path, &error);
    if (!script) {
        return fail(error, 2);
    }
    host::ScriptRunner::Result result = host::ScriptRunner(game).run(*script);
    if (result.status != 0) {
        return fail(path + ": " + result.message, result.status);
    }
    return 0;
}

// Scripted and monkey runs start from an empty writable folder so they repeat exactly; plain
// runs keep it, as a phone keeps the app's data between launches.
std::string writableFolder(const host::Options& options) {
    std::string folder = options.shots + "/writable";
    if (!options.script.empty() || options.monkey > 0) {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    return folder;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = host::Options::parse(std::vector<std::string>(argv + 1, argv + argc), &error);
    if (!options) {
        std::fprintf(stderr, "glimmerwick: %s\n%s", error.c_str(), host::Options::usage());
        return 2;
    }
    if (options->help) {
        std::fputs(host::Options::usage(), stdout);
        return 0;
    }
    host::GameHost::Config config;
    config.assets = options->assets.empty() ? GW_DEFAULT_ASSETS : options->assets;
    config.output = options->shots;
    config.writable = writableFolder(*options);
    config.seed = options->seed;
    config.window = options->window;
    host::GameHost game(config);
    host::EmptyGame empty;
    engine::GameEntry& entry = &engine::gameEntry != nullptr ? engine::gameEntry() : empty;
    if (!game.start(entry, &error)) {
        return fail(error, 1);
    }
    if (!options->script.empty()) {
        return runScript(game, options->script);
    }
    if (options->monkey > 0) {
        host::MonkeyRun::Settings settings;
        settings.seed = options->seed;
        settings.start = options->start;
        settings.drawEvery = options->drawEvery > 0 ? options->drawEvery : settings.drawEvery;
        host::MonkeyRun monkey(game, entry, settings);
        int status = monkey.run(options->monkey, &error);
        std::fputs(monkey.report().c_str(), stdout);
        std::fflush(stdout);
        std::fprintf(stderr, "%s\n", error.c_str());
        return status;
    }
    if (options->window) {
        double seconds = options->frames > 0 ? options->frames / 60.0 : options->seconds;
        host::WindowLoop(game).run(seconds);
        return 0;
    }
    return runHeadless(game, *options);
}
