/*
 * Drives a started game with random events and stops at the first fault. run() alternates between
 * waiting for input, choosing an event for the current situation, playing it and stepping frames
 * while watching for faults; noteScene() then books the result under the scene the game is in.
 * Faults that let the loop go on come back as text, while crashes and aborts are written to stderr
 * by handlers that read currentEvent and faultScene. Those two must therefore be up to date before
 * an event is played.
 */
#include "host/MonkeyRun.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/native/GameEntry.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TextField.h"
#include "host/Monkey.h"
#include "host/SceneQuery.h"
#include "host/TreeDump.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace host {

namespace {

// Atomic because the fault handlers read it at whatever moment they interrupt the run.
std::atomic<int> currentEvent{0};
// Lets the first report win: an uncaught exception or a sanitizer report may go on to abort, which
// would otherwise print a second line.
std::atomic<bool> faultReported{false};
// The running scene's name for the fault line, written on the main loop between events.
char faultScene[64] = "none";

// Cuts the text to the room left, keeping one byte for the terminating NUL. The line must already
// be terminated, and capacity must be the size of the whole buffer.
void append(char* line, size_t capacity, const char* text) {
    std::strncat(line, text, capacity - std::strlen(line) - 1);
}

// Async-signal-safe: formats with no allocation and writes straight to stderr.
void reportFault(const char* what) {
    if (faultReported.exchange(true)) {
        return;
    }
    char line[256] = "monkey: ";
    append(line, sizeof line, what);
    append(line, sizeof line, " at event ");
    char digits[16];
    int n = currentEvent.load();
    int length = 0;
    // Digits come out lowest first, so 42 is stored as "24" and reversed below. The loop body runs
    // before its test so that 0 still prints a digit, and the limit of 15 leaves room for the NUL
    // in number.
    do {
        digits[length++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n > 0 && length < 15);
    char number[16] = {};
    for (int i = 0; i < length; ++i) {
        number[i] = digits[length - 1 - i];
    }
    append(line, sizeof line, number);
    append(line, sizeof line, " in scene ");
    append(line, sizeof line, faultScene);
    append(line, sizeof line, "\n");
    ssize_t ignored = write(STDERR_FILENO, line, std::strlen(line));
    (void)ignored;
}

void onSignal(int signal) {
    reportFault(signal == SIGABRT ? "abort" : "crash");
    // With the default action back in place, raising the signal again ends the process by that
    // same signal, so its parent sees the real cause instead of a normal exit.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void onTerminate() {
    reportFault("uncaught exception");
    // Without this, abort() would enter onSignal() first.
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
}

void installFaultReports() {
    for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
        std::signal(signal, onSignal);
    }
    std::set_terminate(onTerminate);
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer calls this before it ends the process, which adds the event and scene to its
    // own report.
    __sanitizer_set_death_callback([] { reportFault("sanitizer report"); });
#endif
}

// The scene by its first layer's class (the scene's own class when it has none).
std::string nameOf(const engine::Scene& scene) {
    return scene.children().empty() ? TreeDump::className(scene)
                                    : TreeDump::className(*scene.children().front());
}

// The splash hands over to the title after a second; a start scene replaces the title.
constexpr double kTitleArrives = 2.5;

}  // namespace

int MonkeyRun::run(int events, std::string* message) {
    installFaultReports();
    host_.setDrawEvery(settings_.drawEvery);
    scenes_ = game_.sceneNames();
    // An unknown start scene is refused before a frame is stepped, and the message lists the names
    // that would work.
    if (!settings_.start.empty() &&
        std::find(scenes_.begin(), scenes_.end(), settings_.start) == scenes_.end()) {
        std::string known;
        for (const std::string& name : scenes_) {
            known += (known.empty() ? "" : ", ") + name;
        }
        *message = "monkey: no scene named " + settings_.start + " (known: " + known + ")";
        return 2;
    }
    Monkey monkey(settings_.seed, host_.natives().names(), host_.config().assets);
    std::string fault = waitWatching(settings_.start.empty() ? 1.0 : kTitleArrives);
    if (fault.empty() && !settings_.start.empty()) {
        // Later jumps carry on from the start scene's place in the list. With no start scene the
        // index stays 0, so the first jump goes to the second name.
        nextJump_ = static_cast<size_t>(std::find(scenes_.begin(), scenes_.end(), settings_.start) -
                                        scenes_.begin());
        moveTo(settings_.start);
        fault = waitWatching(0.5);
    }
    noteScene();
    for (int i = 1; i <= events && fault.empty(); ++i) {
        // Set before anything else in the round, so that a crash while waiting or moving is
        // reported under this event too.
        currentEvent = i;
        fault = waitForInput();
        if (!fault.empty()) {
            break;
        }
        // The index wraps round: with three scenes, 2 is followed by (2 + 1) % 3 = 0. With a
        // single name there is nowhere else to go, so the run stays.
        if ((eventsInScene_ >= kVisitLimit || emptyScene()) && scenes_.size() > 1) {
            nextJump_ = (nextJump_ + 1) % scenes_.size();
            moveTo(scenes_[nextJump_]);
            fault = waitWatching(0.5);
            noteScene();
        }
        // Read after a possible move, so that the weights fit the scene the event will reach.
        MonkeySituation situation;
        situation.multiTouch = host_.platform().multiTouchEnabled();
        situation.fieldFocused = engine::TextField::focused() != nullptr;
        situation.eventsInScene = eventsInScene_;
        MonkeyEvent event = monkey.next(situation);
        // Counted before the event is played, so a tap that opens another scene is credited to the
        // scene it was made in.
        ++eventsInScene_;
        ++totalEvents_;
        ++counts_[sceneName_].events;
        play(event);
        // A fault found during the move above is kept, not overwritten by the result of this wait.
        if (fault.empty()) {
            fault = waitWatching(event.pauseAfter);
        }
        noteScene();
    }
    if (!fault.empty()) {
        ++counts_[sceneName_].faults;
        *message = "monkey: " + fault + " at event " + std::to_string(currentEvent.load()) +
                   " in scene " + sceneName_;
        return 1;
    }
    *message = "monkey: " + std::to_string(events) + " events, no fault";
    return 0;
}

