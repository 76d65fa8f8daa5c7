/*
 * Checks the colour palette: which swatches respond, what a chosen colour is applied to, and when
 * a tap sounds or a swatch pulses. The palette is a scrolling strip whose content offset places
 * the swatches, so a swatch responds only while its centre lies between y 355 and 845. The mode
 * then routes the colour to the pen, the design or the text, each with a colour tag of its own
 * that is 0 until something is chosen. Some tests tap through the touch path, while others call
 * colorPanel directly to reach its own checks.
 */
#include <gtest/gtest.h>

#include <string>

#include "activities/tattoo_piercing/TattooDrawSceneTables.h"
#include "engine/scene/Label.h"
#include "engine/ui/ScrollView.h"
#include "tests/activities/tattoo_piercing/TattooFixture.h"
#include "toolkit/SlidingLayer.h"

namespace {

using engine::Vec2;

class TattooPaletteTest : public tattootest::TattooFixture {
  protected:
    void openPalette() { tapItem(studio()->colourButton()); }
    // Any running action on the swatch counts as its pulse.
    bool pulsing(int tag) { return studio()->swatch(tag)->runningActionCount() > 0; }
};

TEST_F(TattooPaletteTest, TheFirstThreeSwatchesShowAtTheStart) {
    open();
    TattooDrawScene* s = studio();
    openPalette();
    EXPECT_TRUE(shown(s->palette()));
    EXPECT_TRUE(shown(s->panelBackdrop()));
    EXPECT_TRUE(shown(s->closeButton()));
    EXPECT_TRUE(s->palette()->isTouchEnabled());
    EXPECT_EQ(s->palette()->contentOffset(), Vec2(0, -4600));
    // Swatches are 150 apart, so the fourth would be at 445 - 150 = 295, under the strip's lower
    // edge of 355.
    const float expected[] = {745, 595, 445};
    for (int tag = 1; tag <= 3; ++tag) {
        tapItem(s->swatch(tag));
        EXPECT_NEAR(s->lastTappedItemPoint().y, expected[tag - 1], 1e-3);
        EXPECT_EQ(s->penColourTag(), tag);
        stepSeconds(0.3);
    }
    // Swatch 4 lies below the strip: a tap there reaches nothing.
    tapItem(s->swatch(4));
    EXPECT_EQ(s->penColourTag(), 3);
}

// The member pointer names the mode button to tap, and is compared later to tell which target
// should have taken the colour.
struct RouteCase {
    const char* name;
    engine::PictureItem* (TattooDrawScene::*mode)() const;
    bool eraserFirst;
};

TEST_F(TattooPaletteTest, ASwatchColoursWhatTheModeWorksOn) {
    const RouteCase cases[] = {
        {"pen", &TattooDrawScene::myDrawButton, false},
        {"pen after the eraser", &TattooDrawScene::myDrawButton, true},
        {"design", &TattooDrawScene::myTattoosButton, false},
        {"text", &TattooDrawScene::myTextButton, false},
    };
    const engine::Rgb colour = tattoo::paletteColour(2);
    for (const RouteCase& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        TattooDrawScene* s = studio();
        tapItem((s->*c.mode)());
        // With the eraser in hand, a colour must also bring the pen back, which the tool check
        // below proves.
        if (c.eraserFirst) {
            tapItem(s->eraserButton());
        }
        openPalette();
        tapItem(s->swatch(2));
        EXPECT_TRUE(pulsing(2));
        const bool draw = c.mode == &TattooDrawScene::myDrawButton;
        const bool tattoos = c.mode == &TattooDrawScene::myTattoosButton;
        // Exactly one of the three tags may change; the other two stay at 0.
        EXPECT_EQ(s->penColourTag(), draw ? 2 : 0);
        EXPECT_EQ(s->designColourTag(), tattoos ? 2 : 0);
        EXPECT_EQ(s->textColourTag(), !draw && !tattoos ? 2 : 0);
        if (draw) {
            EXPECT_EQ(s->tool(), TattooTool::Pen);
            EXPECT_EQ(s->brush()->color(), colour);
        } else if (tattoos) {
            EXPECT_EQ(s->designSprite()->color(), colour);
            // Colouring a design dims another swatch for a while, and it is back to its idle
            // opacity by 0.55 seconds.
            EXPECT_EQ(s->swatch(7)->opacity(), TattooDrawScene::kBusy);
            stepSeconds(0.55);
            EXPECT_EQ(s->swatch(7)->opacity(), TattooDrawScene::kIdle);
        } else {
            EXPECT_EQ(s->textLabel()->color(), colour);
        }
    }
}

TEST_F(TattooPaletteTest, AnyOtherToolIsReplacedByThePen) {
    open();
    TattooDrawScene* s = studio();
    tapItem(s->eraserButton());
    // Called directly with the palette never opened, so the eraser is still the tool when the
    // colour arrives.
    s->colorPanel(s->swatch(3));
    EXPECT_EQ(s->tool(), TattooTool::Pen);
    EXPECT_EQ(s->penColourTag(), 3);
}

TEST_F(TattooPaletteTest, OnlySwatchesInsideTheStripRespond) {
    // Swatch 1's centre sits at 745 + (offset + 4600); put it at each edge.
    const struct {
        float y;
        bool applies;
    } cases[] = {{354.9f, false}, {355, true}, {845, true}, {845.1f, false}};
    for (const auto& c : cases) {
        open();
        TattooDrawScene* s = studio();
        openPalette();
        // For y 355 the offset is -4600 + (355 - 745) = -4990, and for 845 it is -4500. Both are
        // whole numbers, so the edges are hit exactly and show that they belong to the strip.
        s->palette()->setContentOffset(Vec2(0, -4600 + (c.y - 745)));
        // A direct call reaches the method even for a swatch outside the strip, where a real tap
        // might not.
        s->colorPanel(s->swatch(1));
        EXPECT_EQ(s->penColourTag() == 1, c.applies) << c.y;
        // The point is recorded for refused swatches too. The tolerance allows for float rounding,
        // as values near 5000 are about 0.0005 apart.
        EXPECT_NEAR(s->lastTappedItemPoint().y, c.y, 2e-3);
    }
}

TEST_F(TattooPaletteTest, ATapSoundsOnceThoughItIsReportedTwice) {
    open();
    TattooDrawScene* s = studio();
    openPalette();
    clearAudio();
    tapItem(s->swatch(1));
    EXPECT_EQ(timesPlayed("Tap Button.mp3"), 1u);
    stepFrames(2);
    tapItem(s->swatch(2));
    // Two frames after the first tap the colour still changes, but the sound is held back; after
    // another 0.25 seconds a tap sounds again.
    EXPECT_EQ(timesPlayed("Tap Button.mp3"), 1u);
    EXPECT_EQ(s->penColourTag(), 2);
    stepSeconds(0.25);
    tapItem(s->swatch(3));
    EXPECT_EQ(timesPlayed("Tap Button.mp3"), 2u);
}

TEST_F(TattooPaletteTest, ScrollingThenLiftingAppliesNothing) {
    open();
    TattooDrawScene* s = studio();
    openPalette();
    const Vec2 at = onWindow(s->swatch(2));
    touch(engine::TouchPhase::Began, {{0, at}});
    // The colour is already applied when the finger goes down, before it is known whether a scroll
    // follows.
    EXPECT_EQ(s->penColourTag(), 2);
    // A marker colour, so that applying the swatch again on the lift would show.
    s->brush()->setColor({1, 2, 3});
    for (int i = 1; i <= 5; ++i) {
        touch(engine::TouchPhase::Moved, {{0, at + Vec2(0, 6.0f * i)}});
    }
    // The flag is 2 while the strip scrolls and returns to 1 only a frame after the lift.
    EXPECT_EQ(TAG_IS_TOUCH_ENABLED, 2);
    touch(engine::TouchPhase::Ended, {{0, at + Vec2(0, 30)}});
    EXPECT_EQ(s->brush()->color(), (engine::Rgb{1, 2, 3}));
    EXPECT_NE(s->palette()->contentOffset(), Vec2(0, -4600));
    stepFrames(1);
    EXPECT_EQ(TAG_IS_TOUCH_ENABLED, 1);
}

TEST_F(TattooPaletteTest, ReopeningPulsesTheLastColourOfTheModesTarget) {
    open();
    TattooDrawScene* s = studio();
    openPalette();
    // No pen colour has been chosen yet, so the first opening pulses nothing.
    for (int tag = 1; tag <= 3; ++tag) {
        EXPECT_FALSE(pulsing(tag));
    }
    tapItem(s->swatch(3));
    tapItem(s->closeButton());
    EXPECT_FALSE(shown(s->palette()));
    EXPECT_FALSE(s->palette()->isTouchEnabled());
    openPalette();
    EXPECT_TRUE(pulsing(3));
    EXPECT_FLOAT_EQ(s->swatch(1)->scaleX(), 1);
    // My Tattoos has no colour yet: entering it stops the pulse and nothing pulses.
    tapItem(s->myTattoosButton());
    openPalette();
    EXPECT_FALSE(pulsing(3));
}

}  // namespace
