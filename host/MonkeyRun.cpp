#include "host/MonkeyRun.h"

#include <unistd.h>

#include <atomic>
#include <cmath>
#include <csignal>
#include <cstring>
#include <exception>

#include "host/Monkey.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace host {

namespace {

std::atomic<int> currentEvent{0};
std::atomic<bool> faultReported{false};

// Async-signal-safe: formats with no allocation and writes straight to stderr.
void reportFault(const char* what) {
    if (faultReported.exchange(true)) {
        return;
    }
    char line[160] = "monkey: ";
    std::strncat(line, what, 100);
    std::strcat(line, " at event ");
    char digits[16];
    int n = currentEvent.load();
    int length = 0;
    do {
        digits[length++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n > 0 && length < 15);
    size_t end = std::strlen(line);
    while (length > 0) {
        line[end++] = digits[--length];
    }
    line[end++] = '\n';
    ssize_t ignored = write(STDERR_FILENO, line, end);
    (void)ignored;
}

void onSignal(int signal) {
    reportFault(signal == SIGABRT ? "abort" : "crash");
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void onTerminate() {
    reportFault("uncaught exception");
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
}

void installFaultReports() {
    for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
        std::signal(signal, onSignal);
    }
    std::set_terminate(onTerminate);
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback([] { reportFault("sanitizer report"); });
#endif
}

}  // namespace

int MonkeyRun::run(int events, std::string* message) {
    installFaultReports();
    host_.setDrawEvery(kDrawEvery);
    Monkey monkey(seed_);
    std::string fault = waitWatching(1.0);
    for (int i = 1; i <= events && fault.empty(); ++i) {
        currentEvent = i;
        MonkeyEvent event = monkey.next();
        if (event.kind == MonkeyEvent::Kind::Tap) {
            host_.tap(event.from);
        } else if (event.kind == MonkeyEvent::Kind::Drag) {
            host_.drag(event.from, event.to, event.duration);
        } else {
            host_.keyBack();
            host_.step();
        }
        fault = waitWatching(event.pauseAfter);
    }
    if (!fault.empty()) {
        *message = "monkey: " + fault + " at event " + std::to_string(currentEvent.load());
        return 1;
    }
    *message = "monkey: " + std::to_string(events) + " events, no fault";
    return 0;
}

std::string MonkeyRun::waitWatching(double seconds) {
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

}  // namespace host
