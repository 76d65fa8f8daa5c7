/*
 * Turns seeded random draws into input events, one per call, for driving a game. next() counts
 * down a burst, lets pickKind() choose a kind by weights that follow the caller's situation, and
 * has the helpers fill in what that kind needs. The draws come from the one generator random_, so
 * their order is part of the result: adding, dropping or moving a draw changes what a given seed
 * produces from there on.
 */
#include "host/Monkey.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace host {

namespace {

constexpr float kDesignWidth = 768;
constexpr float kDesignHeight = 1024;

// Typed text: plain words, blanks, accents and emoji, a long run, and bytes that are not UTF-8.
const std::vector<std::string> kTexts = {
    "a", "Lily", "hello world", " ", "Zoë ❤", "😀🎨", std::string(80, 'w'), "\xff\xfe", "\xc3",
};

}  // namespace

// Starts at 3 and gains one point per 20 events: 200 events give 3 + 10 = 13, and the cap of 40 is
// reached at 740. The cap keeps the weights in pickKind() below a hundred in total.
int Monkey::backWeight(int eventsInScene) {
    return std::min(40, 3 + eventsInScene / 20);
}

MonkeyEvent Monkey::next(const MonkeySituation& situation) {
    // A burst holds 2 to 8 events. In a burst of 2, the first event leaves 1 and gets a short
    // pause; the second leaves 0 and gets the long one.
    if (leftInBurst_ == 0) {
        leftInBurst_ = 2 + static_cast<int>(below(7));
    }
    --leftInBurst_;
    MonkeyEvent event;
    event.kind = pickKind(situation);
    event.from = randomPoint();
    event.to = event.from;
    switch (event.kind) {
        case MonkeyEvent::Kind::Drag:
            event.to = randomPoint();
            event.duration = between(0.1, 0.8);
            break;
        case MonkeyEvent::Kind::Pinch:
            fillPinch(event);
            break;
        case MonkeyEvent::Kind::Type:
            event.text = randomText();
            break;
        case MonkeyEvent::Kind::Background:
            event.duration = between(0.0, 2.0);
            break;
        case MonkeyEvent::Kind::Native:
            fillNative(event);
            break;
        default:
            break;
    }
    event.pauseAfter = leftInBurst_ > 0 ? between(0.05, 0.4) : between(1.5, 3.0);
    return event;
}

MonkeyEvent::Kind Monkey::pickKind(const MonkeySituation& situation) {
    using Kind = MonkeyEvent::Kind;
    // Percent weights; the rest of the hundred goes to taps.
    const int back = backWeight(situation.eventsInScene);
    const int drag = 24;
    const int pinch = situation.multiTouch ? 8 : 0;
    const int type = situation.fieldFocused ? 15 : 0;
    const int enter = situation.fieldFocused ? 3 : 0;
    const int background = 1;
    const int native = natives_.empty() ? 0 : 3;
    // Each weight is taken off the roll until one is larger than what remains. In a new scene with
    // no extras, a roll of 26 passes Back (26 - 3 = 23) and lands in Drag, as 23 < 24. The weights
    // reach 94 at most, so taps keep at least 6.
    int roll = static_cast<int>(below(100));
    for (auto [kind, weight] : {std::pair{Kind::Back, back},
                                {Kind::Drag, drag},
                                {Kind::Pinch, pinch},
                                {Kind::Type, type},
                                {Kind::Return, enter},
                                {Kind::Background, background},
                                {Kind::Native, native}}) {
        if (roll < weight) {
            return kind;
        }
        roll -= weight;
    }
    return Kind::Tap;
}

// Two fingers about a middle point, moving apart or together and turning by up to a half turn.
void Monkey::fillPinch(MonkeyEvent& event) {
    const engine::Vec2 middle = randomPoint();
    const float angle = static_cast<float>(between(0, 2 * std::numbers::pi));
    const float turn = static_cast<float>(between(-std::numbers::pi / 2, std::numbers::pi / 2));
    const float from = static_cast<float>(between(20, 300));
    const float to = static_cast<float>(between(20, 300));
    for (int f = 0; f < 2; ++f) {
        // Opposite signs put the fingers on either side of the middle, so a radius going from 100
        // to 200 widens their gap from 200 to 400. Near an edge a finger can fall outside the
        // design area.
        const float side = f == 0 ? 1.0f : -1.0f;
        event.fingersFrom[f] =
            middle + engine::Vec2(std::cos(angle), std::sin(angle)) * (side * from);
        event.fingersTo[f] =
            middle + engine::Vec2(std::cos(angle + turn), std::sin(angle + turn)) * (side * to);
    }
    event.duration = between(0.2, 1.0);
}

void Monkey::fillNative(MonkeyEvent& event) {
    // below() takes a remainder, so an empty list would mean dividing by zero; pickKind() gives
    // Native no weight in that case.
    event.text = natives_[below(static_cast<uint32_t>(natives_.size()))];
    for (uint32_t n = below(3); n > 0; --n) {
        event.arguments.push_back(randomArgument());
    }
}

std::string Monkey::randomText() {
    return kTexts[below(static_cast<uint32_t>(kTexts.size()))];
}

// Arguments a callback may or may not expect: numbers in and out of range, flags, the pack's
// folder, missing folders, overlong text and text with a NUL byte.
std::string Monkey::randomArgument() {
    switch (below(10)) {
        case 0:
            return "";
        case 1:
            return std::to_string(static_cast<int>(below(200)));
        case 2:
            return std::to_string(static_cast<int32_t>(random_.next32()));
        case 3:
            return below(2) ? "true" : "false";
        case 4:
            return validFolder_;
        case 5:
            return "/no/such/folder";
        case 6:
            return std::string(5000, 'x');
        case 7:
            // The explicit length keeps the text after the NUL, where a plain literal would end at
            // "a".
            return std::string("a\0b", 3);
        case 8:
            return below(2) ? "1" : "0";
        default:
            return randomText();
    }
}

engine::Vec2 Monkey::randomPoint() {
    return engine::Vec2(random_.uniform() * kDesignWidth, random_.uniform() * kDesignHeight);
}

double Monkey::between(double low, double high) {
    return low + (high - low) * random_.uniform();
}

}  // namespace host
