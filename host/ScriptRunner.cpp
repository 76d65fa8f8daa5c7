/*
 * Carries out a parsed script against a started game, one command after another, and stops at the
 * first that fails. run hands each command to execute, which drives the host or, for an
 * expectation, asks expect to compare the state of the scene, the settings, the host or the
 * engine's records with the script's text. An empty string means success at each level; other text
 * travels up to run, which puts the line number before it. Numbers and words are indexed without
 * checks, so the commands must have come through Script::parse, which enforces their counts.
 */
#include "host/ScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/io/Files.h"
#include "engine/io/SettingsStore.h"
#include "engine/scene/Scene.h"
#include "host/SceneQuery.h"

namespace host {

namespace {

// `at` is the index of x, with y right after it, so the second point of a drag starts at 2.
engine::Vec2 point(const std::vector<double>& numbers, size_t at) {
    return engine::Vec2(static_cast<float>(numbers[at]), static_cast<float>(numbers[at + 1]));
}

std::string inQuotes(const std::string& text) {
    return "\"" + text + "\"";
}

bool anyEquals(const std::vector<std::string>& values, const std::string& text) {
    return std::find(values.begin(), values.end(), text) != values.end();
}

std::string expectScene(const std::string& name) {
    std::string found = SceneQuery::sceneLayerClasses();
    return SceneQuery::sceneHolds(name) ? "" : "the scene holds " + found;
}

std::string expectTransition(const std::string& name) {
    std::string running = SceneQuery::transitionClass();
    if (running == name) {
        return "";
    }
    return running.empty() ? "no transition is running" : "the transition is " + running;
}

std::string expectSetting(const std::string& key, const std::string& value) {
    std::optional<std::string> stored = engine::SettingsStore::instance().text(key);
    // An empty optional equals no string, so a setting that was never stored fails even when the
    // script expects an empty value.
    if (stored == value) {
        return "";
    }
    return stored ? "stored " + inQuotes(*stored) : "nothing is stored";
}

std::string expectMessage(const std::string& text) {
    for (const engine::MessageBoxRecord& box : engine::Application::messageBoxes()) {
        // Either the title or the text must match in full; a part of it is not enough.
        if (box.title == text || box.text == text) {
            return "";
        }
    }
    return std::to_string(engine::Application::messageBoxes().size()) + " message box(es), none " +
           inQuotes(text);
}

}  // namespace

ScriptRunner::Result ScriptRunner::run(const Script& script) {
    for (const ScriptCommand& command : script.commands()) {
        // Stands for a failed expectation; execute changes it to 2 before it tries any other verb.
        int status = 1;
        std::string problem = execute(command, &status);
        if (problem.empty()) {
            // Asked after each command that succeeded, expectations included, so the message
            // carries the line after which the request came to light. A command's own problem
            // takes precedence.
            std::vector<std::string> unlisted = host_.takeUnlistedPictures();
            if (!unlisted.empty()) {
                problem = "the game asked for the picture " + inQuotes(unlisted.front()) +
                          ", which the asset manifest lacks";
                // execute may have left 2 here, but a picture missing from the manifest counts as
                // 1.
                status = 1;
            }
        }
        if (!problem.empty()) {
            return {status, "line " + std::to_string(command.line) + ": " + problem};
        }
    }
    return {};
}

std::string ScriptRunner::execute(const ScriptCommand& command, int* status) {
    const std::string& verb = command.verb;
    const std::vector<double>& n = command.numbers;
    // Comes before the status turns to 2, so a failed comparison keeps the 1 that run put there.
    if (verb == "expect") {
        std::string differs = expect(command);
        return differs.empty() ? "" : "expect " + command.form + ": " + differs;
    }
    *status = 2;
    std::string error;
    if (verb == "wait") {
        host_.wait(n[0]);
    } else if (verb == "tap") {
        host_.tap(point(n, 0));
    } else if (verb == "drag") {
        host_.drag(point(n, 0), point(n, 2), n[4]);
    } else if (verb == "pinch") {
        // Numbers 0 to 3 make the first pair of points, 4 to 7 the second, and 8 is the duration.
        host_.pinch({point(n, 0), point(n, 2)}, {point(n, 4), point(n, 6)}, n[8]);
    } else if (verb == "key") {
        // The parser lets only "back" and "return" through, so the second branch needs no test.
        command.form == "back" ? host_.keyBack() : host_.keyReturn();
        // One frame runs after the key, as after typed text below, so that the next command meets
        // the game once it has had a step to respond.
        host_.step();
    } else if (verb == "type") {
        host_.type(command.text);
        host_.step();
    } else if (verb == "background") {
        host_.background();
    } else if (verb == "foreground") {
        host_.foreground();
    } else if (verb == "seed") {
        host_.reseed(command.seed);
    } else if (verb == "native") {
        // The first word is the callback's name. Skipping it is valid because the parser refuses
        // `native` without a word.
        engine::NativeArgs args(
            std::vector<std::string>(command.words.begin() + 1, command.words.end()));
        if (!host_.natives().call(command.words[0], args)) {
            return "the game has no native callback " + command.words[0];
        }
    } else if (verb == "shot") {
        host_.shot(command.text, &error);
    } else if (verb == "dump") {
        host_.dump(command.text, &error);
    }
    // Still empty unless shot or dump wrote to it, so the other verbs end here as successes.
    return error;
}

std::string ScriptRunner::expect(const ScriptCommand& command) {
    const std::string& form = command.form;
    const std::string& text = command.text;
    if (form == "scene") {
        return expectScene(text);
    }
    if (form == "transition") {
        return expectTransition(text);
    }
    if (form == "setting") {
        return expectSetting(command.words[0], text);
    }
    if (form == "global") {
        std::optional<std::string> value = host_.globals().read(command.words[0]);
        // A global the game lacks gets its own message, apart from one that holds another value.
        if (!value) {
            return "the game has no global " + command.words[0];
        }
        return *value == text ? "" : command.words[0] + " is " + inQuotes(*value);
    }
    if (form == "file") {
        // The text is joined straight on to the writable path, so it may name a file in a
        // subfolder.
        std::string path = engine::Files::instance().writablePath() + text;
        return std::filesystem::exists(path) ? "" : "no file " + inQuotes(text) + " was written";
    }
    if (form == "platform") {
        return host_.platform().wasCalled(text) ? "" : "the platform got no call " + inQuotes(text);
    }
    if (form == "sound") {
        return engine::AudioEngine::instance().played(text) ? ""
                                                            : inQuotes(text) + " was not played";
    }
    if (form == "url") {
        return anyEquals(engine::Application::openedUrls(), text)
                   ? ""
                   : inQuotes(text) + " was not opened";
    }
    if (form == "message") {
        return expectMessage(text);
    }
    // "log" is the one form left of those the parser accepts, so it has no test of its own. A part
    // of a log line is enough to match.
    return engine::Log::contains(text) ? "" : "no log line contains " + inQuotes(text);
}

}  // namespace host
