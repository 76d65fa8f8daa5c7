/*
 * Checks what Done does in the tattoo studio: it saves the drawing to a picture file, strips the
 * screen down to the gum, and on a later press leaves for the body parts once gum has been
 * applied. The tests read the saved file back and compare pixels at layer positions, both for what
 * must be in it and for what must be left out. Order matters: rubGum() needs the gum button, which
 * the first Done brings up. The last test follows the file through the later scenes to the final
 * view.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "activities/tattoo_piercing/BoddyPartScene.h"
#include "activities/tattoo_piercing/FinalViewScene.h"
#include "activities/tattoo_piercing/SkingPartScene.h"
#include "common/NodePicture.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/scene/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "support/GLTestContext.h"
#include "support/SceneProbe.h"
#include "tests/activities/tattoo_piercing/TattooFixture.h"
#include "toolkit/TransitionRoundFade.h"

namespace {

using engine::Vec2;

class TattooCaptureTest : public tattootest::TattooFixture {
  protected:
    std::string picturePath() const { return writable().path() + "Image_Save.png"; }
    engine::Image* savedPicture() const { return engine::Image::createFromFile(picturePath()); }
    // The flip relies on a picture 1024 rows high: layer y 1023 is row 0.
    static engine::Rgba at(const engine::Image& image, Vec2 layer) {
        return testsupport::pixelAt(image, static_cast<int>(layer.x),
                                    1023 - static_cast<int>(layer.y));
    }
    void pressDone() { tapItem(studio()->doneButton()); }
    // The gum dragged from its button over the tattoo.
    void rubGum() {
        const Vec2 gum = onWindow(studio()->gumButton());
        touch(engine::TouchPhase::Began, {{0, gum}});
        touch(engine::TouchPhase::Moved, {{0, onScreen({400, 600})}});
        touch(engine::TouchPhase::Moved, {{0, onScreen({420, 600})}});
        touch(engine::TouchPhase::Ended, {{0, onScreen({420, 600})}});
    }
};

TEST_F(TattooCaptureTest, TheFileHoldsTheTattooUprightOverClearPixels) {
    open();
    TattooDrawScene* s = studio();
    // An odd scale on the scene, on top of the layer's own 0.8, would shift the pixels if the
    // capture took either into account. Both must be back in place afterwards, as the last two
    // checks show.
    engine::Director::instance().runningScene()->setScaleY(0.9f);
    stroke(Vec2(200, 880), Vec2(300, 880));
    tapItem(s->myTattoosButton());
    chooseDesign(1);
    tapItem(s->closeButton());
    tapItem(s->myTextButton());
    typeText("Hi");
    // The design's burst has died away.
    stepSeconds(1.5);
    pressDone();
    engine::Image* file = savedPicture();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->width(), 768);
    EXPECT_EQ(file->height(), 1024);
    // The stroke at layer y 880 is at row 1023 - 880: the capture is not squeezed.
    EXPECT_EQ(at(*file, {250, 880}), (engine::Rgba{0, 0, 0, 255}));
    // The filled design in its start tint, the text box where My Text shows it.
    EXPECT_EQ(at(*file, {290, 560}), (engine::Rgba{28, 28, 28, 255}));
    // A point of the text box away from the typed text, so it shows that the box itself was
    // captured.
    EXPECT_EQ(at(*file, {540, 700}).a, 255);
    // Background, frame, strip and buttons are left out.
    for (Vec2 p : {Vec2(700, 200), Vec2(35, 1010), Vec2(131, 137), Vec2(700, 350), Vec2(150, 300),
                   Vec2(384, 30)}) {
        EXPECT_EQ(at(*file, p).a, 0) << p.x << ", " << p.y;
    }
    bool labelDrawn = false;
    // Where the letters fall depends on the font, so one opaque pixel anywhere in this area is
    // enough to show that the label was drawn.
    for (int y = 470; y < 530 && !labelDrawn; ++y) {
        for (int x = 340; x < 420 && !labelDrawn; ++x) {
            labelDrawn = at(*file, Vec2(static_cast<float>(x), static_cast<float>(y))).a == 255;
        }
    }
    EXPECT_TRUE(labelDrawn);
    EXPECT_FLOAT_EQ(s->scaleY(), 0.8f);
    EXPECT_FLOAT_EQ(engine::Director::instance().runningScene()->scaleY(), 0.9f);
}

TEST_F(TattooCaptureTest, AfterTheFirstDoneOnlyTheGumIsLeft) {
    open();
    TattooDrawScene* s = studio();
    tapItem(s->myTattoosButton());
    chooseDesign(2);
    pressDone();
    EXPECT_EQ(s->mode(), TattooMode::MyTattoosDone);
    EXPECT_EQ(s->tool(), TattooTool::Done);
    EXPECT_TRUE(engine::Log::contains("SCREEN SHORT"));
    // The list's type is spelled out because the nodes have different classes, from which a plain
    // braced list could not deduce one common pointer type.
    for (const engine::Node* n : std::initializer_list<const engine::Node*>{
             s->background(), s->frame(), s->doneButton(), s->homeButton(), s->nextButton(),
             s->previousButton(), s->gumButton(), s->designSprite()}) {
        EXPECT_TRUE(shown(n));
    }
    for (const engine::Node* n : std::initializer_list<const engine::Node*>{
             s->myDrawButton(), s->myTattoosButton(), s->myTextButton(), s->designsButton(),
             s->colourButton(), s->penButton(), s->eraserButton(), s->deleteButton(),
             s->rotateRightButton(), s->clearButton(), s->strokePlusButton(), s->toolStrip(),
             s->palette(), s->designPanel(), s->closeButton()}) {
        EXPECT_FALSE(shown(n));
    }
    // The pulse that drew attention to DONE has to end with the first press; the button's later
    // silence goes with it.
    EXPECT_EQ(s->doneButton()->runningActionCount(), 0u);
    // The design no longer follows a finger.
    const Vec2 place = s->designSprite()->position();
    fingerDown(place);
    fingerMove(place + Vec2(30, 20));
    fingerUp(place + Vec2(30, 20));
    EXPECT_EQ(s->designSprite()->position(), place);
}

TEST_F(TattooCaptureTest, DoneBeforeAnyGumCapturesAgainAndStays) {
    open();
    TattooDrawScene* s = studio();
    stroke(Vec2(300, 500), Vec2(340, 500));
    clearAudio();
    pressDone();
    EXPECT_EQ(timesPlayed("Tap Button.mp3"), 1u);
    // The first capture is deleted, so finding the file again proves that the second press wrote a
    // new one.
    std::filesystem::remove(picturePath());
    clearAudio();
    pressDone();
    EXPECT_TRUE(std::filesystem::exists(picturePath()));
    // DONE no longer pulses, so it is silent.
    EXPECT_TRUE(playedEffects().empty());
    stepSeconds(1.5);
    // Without gum there is no way on: well after a transition could have finished, the studio is
    // still the same object.
    EXPECT_EQ(studio(), s);
}

TEST_F(TattooCaptureTest, GumIsNeverInTheFileAndOneStampLetsDoneLeave) {
    open();
    TattooDrawScene* s = studio();
    stroke(Vec2(300, 500), Vec2(340, 500));
    pressDone();
    engine::Image* before = savedPicture();
    ASSERT_NE(before, nullptr);
    // A copy of the pixels, kept to compare with later readings of the same path.
    const std::vector<uint8_t> pixels = before->data();
    rubGum();
    EXPECT_EQ(s->gumApplied(), TattooDrawScene::kGumApplied);
    // Rubbing must not rewrite the file with gum in it, and the Done that follows must leave the
    // same pixels too.
    EXPECT_EQ(savedPicture()->data(), pixels);
    pressDone();
    EXPECT_EQ(savedPicture()->data(), pixels);
    stepFrames(1);
    auto* fade = dynamic_cast<TransitionRoundFade*>(shelltest::runningTransition());
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->duration(), 1.0f);
    // Just past the 1.0 second fade, so the new layer is the one shown.
    stepSeconds(1.1);
    EXPECT_NE(shelltest::shownLayer<BoddyPartScene>(), nullptr);
}

TEST_F(TattooCaptureTest, InMyTextTheBoxIsParkedAfterTheCapture) {
    open();
    TattooDrawScene* s = studio();
    tapItem(s->myTextButton());
    typeText("ok");
    // Return shows DONE and parks the box; the text button brings the box back.
    engine::TextField::focused()->pressReturn();
    stepFrames(1);
    tapItem(s->textButton());
    ASSERT_EQ(s->textBox()->position(), Vec2(384, 700));
    // The box has to be captured before it is parked. Parked first, it would be missing from the
    // file, which the last check would reveal.
    pressDone();
    EXPECT_EQ(s->mode(), TattooMode::MyTextDone);
    EXPECT_EQ(s->textBox()->position(), Vec2(100000, 100000));
    EXPECT_FALSE(shown(s->textButton()));
    EXPECT_EQ(at(*savedPicture(), {540, 700}).a, 255);
}

// Another activity's picture under the shared name must not become the tattoo when the
// capture cannot be written.
TEST_F(TattooCaptureTest, AFailedSaveLeavesNoOlderPicture) {
    open();
    // A directory in the picture's place makes the write fail. It also stands for the older entry,
    // which has to be gone afterwards.
    std::filesystem::create_directory(picturePath());
    stroke(Vec2(300, 500), Vec2(340, 500));
    pressDone();
    EXPECT_TRUE(engine::Log::contains("could not save"));
    EXPECT_FALSE(std::filesystem::exists(picturePath()));
    EXPECT_EQ(studio()->mode(), TattooMode::MyDraw);
    // A failed save does not block the player: the gum still comes up.
    EXPECT_TRUE(shown(studio()->gumButton()));
}

}  // namespace

namespace {

// The whole chain twice: each final view shows the drawing of its own visit.
TEST_F(TattooCaptureTest, TwoChainRunsEachShowTheirOwnDrawing) {
    // The second run saves under the same file name, so a picture kept in memory from the first
    // run would show up as a stroke at the wrong height.
    for (float y : {500.0f, 800.0f}) {
        SCOPED_TRACE(y);
        open();
        stroke(Vec2(200, y), Vec2(560, y));
        pressDone();
        rubGum();
        pressDone();
        stepSeconds(1.2);
        auto* bodyParts = shelltest::shownLayer<BoddyPartScene>();
        ASSERT_NE(bodyParts, nullptr);
        tapOn(bodyParts->bodyPart(3));
        // Leaves time for the change from the body parts to the transfer scene, which is then left
        // through done without playing its steps.
        stepSeconds(2.2);
        auto* transfer = shelltest::shownLayer<SkingPartScene>();
        ASSERT_NE(transfer, nullptr);
        tapOn(transfer->doneItem());
        stepFrames(1);
        auto* finalView = shelltest::shownLayer<FinalViewScene>();
        ASSERT_NE(finalView, nullptr);
        ASSERT_NE(finalView->tattooSprite(), nullptr);
        EXPECT_EQ(picture(finalView->body()), "8_GIRL_BACK.png");
        // The tattoo alone, drawn where it stands: the stroke lands 0.7 times as far from the
        // picture's centre, about (452.5, 400).
        const std::string shot = writable().path() + "final.png";
        ASSERT_TRUE(saveNodesPicture({finalView->tattooSprite()}, 768, 1024, shot,
                                     NodePictureForm{true, false}));
        engine::Image* image = engine::Image::createFromFile(shot);
        ASSERT_NE(image, nullptr);
        // Both heights are checked in both runs: the run's own stroke must be there and the other
        // must not. By the formula, 500 lands at 400 - 8.4 = 391.6 and 800 at 400 + 201.6 = 601.6.
        for (float drawn : {500.0f, 800.0f}) {
            const Vec2 p(452.5f, 400 + 0.7f * (drawn - 512));
            EXPECT_EQ(at(*image, p).a == 255, drawn == y) << drawn;
        }
    }
}

}  // namespace
