#include "common/SoundHelpers.h"

#include <array>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"

namespace {

void playEffect(const char* file) {
    engine::AudioEngine::instance().playEffect(file, false, 1, 0, 1);
}

}  // namespace

void TapSound() {
    playEffect("Other button.mp3");
}

void TapButtonSound() {
    playEffect("Tap Button.mp3");
}

void PopupOpenSound() {
    playEffect("window pop up open.mp3");
}

void PopupCloseSound() {
    playEffect("window pop up close.mp3");
}

void PutSound() {
    playEffect("put sound.mp3");
}

void ToolEntrySound() {
    playEffect("tool entry.mp3");
}

void PlaySparkle() {
    static constexpr std::array<const char*, 4> kSparkles = {"Sparkle 2.mp3", "Sparkle 3.mp3",
                                                             "Sparkle 4.mp3", "Sparkle 5.mp3"};
    playEffect(kSparkles[engine::Random::game().arc4random() % kSparkles.size()]);
}
