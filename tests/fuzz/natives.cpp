// libFuzzer target: the platform's native callbacks with any arguments. The first byte picks the
// callback; the rest, cut at 0x1f bytes, are its arguments (at most three). The main loop then
// runs a frame, so that work the callbacks hand it runs too.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/GlimmerwickEntry.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/io/Files.h"
#include "engine/native/NativeCallbacks.h"
#include "engine/scene/Scene.h"

namespace {

struct Natives {
    engine::NativeCallbacks callbacks;
    std::vector<std::string> names;

    Natives() {
        engine::Log::setEcho(false);
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / "gw-fuzz-natives";
        std::filesystem::create_directories(folder);
        engine::Files::instance().setWritablePath(folder.string() + "/");
        GlimmerwickEntry().registerNatives(callbacks);
        names = callbacks.names();
        engine::Director::instance().runScene(engine::Scene::create());
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Natives natives;
    if (size == 0) {
        return 0;
    }
    engine::Log::clear();
    const std::string& name = natives.names[data[0] % natives.names.size()];
    std::vector<std::string> arguments;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    size_t start = 0;
    while (start <= rest.size() && arguments.size() < 3) {
        const size_t end = std::min(rest.find('\x1f', start), rest.size());
        arguments.emplace_back(rest.substr(start, end - start));
        start = end + 1;
    }
    natives.callbacks.call(name, engine::NativeArgs(arguments));
    engine::Director::instance().mainLoop(1.0 / 60.0);
    engine::Director::instance().resume();
    return 0;
}
