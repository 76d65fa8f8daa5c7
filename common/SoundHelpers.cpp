/*
 * Plays effect files through the audio engine; the named helpers go through playSoundFile, so the
 * playback arguments are set in one place.
 */
#include "common/SoundHelpers.h"

#include <array>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"

uint32_t playSoundFile(const char* file) {
    return engine::AudioEngine::instance().playEffect(file, false, 1, 0, 1);
}

void TapSound() {
    playSoundFile("Other button.mp3");
}

void TapButtonSound() {
    playSoundFile("Tap Button.mp3");
}

void PopupOpenSound() {
    playSoundFile("window pop up open.mp3");
}

void PopupCloseSound() {
    playSoundFile("window pop up close.mp3");
}

void PutSound() {
    playSoundFile("put sound.mp3");
}

void ToolEntrySound() {
    playSoundFile("tool entry.mp3");
}

void PlaySparkle() {
    static constexpr std::array<const char*, 4> kSparkles = {"Sparkle 2.mp3", "Sparkle 3.mp3",
                                                             "Sparkle 4.mp3", "Sparkle 5.mp3"};
    // The remainder keeps the index from 0 to 3: a random value of 10 picks index 2, "Sparkle
    // 4.mp3".
    playSoundFile(kSparkles[engine::Random::game().arc4random() % kSparkles.size()]);
}
