/*
 * Drives the audio engine through its public calls and reads back its state and its record of
 * calls. Effects are addressed by the id that playEffect returns, while music is a single track
 * with its own volume. The engine is one shared instance, so each test resets it before and after.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioEngine.h"

using namespace engine;

namespace {

class AudioTest : public ::testing::Test {
  protected:
    void SetUp() override { audio.reset(); }
    void TearDown() override { audio.reset(); }
    AudioEngine& audio = AudioEngine::instance();
};

TEST_F(AudioTest, EffectIdsAreNonZeroAndNeverReused) {
    const uint32_t a = audio.playEffect("Tap Button.mp3");
    const uint32_t b = audio.playEffect("Tap Button.mp3");
    audio.stopEffect(a);
    audio.stopAllEffects();
    // A reset must not start the ids over: an id kept from before it could then stop somebody
    // else's effect.
    audio.reset();
    const uint32_t c = audio.playEffect("laugh.mp3", true);
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);
    EXPECT_TRUE(audio.isEffectPlaying(c));
}

TEST_F(AudioTest, StaleUnknownAndZeroIdsLeaveOtherEffectsPlaying) {
    const uint32_t first = audio.playEffect("cotton.mp3", true);
    audio.stopEffect(first);
    const uint32_t second = audio.playEffect("tissue.mp3", true);
    // An id already stopped, given twice, then zero and one never handed out: each must be ignored
    // without touching the second effect.
    for (uint32_t id : {first, first, 0u, second + 100}) {
        audio.stopEffect(id);
    }
    EXPECT_FALSE(audio.isEffectPlaying(first));
    EXPECT_TRUE(audio.isEffectPlaying(second));
    EXPECT_EQ(audio.activeEffectCount(), 1u);
}

TEST_F(AudioTest, EmptyNamesStartNothing) {
    EXPECT_EQ(audio.playEffect(""), 0u);
    audio.playBackgroundMusic("");
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.activeEffectCount(), 0u);
    EXPECT_FALSE(audio.played(""));
    // Both calls are recorded although nothing started: the effect with id 0 at full volume.
    // played still answers false for the empty name.
    ASSERT_EQ(audio.calls().size(), 2u);
    EXPECT_EQ(audio.calls()[0], (AudioCall{"playEffect", "", 0, 1, false}));
}

TEST_F(AudioTest, PauseAndResumeAllEffects) {
    const uint32_t a = audio.playEffect("a.mp3", true);
    audio.pauseAllEffects();
    // Pausing reaches only the effects active at that moment; one started afterwards plays at
    // once.
    const uint32_t b = audio.playEffect("b.mp3");
    EXPECT_TRUE(audio.isEffectPaused(a));
    EXPECT_TRUE(audio.isEffectPlaying(b));
    audio.resumeAllEffects();
    EXPECT_TRUE(audio.isEffectPlaying(a));
    audio.stopAllEffects();
    EXPECT_FALSE(audio.isEffectPlaying(a));
    EXPECT_FALSE(audio.isEffectPlaying(b));
}

TEST_F(AudioTest, MusicVolumePersistsAcrossStopAndPlay) {
    audio.playBackgroundMusic("Main Screen.mp3", true);
    audio.setBackgroundMusicVolume(0);
    audio.stopBackgroundMusic();
    // The volume belongs to the engine and not to the track, so the new music starts at 0, and the
    // record shows that volume. Its name is kept as given, double space included.
    audio.playBackgroundMusic("level  screen.mp3", true);
    EXPECT_EQ(audio.backgroundMusic(), "level  screen.mp3");
    EXPECT_TRUE(audio.backgroundMusicLoops());
    EXPECT_EQ(audio.backgroundMusicVolume(), 0.0f);
    EXPECT_EQ(audio.calls().back(),
              (AudioCall{"playBackgroundMusic", "level  screen.mp3", 0, 0, true}));
    EXPECT_TRUE(audio.played("Main Screen.mp3"));
}

TEST_F(AudioTest, VolumesClampAndEffectsAtZeroStillPlay) {
    struct Case {
        float set, expected;
    };
    // Volumes are held to 0 to 1: -1 becomes 0 and 3 becomes 1.
    for (const Case c : {Case{-1, 0}, Case{0, 0}, Case{0.5f, 0.5f}, Case{1, 1}, Case{3, 1}}) {
        audio.setEffectsVolume(c.set);
        audio.setBackgroundMusicVolume(c.set);
        EXPECT_EQ(audio.effectsVolume(), c.expected) << c.set;
        EXPECT_EQ(audio.backgroundMusicVolume(), c.expected) << c.set;
    }
    audio.setEffectsVolume(0);
    // A muted effect is still a started one, with an id and a record entry.
    const uint32_t id = audio.playEffect("completion particle.mp3");
    EXPECT_NE(id, 0u);
    EXPECT_TRUE(audio.played("completion particle.mp3"));
    EXPECT_EQ(audio.calls().back(),
              (AudioCall{"playEffect", "completion particle.mp3", id, 0, false}));
}

TEST_F(AudioTest, RecordKeepsOnlyTheLatestCalls) {
    audio.playEffect("first.mp3");
    for (size_t i = 0; i < AudioEngine::kRecordLimit; ++i) {
        // One play and kRecordLimit stops are one call too many, so the play drops out of the
        // record. played still knows the name and so cannot depend on the record alone.
        audio.stopEffect(0);
    }
    EXPECT_EQ(audio.calls().size(), AudioEngine::kRecordLimit);
    EXPECT_EQ(audio.calls().front().call, "stopEffect");
    EXPECT_TRUE(audio.played("first.mp3"));
}

}  // namespace
