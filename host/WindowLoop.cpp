/*
 * Plays the game in real time: each turn of the loop drains the waiting SDL events, then steps the
 * host by the time since the last turn. handle turns the events into touches, keys, text and
 * background changes, and mouse positions pass through toDesign on their way to the host. Two
 * flags last from press to release, so motion and release reach the same fingers that the press
 * put down.
 */
#include "host/WindowLoop.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "host/SdlGLContext.h"

namespace host {

namespace {

// After a stall of 2 seconds the game moves on by 0.05, not by one large jump.
constexpr double kLongestFrame = 1.0 / 20.0;

}  // namespace

void WindowLoop::run(double seconds) {
    SDL_StartTextInput();
    uint64_t last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const double end = host_.gameTime() + seconds;
    // Zero or less sets no limit. The end is in game time, so frames cut to the longest length
    // make the run last longer on the clock.
    for (bool open = true; open && (seconds <= 0 || host_.gameTime() < end);) {
        SDL_Event event;
        while (open && SDL_PollEvent(&event)) {
            // Closing stops the draining of events, but the step below still runs once before the
            // loop ends.
            open = handle(event);
        }
        uint64_t now = SDL_GetPerformanceCounter();
        double dt = std::min(kLongestFrame, static_cast<double>(now - last) / frequency);
        last = now;
        host_.step(dt);
    }
    SDL_StopTextInput();
}

bool WindowLoop::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return false;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT && !mouseDown_) {
                mouseDown_ = true;
                // Read at the press alone, so letting go of the key during a drag keeps the second
                // finger down until the button is released.
                mirrored_ = (SDL_GetModState() & (KMOD_CTRL | KMOD_SHIFT)) != 0;
                fingers(FingerGate::Phase::Began, event.button.x, event.button.y);
            }
            break;
        case SDL_MOUSEMOTION:
            if (mouseDown_) {
                fingers(FingerGate::Phase::Moved, event.motion.x, event.motion.y);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            // A release without a press seen here is ignored, so no touch ends that never began.
            if (event.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                mouseDown_ = false;
                fingers(FingerGate::Phase::Ended, event.button.x, event.button.y);
            }
            break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
                host_.keyBack();
            } else if (event.key.keysym.sym == SDLK_RETURN) {
                host_.keyReturn();
            }
            break;
        case SDL_TEXTINPUT:
            host_.type(event.text.text);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                host_.background();
            } else if (event.window.event == SDL_WINDOWEVENT_RESTORED) {
                host_.foreground();
            }
            break;
        default:
            break;
    }
    return true;
}

void WindowLoop::fingers(FingerGate::Phase phase, int x, int y) {
    engine::Vec2 at = toDesign(x, y);
    host_.touch(0, phase, at);
    // The second finger is the first one turned half way round the design's centre: moving away
    // from the centre spreads the two, circling it turns them.
    if (mirrored_) {
        host_.touch(1, phase,
                    engine::Vec2(GameHost::kDesignWidth - at.x, GameHost::kDesignHeight - at.y));
    }
}

// Window points (origin top-left) to GL design coordinates (origin bottom-left), exact fit.
engine::Vec2 WindowLoop::toDesign(int x, int y) const {
    // Starting from 1, with the max below, keeps the divisions away from zero.
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(host_.window()->window(), &width, &height);
    // Mouse events count in window units, so the window's size is used and not the drawable's.
    // `height - y` flips the axis: y = 0 at the top gives kDesignHeight, y = height gives 0.
    return engine::Vec2(
        static_cast<float>(x) * GameHost::kDesignWidth / std::max(1, width),
        static_cast<float>(height - y) * GameHost::kDesignHeight / std::max(1, height));
}

}  // namespace host