// Typing, Return, Back and native calls are followed by a frame here, so the game runs at least
// once before the pause is waited out.
void MonkeyRun::play(const MonkeyEvent& event) {
    using Kind = MonkeyEvent::Kind;
    switch (event.kind) {
        case Kind::Tap:
            host_.tap(event.from);
            break;
        case Kind::Drag:
            host_.drag(event.from, event.to, event.duration);
            break;
        case Kind::Pinch:
            host_.pinch(event.fingersFrom, event.fingersTo, event.duration);
            break;
        case Kind::Type:
            host_.type(event.text);
            host_.step();
            break;
        case Kind::Return:
            host_.keyReturn();
            host_.step();
            break;
        case Kind::Back:
            host_.keyBack();
            host_.step();
            break;
        case Kind::Background:
            host_.background();
            host_.wait(event.duration);
            // Paired with background() in the same event, so the next one finds the game in front
            // again.
            host_.foreground();
            host_.step();
            break;
        case Kind::Native:
            host_.natives().call(event.text, engine::NativeArgs(event.arguments));
            host_.step();
            // A phone resumes the view it paused; a run that left it paused would test nothing
            // more.
            if (event.text == "PauseView") {
                host_.natives().call("ResumeView", engine::NativeArgs());
            }
            break;
    }
}

// Waits out the title's and transitions' input locks: events while input is off test nothing.
std::string MonkeyRun::waitForInput() {
    // Cannot spin for ever: if input never returns, waitWatching() reports a fault once
    // kInputOffLimit is passed.
    while (!host_.inputEnabled()) {
        std::string fault = waitWatching(0.25);
        if (!fault.empty()) {
            return fault;
        }
    }
    return "";
}

std::string MonkeyRun::waitWatching(double seconds) {
    // Rounds to whole frames: with 1/60 s frames, 0.25 s makes 15. A time under half a frame steps
    // none, yet the pictures are still checked.
    for (long frames = std::lround(seconds / GameHost::kFrame); frames > 0; --frames) {
        host_.step();
        if (host_.inputOffSeconds() > kInputOffLimit) {
            return "input stayed off for more than 15 s of game time";
        }
    }
    std::vector<std::string> unlisted = host_.takeUnlistedPictures();
    if (!unlisted.empty()) {
        return "picture \"" + unlisted.front() + "\" is not in the asset manifest";
    }
    return "";
}

// Detects a change of scene and starts a new visit. With no scene running, the last one noted
// stays in force.
void MonkeyRun::noteScene() {
    const engine::Scene* scene = SceneQuery::currentScene();
    if (scene == nullptr) {
        return;
    }
    std::string name = nameOf(*scene);
    // Both are compared because a scene can get a different first layer, and a new scene can be
    // created at an old one's address. scene_ may point to a scene that is gone, so it is compared
    // but never dereferenced.
    if (scene == scene_ && name == sceneName_) {
        return;
    }
    // The first scene noted has no predecessor to count a change for.
    if (scene_ != nullptr) {
        ++counts_[sceneName_].changes;
    }
    scene_ = scene;
    sceneName_ = name;
    eventsInScene_ = 0;
    ++counts_[sceneName_].visits;
    // A fixed buffer gives the handlers plain bytes to read; names over 63 characters are cut.
    std::snprintf(faultScene, sizeof faultScene, "%s", sceneName_.c_str());
}

// A scene left with no layer (the exit popup run as its own scene, closed with No) takes no
// input: the run moves on from it at once.
bool MonkeyRun::emptyScene() const {
    const engine::Scene* scene = SceneQuery::currentScene();
    return scene != nullptr && scene->children().empty();
}

bool MonkeyRun::moveTo(const std::string& name) {
    // An unknown name gives null, and the running scene is then left as it is.
    engine::Scene* scene = game_.createNamedScene(name);
    if (scene == nullptr) {
        return false;
    }
    // The scene it replaces may have locked input until its own leave, which now never comes;
    // the game's links hand over with input on.
    engine::Director& director = engine::Director::instance();
    director.eventDispatcher().setEnabled(true);
    director.replaceScene(scene);
    host_.step();
    return true;
}

std::string MonkeyRun::report() const {
    std::string lines;
    for (const auto& [name, c] : counts_) {
        char line[256];
        // Events are added to the scene's count and to the total together, so the shares add up to
        // 100 before rounding: 150 of 600 gives 25.0. The test avoids dividing by zero when no
        // event was played.
        double share = totalEvents_ > 0 ? 100.0 * c.events / totalEvents_ : 0.0;
        std::snprintf(line, sizeof line,
                      "monkey: scene %s: %d visits, %d events (%.1f %%), %d changes, %d faults\n",
                      name.c_str(), c.visits, c.events, share, c.changes, c.faults);
        lines += line;
    }
    return lines;
}

}  // namespace host
