/*
 * Drives the studio's design and text tools with simulated taps, strokes and finger moves, then
 * reads the scene's getters, the audio record and the log. Each test begins with a fresh studio
 * from open(), picks a mode, and then acts on the design sprite or the text label, since the mode
 * decides which of the two the rotate and delete buttons change. Choosing a design leaves its
 * panel open, so tests that need the pen close it first. Typed text reaches the label through the
 * text box a frame later, which is why frames are stepped before the label is read.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "tests/activities/tattoo_piercing/TattooFixture.h"
#include "toolkit/MenuPanel.h"
#include "toolkit/SlidingLayer.h"

namespace {

using engine::Vec2;

class TattooDesignsTest : public tattootest::TattooFixture {
  protected:
    // The filled design 1 shown in My Tattoos, at (364, 637).
    void filledDesign() {
        open();
        // The mode has to be set before the design is chosen: design 1 is the outline at x 369 in
        // My Draw, and the filled picture at x 364 only in My Tattoos.
        tapItem(studio()->myTattoosButton());
        chooseDesign(1);
        ASSERT_EQ(studio()->designSprite()->position(), Vec2(364, 637));
    }
};

TEST_F(TattooDesignsTest, ADesignTapShowsItsPictureAtItsPlace) {
    struct Case {
        int tag;
        bool draw;
        const char* picture;
        float x;
    };
    // The same tag gives an outline or a filled picture depending on the mode, and x depends on
    // both: design 3 stands at 384 as an outline and at 364 when filled.
    const Case cases[] = {
        {1, true, "strok_bird1.png", 369},     {1, false, "bird1.png", 364},
        {3, true, "strok_refelect1.png", 384}, {3, false, "reflact1.png", 364},
        {8, true, "strok_fish1.png", 364},     {8, false, "fish1.png", 384},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        open();
        TattooDrawScene* s = studio();
        if (!c.draw) {
            tapItem(s->myTattoosButton());
        }
        tapItem(s->designsButton());
        // Opening the panel changes the tool only in My Draw; My Tattoos keeps its own.
        EXPECT_EQ(s->tool(), c.draw ? TattooTool::DesignPanel : TattooTool::Tattoos);
        EXPECT_TRUE(shown(s->designPanel()));
        if (c.tag == 8) {
            // Design 8 comes into the strip once the panel is scrolled to its end.
            s->designPanel()->setContentOffset(Vec2(0, 0));
        }
        // Emptied here so that the counts below hold the design tap alone, not the taps that
        // opened the panel.
        clearAudio();
        tapItem(s->designButton(c.tag));
        EXPECT_EQ(picture(s->designSprite()), c.picture);
        EXPECT_TRUE(shown(s->designSprite()));
        EXPECT_EQ(s->designSprite()->position(), Vec2(c.x, 637));
        EXPECT_EQ(s->designSprite()->color(), (engine::Rgb{28, 28, 28}));
        EXPECT_TRUE(shown(s->doneButton()));
        EXPECT_EQ(s->doneButton()->runningActionCount(), 1u);
        EXPECT_TRUE(shown(s->rotateRightButton()));
        EXPECT_TRUE(shown(s->rotateLeftButton()));
        EXPECT_GT(s->designButton(c.tag)->runningActionCount(), 0u);
        // Each mode remembers its chosen design under a tag of its own.
        EXPECT_EQ(c.draw ? s->outlineDesignTag() : s->filledDesignTag(), c.tag);
        EXPECT_EQ(s->tool(), c.draw ? TattooTool::Text : TattooTool::Tattoos);
        // Reported twice, it sounds and bursts once.
        EXPECT_EQ(timesPlayed("Tap Button.mp3"), 1u);
        stepFrames(2);
        EXPECT_EQ(timesPlayed("particleSound.mp3"), 1u);
        // Gives a second, delayed burst time to sound before the count is read again.
        stepSeconds(0.4);
        EXPECT_EQ(timesPlayed("particleSound.mp3"), 1u);
    }
}

TEST_F(TattooDesignsTest, ThePenStaysIdleUntilTheDesignPanelCloses) {
    open();
    TattooDrawScene* s = studio();
    chooseDesign(2);
    // This segment lies well inside the stamp area, so only the open panel can keep it from
    // stamping; the same segment stamps once the panel is closed.
    stroke(Vec2(300, 500), Vec2(340, 500));
    EXPECT_TRUE(s->lastStamps().empty());
    tapItem(s->closeButton());
    EXPECT_EQ(s->tool(), TattooTool::Pen);
    EXPECT_FALSE(shown(s->designPanel()));
    stroke(Vec2(300, 500), Vec2(340, 500));
    EXPECT_FALSE(s->lastStamps().empty());
}

TEST_F(TattooDesignsTest, ReopeningThePanelPulsesTheLastDesignOfTheMode) {
    open();
    TattooDrawScene* s = studio();
    chooseDesign(4);
    tapItem(s->closeButton());
    EXPECT_EQ(s->designButton(4)->runningActionCount(), 1u);
    tapItem(s->designsButton());
    // Still one action, so reopening does not stack a second pulse on the first.
    EXPECT_EQ(s->designButton(4)->runningActionCount(), 1u);
    tapItem(s->myTattoosButton());
    tapItem(s->designsButton());
    // My Tattoos has no design chosen yet, so the outline design picked in My Draw must not pulse
    // there.
    EXPECT_EQ(s->designButton(4)->runningActionCount(), 0u);
}

TEST_F(TattooDesignsTest, OneFingerDragsTheDesignInsideItsBox) {
    filledDesign();
    TattooDrawScene* s = studio();
    fingerDown(Vec2(364, 637));
    fingerMove(Vec2(440, 650));
    EXPECT_EQ(s->designSprite()->position(), Vec2(440, 650));
    EXPECT_FALSE(shown(s->homeButton()));
    fingerMove(Vec2(500, 700));
    // The finger leaves the box, so each coordinate stops at its upper limit: 500 becomes 445 and
    // 700 becomes 665, as in TattooRules::clampDesignPosition.
    EXPECT_EQ(s->designSprite()->position(), Vec2(445, 665));
    // A point off the design moves nothing.
    fingerMove(Vec2(700, 880));
    EXPECT_EQ(s->designSprite()->position(), Vec2(445, 665));
    fingerUp(Vec2(700, 880));
    // The home button is hidden for the length of a drag and comes back when the finger lifts.
    EXPECT_TRUE(shown(s->homeButton()));
}

TEST_F(TattooDesignsTest, TwoFingersResizeWithinTheirLimits) {
    filledDesign();
    TattooDrawScene* s = studio();
    touch(engine::TouchPhase::Began, {{0, onScreen({380, 630})}, {1, onScreen({420, 630})}});
    // The fingers go from 40 to 80 apart, a ratio of 2, which the upper limit cuts to 1.2.
    touch(engine::TouchPhase::Moved, {{0, onScreen({370, 630})}, {1, onScreen({450, 630})}});
    EXPECT_EQ(s->designDragState(), TattooDrawScene::kPinching);
    EXPECT_FLOAT_EQ(s->designSprite()->scaleX(), 1.2f);
    // Now only 2 apart, far below the lower limit, so the scale stops at 0.3.
    touch(engine::TouchPhase::Moved, {{0, onScreen({409, 630})}, {1, onScreen({411, 630})}});
    EXPECT_FLOAT_EQ(s->designSprite()->scaleX(), 0.3f);
    touch(engine::TouchPhase::Ended, {{0, onScreen({409, 630})}, {1, onScreen({411, 630})}});
    EXPECT_EQ(s->designDragState(), TattooDrawScene::kDragReady);
}

TEST_F(TattooDesignsTest, RotationIsSharedByTheDesignAndTheLabel) {
    open();
    TattooDrawScene* s = studio();
    chooseDesign(1);
    // Five taps of 2 degrees each make the 10 expected below.
    for (int i = 0; i < 5; ++i) {
        tapItem(s->rotateRightButton());
    }
    stepSeconds(0.2);
    EXPECT_FLOAT_EQ(s->designSprite()->rotation(), 10);
    tapItem(s->myTextButton());
    // The label starts from the shared value, so one left tap gives 10 - 2 = 8, while the design
    // keeps the 10 it was last given.
    tapItem(s->rotateLeftButton());
    stepSeconds(0.2);
    EXPECT_FLOAT_EQ(s->textLabel()->rotation(), 8);
    EXPECT_FLOAT_EQ(s->designSprite()->rotation(), 10);
}

TEST_F(TattooDesignsTest, DeleteBlanksTheDesignOrEmptiesTheText) {
    open();
    TattooDrawScene* s = studio();
    chooseDesign(1);
    tapItem(s->rotateRightButton());
    tapItem(s->deleteButton());
    // Deleting swaps in a blank picture and leaves the sprite visible, so its visibility does not
    // tell whether a design is present.
    EXPECT_EQ(picture(s->designSprite()), "TRANSPAREENT.png");
    EXPECT_TRUE(shown(s->designSprite()));
    EXPECT_EQ(s->designSprite()->contentSize(), engine::Size(200, 200));
    EXPECT_FALSE(shown(s->rotateRightButton()));
    // The shared rotation outlives the deleted design.
    EXPECT_FLOAT_EQ(s->rotationValue(), 2);

    tapItem(s->myTextButton());
    typeText("abc");
    EXPECT_EQ(s->textLabel()->string(), "abc");
    tapItem(s->deleteButton());
    EXPECT_EQ(s->textBox()->text(), "");
    // The box is emptied at once, but the label copies it only on the next frame.
    stepFrames(1);
    EXPECT_EQ(s->textLabel()->string(), "");
}

TEST_F(TattooDesignsTest, TheTextTakesTenCodePointsShownAsTyped) {
    open();
    TattooDrawScene* s = studio();
    tapItem(s->myTextButton());
    typeText("%s%n é 1234567");
    // The first seven code points are the two percent pairs, two spaces and é, which leaves room
    // for 123. The é counts once although UTF-8 stores it in two bytes.
    EXPECT_EQ(s->textBox()->text(), "%s%n é 123");
    EXPECT_EQ(s->textLabel()->string(), "%s%n é 123");
    typeText("x");
    EXPECT_EQ(s->textLabel()->string(), "%s%n é 123");
    // Typed text must stay out of the log, and its percent signs must never be taken as a format.
    EXPECT_FALSE(engine::Log::contains("%s%n é"));
}

TEST_F(TattooDesignsTest, ReturnParksTheBoxAndPulsesDone) {
    open();
    TattooDrawScene* s = studio();
    tapItem(s->myTextButton());
    typeText("hi");
    engine::TextField::focused()->pressReturn();
    stepFrames(1);
    EXPECT_TRUE(engine::Log::contains("editReturn"));
    // The box is put away by moving it far off the screen; tapping the text button brings it back
    // to (384, 700).
    EXPECT_EQ(s->textBox()->position(), Vec2(100000, 100000));
    EXPECT_TRUE(shown(s->doneButton()));
    EXPECT_EQ(s->doneButton()->runningActionCount(), 1u);
    EXPECT_EQ(tint(s->textButton()), tattootest::kWhite);
    clearAudio();
    tapItem(s->textButton());
    EXPECT_EQ(timesPlayed("Tap Button.mp3"), 1u);
    EXPECT_EQ(s->textBox()->position(), Vec2(384, 700));
    EXPECT_TRUE(s->textBox()->isEditing());
}

TEST_F(TattooDesignsTest, TheLabelIsDraggedOnlyInsideItsStrip) {
    open();
    TattooDrawScene* s = studio();
    tapItem(s->myTextButton());
    typeText("hi");
    engine::TextField::focused()->pressReturn();
    stepFrames(1);
    fingerDown(Vec2(380, 512));
    EXPECT_TRUE(s->isTextGrabbed());
    fingerMove(Vec2(450, 700));
    // An x of 450 is outside the strip, so the whole move is dropped, even the change in y. Unlike
    // the design, the label is not clamped to the edge.
    EXPECT_EQ(s->textLabel()->position(), Vec2(380, 512));
    EXPECT_FALSE(shown(s->homeButton()));
    fingerMove(Vec2(420, 700));
    EXPECT_EQ(s->textLabel()->position(), Vec2(420, 700));
    // The finger crossed the stamp area, yet dragging the label must not draw.
    EXPECT_TRUE(s->lastStamps().empty());
    fingerUp(Vec2(420, 700));
    EXPECT_FALSE(s->isTextGrabbed());
    EXPECT_TRUE(shown(s->homeButton()));
}

TEST_F(TattooDesignsTest, TheHiddenFontPanelOnlyTurnsTheLabelUpright) {
    open();
    TattooDrawScene* s = studio();
    tapItem(s->myTextButton());
    // Turned first, since a label that was upright all along would make the final check pass
    // without FontPanel doing anything.
    s->tap_RotPlus();
    s->tapFont_btn();
    EXPECT_TRUE(shown(s->fontSlider()));
    engine::Node* first = nullptr;
    // Tag 1 is looked up inside the slider's MenuPanel child, because the slider may hold other
    // nodes as well.
    for (engine::Node* child : s->fontSlider()->children()) {
        if (dynamic_cast<MenuPanel*>(child)) {
            first = child->getChildByTag(1);
        }
    }
    ASSERT_NE(first, nullptr);
    s->FontPanel(first);
    stepSeconds(0.2);
    EXPECT_FLOAT_EQ(s->textLabel()->rotation(), 0);
}

}  // namespace
