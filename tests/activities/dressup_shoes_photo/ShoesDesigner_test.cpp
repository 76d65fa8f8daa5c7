/*
 * Plays the first shoe step through taps and stepped time, then checks the pictures, arrows,
 * stored values, sounds, log lines and scene changes that follow. SetUp links a chosen part of the
 * pack, start() builds the layer over it, and the helpers tap the thumbnails and arrows of the
 * live view. Variants are found by the files present, so the set returned by without() decides how
 * far each piece can step. Waits within a test add up, so moving or changing one shifts the checks
 * after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "activities/dressup_shoes_photo/ShoesDesigner.h"
#include "activities/dressup_shoes_photo/ShoesDesigner2.h"
#include "activities/dressup_shoes_photo/ShoesDesigner3.h"
#include "activities/dressup_shoes_photo/ShoesDesignerTables.h"
#include "app/LevelScreen.h"
#include "common/EffectHelpers.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "tests/activities/dressup_shoes_photo/ShoesFixture.h"
#include "toolkit/ParticleSetup.h"

namespace {

using engine::Vec2;

// A scene standing in for a neighbouring activity.
engine::Scene* neighbourScene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::Layer::create());
    // The name is the mark by which neighbourShown recognises this scene.
    scene->children().front()->setName("neighbour");
    return scene;
}
// False while a transition is running, so true means the neighbour has fully taken over. The empty
// check comes before front(), which is undefined on an empty list.
bool neighbourShown() {
    engine::Scene* running = engine::Director::instance().runningScene();
    return running && !shelltest::runningTransition() && !running->children().empty() &&
           running->children().front()->name() == "neighbour";
}

// Adds up the plays of all the praise lines, so a test can count them without knowing which one
// was chosen.
size_t appreciationLines() {
    size_t n = 0;
    for (const char* line : shoes::kAppreciationLines) {
        n += testsupport::effectPlays(line);
    }
    return n;
}

// Pieces with 3, 2, 3 and 2 variants.
class ShoesDesignerTest : public testsupport::ActivityFixture<ShoesDesigner> {
  protected:
    // The folder has to be the search path before start() builds the layer. Calling without() here
    // rather than in a constructor lets a derived fixture's override take effect.
    void SetUp() override {
        ActivityFixture::SetUp();
        assets_ = std::make_unique<shoestest::ShoesAssets>(without());
    }
    // Files left out of the linked folder. The pack has three variants of each piece, so dropping
    // the third of pieces 2 and 4 gives each of them a top variant of 2.
    virtual std::set<std::string> without() const {
        return {"Shoes_Part_2_3.png", "Shoes_Part_4_3.png"};
    }
    void TearDown() override {
        assets_.reset();
        ActivityFixture::TearDown();
    }
    // Opens the settings file afresh, so a value held only in the running store does not count as
    // saved. An absent key reads as -100, which cannot be confused with the 0 of a hidden piece.
    std::vector<int> onDisk() const {
        return shoestest::storedOnDisk(engine::SettingsStore::instance().path());
    }
    void select(int k) { tapOn(view()->thumbnail(k)); }
    // Both arrow helpers act on the selected piece, because the arrows of the others are scaled to
    // 0. Call select first to step another piece.
    void stepUp() { tapOn(view()->nextArrow(view()->selectedPiece())); }
    void stepDown() { tapOn(view()->previousArrow(view()->selectedPiece())); }

    std::unique_ptr<shoestest::ShoesAssets> assets_;
};

TEST_F(ShoesDesignerTest, BuildStoresTheStartAndShowsPieceOneSelected) {
    ShoesDesigner* v = start();
    ASSERT_NE(v, nullptr);
    // Piece 3 starts hidden and is stored as 0, although its sprite already carries variant 1.
    EXPECT_EQ(onDisk(), (std::vector<int>{1, 1, 0, 1}));
    EXPECT_EQ(PrenextCount, 1);
    EXPECT_EQ(parShoes ? parShoes->parent() : nullptr, v);
    EXPECT_TRUE(engine::Log::contains("Shoes designeer init.."));
    EXPECT_EQ(platformCallCount("sendScreen"), 1u);
    EXPECT_FLOAT_EQ(v->scaleY(), 0.8f);
    for (int k = 1; k <= 4; ++k) {
        ASSERT_NE(v->piece(k), nullptr);
        EXPECT_EQ(v->piece(k)->tag(), 1);
        EXPECT_EQ(picture(v->piece(k)), "Shoes_Part_" + std::to_string(k) + "_1.png");
        EXPECT_EQ(v->piece(k)->isVisible(), k != 3) << k;
        EXPECT_FLOAT_EQ(v->nextArrow(k)->scale(), k == 1 ? 1.0f : 0.0f);
        // Opacity 200 marks a spent arrow: at variant 1 there is nothing to step down to.
        EXPECT_EQ(v->previousArrow(k)->opacity(), 200);
        EXPECT_EQ(v->thumbnail(k)->color(),
                  (k == 1 ? engine::Rgb{100, 100, 100} : engine::Rgb{255, 255, 255}));
    }
    EXPECT_FALSE(v->keyListener()->isEnabled());
    // The back key is off at first and comes on within this second, by which time the intro has
    // started too.
    stepSeconds(1.0);
    EXPECT_TRUE(v->keyListener()->isEnabled());
    EXPECT_TRUE(played(shoes::kPiecesIntro));
}

// Walks one session through a table in which each row continues from the state the previous row
// left. Inserting or reordering rows changes the expected values of those after it.
TEST_F(ShoesDesignerTest, EachStepShowsItsPictureStoresItsValuesAndSpendsArrowsByTheFiles) {
    struct Step {
        int piece;      // selected first (0 = keep)
        int direction;  // +1 up, -1 down
        std::string picture;
        std::vector<int> stored;
        // Arrow opacities after the step: 255 can still be used, 200 is spent.
        uint8_t next, previous;
        std::vector<bool> shown;
    };
    // The last row shows that hidden pieces keep their variant. Piece 1 was at 2 when piece 3
    // replaced it and was stored as 0; stepping it up gives 3, brings piece 2 back with its old 2,
    // and sets piece 3 to 0, so {3, 2, 0, 2} is stored.
    const std::vector<Step> steps = {
        {0, +1, "Shoes_Part_1_2.png", {2, 1, 0, 1}, 255, 255, {true, true, false, true}},
        {0, +1, "Shoes_Part_1_3.png", {3, 1, 0, 1}, 200, 255, {true, true, false, true}},
        {0, -1, "Shoes_Part_1_2.png", {2, 1, 0, 1}, 255, 255, {true, true, false, true}},
        {2, +1, "Shoes_Part_2_2.png", {2, 2, 0, 1}, 200, 255, {true, true, false, true}},
        {3, +1, "Shoes_Part_3_2.png", {0, 0, 2, 1}, 255, 255, {false, false, true, true}},
        {0, +1, "Shoes_Part_3_3.png", {0, 0, 3, 1}, 200, 255, {false, false, true, true}},
        {0, -1, "Shoes_Part_3_2.png", {0, 0, 2, 1}, 255, 255, {false, false, true, true}},
        {0, -1, "Shoes_Part_3_1.png", {0, 0, 1, 1}, 255, 200, {false, false, true, true}},
        {4, +1, "Shoes_Part_4_2.png", {0, 0, 1, 2}, 200, 255, {false, false, true, true}},
        {1, +1, "Shoes_Part_1_3.png", {3, 2, 0, 2}, 200, 255, {true, true, false, true}},
    };
    ShoesDesigner* v = start();
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        if (s.piece) {
            select(s.piece);
        }
        // Read after the optional selection, so that a row with piece 0 checks the piece carried
        // over from the row before.
        const int k = v->selectedPiece();
        s.direction > 0 ? stepUp() : stepDown();
        SCOPED_TRACE("step " + std::to_string(i));
        EXPECT_EQ(picture(v->piece(k)), s.picture);
        // The sprite's tag mirrors the variant number and has to move with it.
        EXPECT_EQ(v->piece(k)->tag(), v->variant(k));
        EXPECT_EQ(onDisk(), s.stored);
        EXPECT_EQ(v->nextArrow(k)->opacity(), s.next);
        EXPECT_EQ(v->previousArrow(k)->opacity(), s.previous);
        for (int p = 1; p <= 4; ++p) {
            EXPECT_EQ(v->piece(p)->isVisible(), s.shown[p - 1]) << p;
        }
    }
}

TEST_F(ShoesDesignerTest, ThumbnailsSwapTheArrowsAndOnlyWhiteOnesReact) {
    ShoesDesigner* v = start();
    clearAudio();
    // Piece 1 is selected from the start, so this tap should do nothing.
    select(1);
    EXPECT_TRUE(playedEffects().empty()) << "the selected thumbnail is tinted";
    select(3);
    EXPECT_EQ(playedEffects(), std::vector<std::string>{kOtherButtonSound});
    EXPECT_EQ(v->selectedPiece(), 3);
    EXPECT_FLOAT_EQ(v->nextArrow(1)->scale(), 0.0f);
    EXPECT_FLOAT_EQ(v->nextArrow(3)->scale(), 1.0f);
    EXPECT_EQ(v->thumbnail(1)->color(), (engine::Rgb{255, 255, 255}));
    EXPECT_EQ(v->thumbnail(3)->color(), (engine::Rgb{100, 100, 100}));
}

TEST_F(ShoesDesignerTest, ASpentArrowPlaysNothingAndChangesNothing) {
    ShoesDesigner* v = start();
    clearAudio();
    // Piece 1 is at its lowest variant, so its previous arrow is spent. The tap must not mark the
    // piece as changed either.
    stepDown();
    EXPECT_TRUE(playedEffects().empty());
    EXPECT_EQ(v->variant(1), 1);
    EXPECT_FALSE(v->isChanged(1));
}

TEST_F(ShoesDesignerTest, TwoStepsWithinTheGateGiveOneLineAndTheIntroIsCutEveryFrame) {
    ShoesDesigner* v = start();
    stepSeconds(0.3);
    clearAudio();
    // Piece 1 has three variants, so both taps are real steps. The single praise line is therefore
    // due to the gate and not to a spent arrow.
    stepUp();
    stepUp();
    EXPECT_EQ(appreciationLines(), 1u);
    EXPECT_FALSE(v->isAppreciationAllowed());
    // The intro starts at 1.0 s although a step came first, and is stopped from the next frame.
    stepSeconds(0.8);
    // The stop call is matched by id, so the id is looked up first and the calls are searched a
    // second time. 0 means that the intro was not played.
    uint32_t introId = 0;
    for (const engine::AudioCall& call : audio().calls()) {
        if (call.call == "playEffect" && call.file == shoes::kPiecesIntro) {
            introId = call.id;
        }
    }
    ASSERT_NE(introId, 0u);
    bool stopped = false;
    for (const engine::AudioCall& call : audio().calls()) {
        stopped = stopped || (call.call == "stopEffect" && call.id == introId);
    }
    EXPECT_TRUE(stopped);
    // Now 1.5 s after the two steps, the gate has opened again and the next step earns a second
    // line.
    stepSeconds(0.7);
    EXPECT_TRUE(v->isAppreciationAllowed());
    stepDown();
    EXPECT_EQ(appreciationLines(), 2u);
}

TEST_F(ShoesDesignerTest, CompletionFollowsTheFourthPieceOnceAndNeverANavigationTap) {
    // Without a factory the previous button has nowhere to go, so the tap only logs and the layer
    // stays usable for the rest of the test.
    ActivityList::registerFactory(Activity::Piercing, nullptr);
    ShoesDesigner* v = start();
    stepUp();
    select(2);
    stepUp();
    select(3);
    stepUp();
    engine::Log::clear();
    clearAudio();
    tapOn(v->previousButton());
    EXPECT_TRUE(
        engine::Log::contains("ShoesDesigner: the piercing studio activity is not built yet"));
    EXPECT_FALSE(engine::Log::contains("Vec2(POSX"));
    EXPECT_TRUE(dispatcher().isEnabled());
    // Three pieces have been changed by now. The wait shows that neither time nor the navigation
    // tap stands in for the fourth.
    stepSeconds(0.5);
    EXPECT_FALSE(v->isDone());
    EXPECT_EQ(v->nextButton()->getActionByTag(kScalePulseTag), nullptr);
    select(4);
    stepUp();
    EXPECT_TRUE(v->isDone());
    EXPECT_NE(v->nextButton()->getActionByTag(kScalePulseTag), nullptr);
    // The closing line is delayed: silent right after the step, played once within 0.2 s. The
    // later step down must not repeat it.
    EXPECT_FALSE(played(shoes::kPiecesDone));
    stepSeconds(0.2);
    EXPECT_EQ(timesPlayed(shoes::kPiecesDone), 1u);
    stepDown();
    stepSeconds(0.5);
    EXPECT_EQ(timesPlayed(shoes::kPiecesDone), 1u);
}

TEST_F(ShoesDesignerTest, NextLeadsToTheSecondStepAfterHalfASecondUnderTheRoundFade) {
    ShoesDesigner* v = start();
    stepUp();
    clearAudio();
    engine::Log::clear();
    tapOn(v->nextButton());
    EXPECT_EQ(playedEffects(), std::vector<std::string>{kOtherButtonSound});
    // Input is shut off at once, so no second tap can land in the half second before the scene
    // changes.
    EXPECT_FALSE(dispatcher().isEnabled());
    EXPECT_FALSE(v->touchListener()->isEnabled());
    EXPECT_FALSE(engine::Log::contains("Vec2(POSX")) << "an unclaimed touch has no end work";
    stepSeconds(0.4);
    EXPECT_EQ(shelltest::runningTransition(), nullptr);
    // At 0.6 s the transition is running and the second step's layer can already be found; 1.1 s
    // later the fade is over and input is back.
    stepSeconds(0.2);
    EXPECT_NE(shelltest::runningTransition(), nullptr);
    EXPECT_NE(shelltest::shownLayer<ShoesDesigner2>(), nullptr);
    stepSeconds(1.1);
    EXPECT_EQ(shelltest::runningTransition(), nullptr);
    EXPECT_TRUE(dispatcher().isEnabled());
    EXPECT_EQ(PrenextCount, 1);
    EXPECT_EQ(parShoes, nullptr) << "cleared with the first step's layer";
}

TEST_F(ShoesDesignerTest, PreviousOpensThePiercingChoiceOnceItIsBuilt) {
    ActivityList::registerFactory(Activity::Piercing, &neighbourScene);
    ShoesDesigner* v = start();
    // start() sets the counter to 1, so it is moved to 3 afterwards; otherwise the check below
    // would pass even if the tap left it alone.
    PrenextCount = 3;
    tapOn(v->previousButton());
    EXPECT_FALSE(dispatcher().isEnabled());
    EXPECT_EQ(PrenextCount, 1);
    stepSeconds(0.5);
    EXPECT_EQ(shelltest::runningTransition(), nullptr) << "the press comes first";
    stepSeconds(0.2);
    EXPECT_NE(shelltest::runningTransition(), nullptr);
    // Waits out the transition, since neighbourShown is false until it ends.
    stepSeconds(1.1);
    EXPECT_TRUE(neighbourShown());
}

TEST_F(ShoesDesignerTest, HomeShowsTheAdAndTheLevelScreen) {
    ShoesDesigner* v = start();
    tapOn(v->homeButton());
    EXPECT_FALSE(dispatcher().isEnabled());
    EXPECT_FALSE(v->keyListener()->isEnabled());
    // The ad comes between 0.5 s and 0.7 s after the tap, and the level screen is found by 1.0 s.
    stepSeconds(0.5);
    EXPECT_EQ(platformCallCount("showInterstitialAd"), 0u);
    stepSeconds(0.2);
    EXPECT_EQ(platformCallCount("showInterstitialAd"), 1u);
    stepSeconds(0.3);
    EXPECT_NE(shelltest::shownLayer<LevelScreen>(), nullptr);
}

// A pack with one variant of piece 2: its first step up is spent from the start.
class ShoesDesignerSingleVariantTest : public ShoesDesignerTest {
  protected:
    // Replaces the base set instead of adding to it, so piece 4 has all three variants here.
    std::set<std::string> without() const override {
        return {"Shoes_Part_2_2.png", "Shoes_Part_2_3.png"};
    }
};

TEST_F(ShoesDesignerSingleVariantTest, StartsThatPiecesNextArrowSpent) {
    ShoesDesigner* v = start();
    EXPECT_EQ(v->nextArrow(1)->opacity(), 255);
    // The arrow is already spent before piece 2 is selected, so the file check is made while
    // building and not on the first tap.
    EXPECT_EQ(v->nextArrow(2)->opacity(), 200);
    select(2);
    clearAudio();
    stepUp();
    EXPECT_TRUE(playedEffects().empty());
    EXPECT_EQ(v->variant(2), 1);
    EXPECT_EQ(onDisk(), (std::vector<int>{1, 1, 0, 1}));
}

// Helpers nothing in the game calls.
TEST_F(ShoesDesignerTest, TheUncalledInputSwitchesAndTapSound) {
    ShoesDesigner* v = start();
    v->DisableTouch();
    EXPECT_FALSE(v->touchListener()->isEnabled());
    EXPECT_FALSE(dispatcher().isEnabled());
    v->EnableTouch();
    EXPECT_TRUE(v->touchListener()->isEnabled());
    EXPECT_TRUE(dispatcher().isEnabled());
    // The back key is enabled only during the first second. Without this wait the listener would
    // still be off, and the check after DisableKeyBack would prove nothing.
    stepSeconds(1.0);
    v->DisableKeyBack();
    EXPECT_FALSE(v->keyListener()->isEnabled());
    clearAudio();
    v->Tap_Sound();
    EXPECT_EQ(playedEffects(), std::vector<std::string>{kOtherButtonSound});
}

// A pack without any picture: every step builds, takes taps and drags and leaves by next.
TEST_F(ShoesDesignerTest, EveryStepWorksWithoutItsPictures) {
    test::TempFolder empty;
    // Takes the place of the linked folder and has to come before start(), which looks for the
    // pictures.
    engine::Files::instance().setSearchPaths({empty.path()});
    const std::vector<Vec2> points = {{384, 512}, {505, 351}, {309, 88},  {700, 805},
                                      {529, 535}, {250, 98},  {718, 1102}};
    // Points are in layer coordinates and are converted because the layer is scaled. The drag from
    // x 300 to 500 at y 650 lies within the ranges inDragArea accepts. The ASSERT leaves only this
    // lambda, so the later steps are still tried.
    auto poke = [&](engine::Layer* layer) {
        ASSERT_NE(layer, nullptr);
        for (Vec2 p : points) {
            tapAt(layer->toWorldSpace(p));
        }
        dragStraight(layer->toWorldSpace(Vec2(300, 650)), layer->toWorldSpace(Vec2(500, 650)), 5);
    };
    start();
    poke(view());
    // Opens the next step directly, whatever the taps have set going. The two frames let the
    // director swap scenes before the new layer is looked up.
    engine::Director::instance().replaceScene(ShoesDesigner2::createScene());
    stepFrames(2);
    poke(shelltest::shownLayer<ShoesDesigner2>());
    engine::Director::instance().replaceScene(ShoesDesigner3::createScene());
    stepFrames(2);
    poke(shelltest::shownLayer<ShoesDesigner3>());
    // Lets delayed work run as well. Nothing is compared afterwards: the test passes if each layer
    // appears and no call fails on an absent picture.
    stepSeconds(2.0);
}

}  // namespace
