#include "host/Monkey.h"

namespace host {

namespace {

constexpr float kDesignWidth = 768;
constexpr float kDesignHeight = 1024;

}  // namespace

MonkeyEvent Monkey::next() {
    if (leftInBurst_ == 0) {
        leftInBurst_ = 2 + static_cast<int>(random_.next32() % 7);
    }
    --leftInBurst_;
    MonkeyEvent event;
    uint32_t roll = random_.next32() % 100;
    event.kind = roll < 65   ? MonkeyEvent::Kind::Tap
                 : roll < 92 ? MonkeyEvent::Kind::Drag
                             : MonkeyEvent::Kind::Back;
    event.from = randomPoint();
    event.to = event.kind == MonkeyEvent::Kind::Drag ? randomPoint() : event.from;
    event.duration = event.kind == MonkeyEvent::Kind::Drag ? between(0.1, 0.8) : 0;
    event.pauseAfter = leftInBurst_ > 0 ? between(0.05, 0.4) : between(1.5, 3.0);
    return event;
}

engine::Vec2 Monkey::randomPoint() {
    return engine::Vec2(random_.uniform() * kDesignWidth, random_.uniform() * kDesignHeight);
}

double Monkey::between(double low, double high) {
    return low + (high - low) * random_.uniform();
}

}  // namespace host
