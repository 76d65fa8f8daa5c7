/*
 * Covers the decorating stage that follows a piercing procedure, where rings and tattoo stickers
 * are chosen from thumbnails. Most tests enter it directly through decorate(), while two run the
 * whole procedure to check the three-second wait before it. A category button decides whether the
 * shared thumbnail slots offer rings or tattoos, and a choice in one category leaves the other as
 * it was. Once both a ring and a tattoo have been chosen, the scene celebrates a single time.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "activities/tattoo_piercing/Playarea.h"
#include "engine/io/Files.h"
#include "engine/io/SettingsStore.h"
#include "engine/scene/ParticleSystem.h"
#include "support/SceneProbe.h"
#include "support/TempFolder.h"
#include "tests/activities/tattoo_piercing/PlayareaFixture.h"
#include "toolkit/VekGestureSprite.h"

namespace {

using engine::Vec2;
using piercingtest::at;
using piercingtest::PlayareaFixture;
using piercingtest::StandInLayer;

class PlayareaDecorateTest : public PlayareaFixture {
  protected:
    // Straight into the stage, as the wipe's wait ends.
    void decorate(int kind) {
        startKind(kind);
        view()->Setup_Decorate();
        stepFrames(1);
        clearAudio();
    }
    void tapRing(int k) { tapLayerPoint(at(view()->ringThumbnail(k))); }
    void tapTattooCategory() { tapLayerPoint(at(view()->tattooCategoryButton())); }
    void tapRingCategory() { tapLayerPoint(at(view()->ringCategoryButton())); }
    // Returns the number of the visible ring from 1 up, or 0 for none. A second visible ring fails
    // the test, so each call also checks that rings replace one another.
    int shownRing() const {
        int shown = 0;
        for (int k = 1; k <= Playarea::kDecorationCount; ++k) {
            if (view()->ringPicture(k)->isVisible()) {
                EXPECT_EQ(shown, 0);
                shown = k;
            }
        }
        return shown;
    }
    int shownTattoo() const {
        int shown = 0;
        for (int k = 1; k <= Playarea::kDecorationCount; ++k) {
            // A sticker is null when its picture is missing from the asset pack, so the pointer is
            // tested first.
            if (view()->tattooSticker(k) && view()->tattooSticker(k)->isVisible()) {
                EXPECT_EQ(shown, 0);
                shown = k;
            }
        }
        return shown;
    }
};

TEST_F(PlayareaDecorateTest, TheWipeOpensTheStageThreeSecondsLater) {
    // Starts at a value other than 0, so that the stage's reset to 0 can be told from a setting
    // that was never touched.
    engine::SettingsStore::instance().setInt("GestureTag", 5);
    startKind(2);
    runProcedure();
    // Checked at 2.9 s and again at 3.1 s, on either side of the three-second wait.
    stepSeconds(2.9);
    EXPECT_EQ(platformCallCount("multitouchon"), 0u);
    stepSeconds(0.2);
    Playarea* p = view();
    EXPECT_TRUE(p->isDecorating());
    EXPECT_EQ(platformCallCount("multitouchon"), 1u);
    EXPECT_EQ(engine::SettingsStore::instance().getInt("GestureTag"), 0);
    EXPECT_FALSE(p->bowl()->isVisible());
    for (int tool = 0; tool < piercing::kToolCount; ++tool) {
        EXPECT_FALSE(p->toolIcon(tool)->isVisible());
    }
    for (int k = 1; k <= Playarea::kDecorationCount; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(p->ringThumbnail(k)->isVisible());
        // Thumbnails count from 1 and slot markers from 0, so ring 1 stands on marker 0.
        EXPECT_EQ(at(p->ringThumbnail(k)), at(p->slotMarker(k - 1)));
        EXPECT_EQ(picture(p->ringThumbnail(k)), "Phase1_thumb_ring-" + std::to_string(k) + ".png");
        EXPECT_FALSE(p->tattooThumbnail(k)->isVisible());
        EXPECT_FALSE(p->ringPicture(k)->isVisible());
        EXPECT_EQ(at(p->ringPicture(k)), Vec2(206, 471));
        EXPECT_EQ(p->ringPicture(k)->localZOrder(), 6);
        VekGestureSprite* sticker = p->tattooSticker(k);
        ASSERT_NE(sticker, nullptr);
        EXPECT_FALSE(sticker->isVisible());
        EXPECT_TRUE(sticker->isTouchEnabled());
        EXPECT_EQ(at(sticker), Vec2(338, 511));
        EXPECT_FLOAT_EQ(sticker->scaleX(), 0.8f);
        EXPECT_EQ(sticker->localZOrder(), 6);
    }
    EXPECT_EQ(at(p->ringCategoryButton()), Vec2(60, 350));
    EXPECT_EQ(at(p->tattooCategoryButton()), Vec2(60, 500));
    EXPECT_FLOAT_EQ(p->ringCategoryButton()->scaleX(), 1.2f);
    EXPECT_EQ(picture(p->tattooCategoryButton()), "Thumb_tattoo-4.png");
    // Category 0 is the rings and 1 the tattoos. The stage opens on the rings.
    EXPECT_EQ(p->decorationCategory(), 0);
}

TEST_F(PlayareaDecorateTest, KindsPlaceTheirRingsAndStickers) {
    struct Case {
        int kind;
        const char* thumbnail;
        Vec2 ring;
        Vec2 sticker;
        float stickerScale;
        int z;
    };
    // Kind 2 is covered by the test above. Kind 1 shares its "Phase1" thumbnails, but it alone
    // uses full-size stickers and z 3, where the other kinds use 0.8 and 6.
    const Case cases[] = {
        {1, "Phase1_thumb_ring-1.png", {365, 484}, {530, 496}, 1.0f, 3},
        {3, "Phase_3_thumb_ring-1.png", {472, 602}, {225, 580}, 0.8f, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        startKind(c.kind);
        // Has to happen before the stage is set up. The decorations of kind 1 are expected at z 3,
        // just above the dot at 2.
        if (c.kind == 1) {
            // The body's needle step puts the dot at z 2.
            view()->dot()->setLocalZOrder(2);
        }
        view()->Setup_Decorate();
        EXPECT_EQ(picture(view()->ringThumbnail(1)), c.thumbnail);
        EXPECT_EQ(at(view()->ringPicture(1)), c.ring);
        EXPECT_EQ(at(view()->tattooSticker(1)), c.sticker);
        EXPECT_FLOAT_EQ(view()->tattooSticker(1)->scaleX(), c.stickerScale);
        EXPECT_EQ(view()->tattooSticker(1)->localZOrder(), c.z);
        EXPECT_EQ(view()->ringPicture(1)->localZOrder(), c.z);
    }
}

TEST_F(PlayareaDecorateTest, RingThreeThenFiveLeavesFive) {
    decorate(2);
    tapRing(3);
    EXPECT_EQ(shownRing(), 3);
    EXPECT_TRUE(view()->ringChosen());
    EXPECT_TRUE(played("jewellery selection.mp3"));
    EXPECT_TRUE(view()->decorationSparkle()->isActive());
    EXPECT_EQ(at(view()->decorationSparkle()), Vec2(211.28328f, 523.9803f));
    // The category must change first: while rings are shown, the same spot would choose a ring.
    tapTattooCategory();
    tapLayerPoint(at(view()->tattooThumbnail(2)));
    EXPECT_EQ(shownTattoo(), 2);
    // There is one sparkle for both categories, and it moves to the place of the latest choice.
    EXPECT_EQ(at(view()->decorationSparkle()), Vec2(356.04547f, 503.01474f));
    tapRingCategory();
    tapRing(5);
    EXPECT_EQ(shownRing(), 5);
    // The tattoo stays while the rings change.
    EXPECT_EQ(shownTattoo(), 2);
}

TEST_F(PlayareaDecorateTest, ATattooSlotMakesARingChoiceUntilTheCategoryChanges) {
    decorate(1);
    // The tattoo thumbnail is hidden, but it shares its slot with ring thumbnail 4, so the tap
    // chooses that ring.
    tapLayerPoint(at(view()->tattooThumbnail(4)));
    EXPECT_EQ(shownRing(), 4);
    EXPECT_FALSE(view()->tattooChosen());
    clearAudio();
    tapTattooCategory();
    EXPECT_EQ(playedEffects(), std::vector<std::string>{"Tap Button.mp3"});
    EXPECT_EQ(view()->decorationCategory(), 1);
    EXPECT_FALSE(view()->ringThumbnail(1)->isVisible());
    EXPECT_TRUE(view()->tattooThumbnail(1)->isVisible());
    // Tapping the shown category again only plays the tap sound.
    clearAudio();
    tapTattooCategory();
    EXPECT_EQ(playedEffects(), std::vector<std::string>{"Tap Button.mp3"});
    // The same point as the first tap now chooses a tattoo, and ring 4 stays on.
    tapLayerPoint(at(view()->tattooThumbnail(4)));
    EXPECT_EQ(shownTattoo(), 4);
    EXPECT_EQ(shownRing(), 4);
}

TEST_F(PlayareaDecorateTest, RingsThenTheFirstTattooCelebrateOnce) {
    decorate(3);
    tapRing(1);
    tapRing(2);
    // Two rings are not enough: the second is spent waiting to show that the celebration needs one
    // choice from each category.
    stepSeconds(1.0);
    EXPECT_FALSE(played("completion particle.mp3"));
    tapTattooCategory();
    tapLayerPoint(at(view()->tattooThumbnail(1)));
    stepFrames(1);
    // The buttons start to move one frame after the choice, while the sound is only checked a
    // quarter of a second later.
    EXPECT_GT(view()->previousButton()->runningActionCount(), 0u);
    EXPECT_NE(view()->nextButton()->getActionByTag(5556), nullptr);
    stepSeconds(0.25);
    EXPECT_EQ(timesPlayed("completion particle.mp3"), 1u);
    // More choices play their sound and sparkle but celebrate no more.
    stepSeconds(1.2);
    clearAudio();
    tapLayerPoint(at(view()->tattooThumbnail(6)));
    tapRingCategory();
    tapRing(7);
    stepSeconds(1.0);
    // One sound for tattoo 6 and one for ring 7. The category tap between them plays a different
    // sound.
    EXPECT_EQ(timesPlayed("jewellery selection.mp3"), 2u);
    EXPECT_FALSE(played("completion particle.mp3"));
    EXPECT_NE(view()->nextButton()->getActionByTag(5556), nullptr);
}

TEST_F(PlayareaDecorateTest, TheHappyVoiceIsRateLimited) {
    decorate(1);
    tapRing(1);
    tapRing(2);
    // The voice is counted as whatever is left once the selection sounds are taken away: two taps
    // give three effects, and 3 - 2 = 1 voice. No tattoo is chosen, so no celebration disturbs the
    // count.
    size_t voices = playedEffects().size() - timesPlayed("jewellery selection.mp3");
    EXPECT_EQ(voices, 1u);
    stepSeconds(2.1);
    tapRing(3);
    // The third ring comes after the pause and speaks again: five effects less three selection
    // sounds leave two voices.
    voices = playedEffects().size() - timesPlayed("jewellery selection.mp3");
    EXPECT_EQ(voices, 2u);
}

TEST_F(PlayareaDecorateTest, ADragOnAStickerMovesNothing) {
    decorate(2);
    tapTattooCategory();
    tapLayerPoint(at(view()->tattooThumbnail(3)));
    VekGestureSprite* sticker = view()->tattooSticker(3);
    const Vec2 before = at(sticker);
    const float scale = sticker->scaleX();
    down(before);
    // Tries one finger first, with a drag of (60, 40). Then two fingers spread from 50 to 130
    // apart, which would enlarge a sticker that followed gestures.
    moveTo(before + Vec2(60, 40));
    up(before + Vec2(60, 40));
    touch(engine::TouchPhase::Began,
          {{0, view()->toWorldSpace(before)}, {1, view()->toWorldSpace(before + Vec2(50, 0))}});
    touch(engine::TouchPhase::Moved, {{0, view()->toWorldSpace(before - Vec2(40, 0))},
                                      {1, view()->toWorldSpace(before + Vec2(90, 0))}});
    touch(engine::TouchPhase::Ended, {{0, view()->toWorldSpace(before - Vec2(40, 0))},
                                      {1, view()->toWorldSpace(before + Vec2(90, 0))}});
    // The stickers have touch enabled, yet position, scale and rotation must all stay as they were
    // placed.
    EXPECT_EQ(at(sticker), before);
    EXPECT_FLOAT_EQ(sticker->scaleX(), scale);
    EXPECT_FLOAT_EQ(sticker->rotation(), 0);
}

// A pack without "tattoo-3.png": every other file of the placeholder pack, linked.
class PlayareaMissingStickerTest : public PlayareaDecorateTest {
  protected:
    void SetUp() override {
        PlayareaDecorateTest::SetUp();
        namespace fs = std::filesystem;
        const fs::path pack = fs::path(GW_ASSET_PACK) / "Vek";
        for (const fs::directory_entry& entry : fs::directory_iterator(pack)) {
            if (entry.path().filename() != "tattoo-3.png") {
                fs::create_symlink(entry.path(), fs::path(pack_.path()) / entry.path().filename());
            }
        }
        // Replaces the whole search path, so the missing picture cannot be found anywhere else. It
        // runs after the base SetUp and before a scene is built.
        engine::Files::instance().setSearchPaths({pack_.path()});
    }
    // The search path points into this folder. As a member it lasts until the fixture is
    // destroyed, which GoogleTest does after TearDown.
    test::TempFolder pack_;
};

TEST_F(PlayareaMissingStickerTest, TheThumbnailStillChoosesAndHidesTheOthers) {
    decorate(1);
    EXPECT_EQ(view()->tattooSticker(3), nullptr);
    EXPECT_NE(view()->tattooSticker(2), nullptr);
    tapTattooCategory();
    tapLayerPoint(at(view()->tattooThumbnail(2)));
    EXPECT_EQ(shownTattoo(), 2);
    tapLayerPoint(at(view()->tattooThumbnail(3)));
    // The choice counts although there is nothing to show for it: sticker 2 is hidden and no other
    // appears.
    EXPECT_TRUE(view()->tattooChosen());
    EXPECT_EQ(shownTattoo(), 0);
    tapRingCategory();
    tapRing(1);
    stepSeconds(0.3);
    // The choice without a picture still makes up the tattoo half, so the first ring completes the
    // pair and sets off the celebration.
    EXPECT_TRUE(played("completion particle.mp3"));
}

TEST_F(PlayareaDecorateTest, AButtonDuringTheWaitKeepsTheStageFromRunning) {
    ActivityList::registerFactory(Activity::Shoes, &piercingtest::standInScene);
    engine::SettingsStore::instance().setInt("GestureTag", 5);
    startKind(1);
    runProcedure();
    // Stops 0.2 s short of the stage, so the tap comes while the wait is still running.
    stepSeconds(2.8);
    Playarea* p = view();
    tapLayerPoint(at(p->nextButton()));
    ASSERT_NE(shelltest::runningTransition(), nullptr);
    // The old scene runs on during the fade, past the 3 s.
    stepSeconds(0.3);
    EXPECT_FALSE(p->isDecorating());
    stepSeconds(0.4);
    EXPECT_NE(shelltest::shownLayer<StandInLayer>(), nullptr);
    EXPECT_EQ(platformCallCount("multitouchon"), 0u);
    // The seeded value survives, so the stage's setup did not run at any point, not even at the
    // end of the fade.
    EXPECT_EQ(engine::SettingsStore::instance().getInt("GestureTag"), 5);
}

TEST_F(PlayareaDecorateTest, OnlyTheButtonsWorkInTheStage) {
    ActivityList::registerFactory(Activity::Tattoo, &piercingtest::standInScene);
    decorate(1);
    // A finger on the tray's marker picks nothing now.
    down(at(view()->toolIcon(kMarker)));
    EXPECT_FALSE(view()->isDragging());
    up(at(view()->toolIcon(kMarker)));
    tapLayerPoint(at(view()->previousButton()));
    stepSeconds(0.6);
    EXPECT_NE(shelltest::shownLayer<StandInLayer>(), nullptr);
}

}  // namespace
