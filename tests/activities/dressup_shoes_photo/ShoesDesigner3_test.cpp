/*
 * Exercises the third shoe step, where stickers are put on the painted shoe. A test that needs a
 * shoe writes its picture file before starting the view, which loads it while it is built and
 * clips the stickers to it; with no usable file they are drawn unclipped. Taps add tagged
 * stickers, drags move and retag them, and the outcome is read from the nodes or from pixels of a
 * freshly drawn frame. The sound tests predict random choices from a copy of the game's generator.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "activities/dressup_shoes_photo/ShoesDesigner2.h"
#include "activities/dressup_shoes_photo/ShoesDesigner3.h"
#include "activities/dressup_shoes_photo/ShoesDesignerTables.h"
#include "common/EffectHelpers.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "support/GLTestContext.h"
#include "tests/activities/dressup_shoes_photo/ShoesFixture.h"

namespace {

using engine::Rgb;
using engine::Rgba;
using engine::Vec2;
using SD3 = ShoesDesigner3;

// The middle of the 768 x 1024 window, where the shoe is centred and where a tapped sticker first
// appears.
constexpr Vec2 kMiddle{384, 512};

// Stands in for the hair salon. The named layer lets a test recognise the scene once it is
// running.
engine::Scene* neighbourScene() {
    engine::Scene* scene = engine::Scene::create();
    engine::Layer* layer = engine::Layer::create();
    layer->setName("neighbour");
    scene->addChild(layer);
    return scene;
}

class ShoesDesigner3Test : public testsupport::ActivityFixture<ShoesDesigner3> {
  protected:
    static constexpr Rgb kTab0{0xDB, 0x27, 0x77};
    static constexpr Rgb kTab1{0x02, 0x84, 0xC7};

    // Plain stickers of one colour per tab, so that any of their pixels tells them apart.
    void SetUp() override {
        ActivityFixture::SetUp();
        assets_ = std::make_unique<shoestest::ShoesAssets>();
        assets_->writeSolid("Shoes_View3_StickerUsed_1.png", 90, 90, kTab0);
        // The second tab's pictures start at number 15, so its item 0 uses picture 15 and its item
        // 1 picture 16.
        assets_->writeSolid("Shoes_View3_StickerUsed_15.png", 90, 90, kTab1);
    }
    void TearDown() override {
        assets_.reset();
        ActivityFixture::TearDown();
    }
    std::string shoePath() const { return writable().path() + shoes::kShoeFile; }
    // A window-sized shoe picture of one colour whose alpha is `left` left of x 384 and
    // `right` from there on, written without the engine (so no cache entry is dropped).
    void writeShoe(Rgb color, uint8_t left, uint8_t right) const {
        // Builds the rows from the top, four bytes a pixel. The alpha changes between x 383 and x
        // 384, the middle of the window.
        std::vector<uint8_t> rgba;
        for (int y = 0; y < 1024; ++y) {
            for (int x = 0; x < 768; ++x) {
                rgba.insert(rgba.end(), {color.r, color.g, color.b, x < 384 ? left : right});
            }
        }
        std::vector<uint8_t> png;
        // A failed ASSERT leaves only this helper. The test that called it goes on, without a new
        // shoe file.
        ASSERT_TRUE(engine::Image::encodePng(rgba.data(), 768, 1024, true, png));
        std::ofstream(shoePath(), std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()),
                   static_cast<std::streamsize>(png.size()));
    }
    // The frame's pixel at a point of the view's space, after one more frame.
    Rgba shownAt(Vec2 layerPoint) {
        // Draws the running scene directly, so the pixel shows the nodes as they stand now,
        // including a sticker added by the tap just before.
        engine::Renderer& renderer = testsupport::glRenderer();
        renderer.setDesignSize(engine::Size(768, 1024));
        renderer.beginFrame();
        engine::Director::instance().runningScene()->visit(renderer,
                                                           engine::AffineTransform::identity(), 0);
        // The view is squeezed, so a point in its space has to be converted before it is a place
        // in the window. Rows count from the top while y counts from the bottom: y 512 is row 1023
        // - 512 = 511.
        const Vec2 w = view()->toWorldSpace(layerPoint);
        return testsupport::framePixel(static_cast<int>(w.x), 1023 - static_cast<int>(w.y));
    }
    void tapSticker(int i) { tapOn(view()->pager().button(i)); }
    // Null when no sticker has the tag. The tests use this to see that a dropped sticker gave up
    // its old one.
    static engine::Node* sticker(int tag) { return view()->stickers()->getChildByTag(tag); }
    static size_t stickerCount() { return view()->stickers()->children().size(); }
    // Presses at `from`, sends one move per point and lifts at the last point, or at `from` when
    // the path is empty.
    void dragFrom(Vec2 from, std::initializer_list<Vec2> path) {
        touch(engine::TouchPhase::Began, {{0, view()->toWorldSpace(from)}});
        Vec2 last = from;
        for (Vec2 p : path) {
            touch(engine::TouchPhase::Moved, {{0, view()->toWorldSpace(p)}});
            last = p;
        }
        touch(engine::TouchPhase::Ended, {{0, view()->toWorldSpace(last)}});
    }

    std::unique_ptr<shoestest::ShoesAssets> assets_;
};

TEST_F(ShoesDesigner3Test, BuildShowsTheShoeAtTheWindowCentreAsTheStickersStencil) {
    writeShoe({200, 30, 30}, 255, 255);
    SD3* v = start();
    ASSERT_NE(v->shoe(), nullptr);
    EXPECT_EQ(v->shoe()->position(), kMiddle);
    // The node holding the stickers is itself the clipping node when a shoe was loaded, with the
    // shoe sprite as its stencil.
    auto* clip = dynamic_cast<engine::ClippingNode*>(v->stickers());
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->stencil(), v->shoe());
    EXPECT_FLOAT_EQ(clip->alphaThreshold(), 0.2f);
    EXPECT_EQ(PrenextCount, 1);
    EXPECT_TRUE(engine::Log::contains("Shoes designeer 3 init.."));
    EXPECT_EQ(v->pager().pageUp()->opacity(), 150);
    EXPECT_EQ(picture(v->pager().icon(9)), "Shoes_View3_Sticker_10.png");
    stepSeconds(1.5);
    EXPECT_TRUE(played(shoes::kStickerIntro));
}

TEST_F(ShoesDesigner3Test, EachVisitShowsTheShoeAsLastWritten) {
    writeShoe({255, 0, 0}, 255, 255);
    start();
    EXPECT_EQ(shownAt(Vec2(300, 700)), (Rgba{255, 0, 0, 255}));
    // The file changes behind the engine's back, so a picture still cached from the first visit
    // would show red here.
    writeShoe({0, 0, 255}, 255, 255);
    start();
    EXPECT_EQ(shownAt(Vec2(300, 700)), (Rgba{0, 0, 255, 255}));
}

TEST_F(ShoesDesigner3Test, WithoutAShoeStickersAreDrawnUnclipped) {
    struct Case {
        const char* name;
        bool writeGarbage;
    };
    // A missing file and one that cannot be decoded must end alike: no shoe, a plain sticker node
    // and no clipping.
    for (const Case c : {Case{"missing", false}, Case{"undecodable", true}}) {
        SCOPED_TRACE(c.name);
        // Removes a file left by the case before, so that "missing" really is missing.
        std::filesystem::remove(shoePath());
        if (c.writeGarbage) {
            std::ofstream(shoePath()) << "not a picture";
        }
        SD3* v = start();
        EXPECT_EQ(v->shoe(), nullptr);
        ASSERT_NE(v->stickers(), nullptr);
        EXPECT_EQ(dynamic_cast<engine::ClippingNode*>(v->stickers()), nullptr);
        // The background's colour is not known here, so the test compares the same pixel before
        // and after the sticker is added.
        const Rgba before = shownAt(kMiddle);
        tapSticker(0);
        EXPECT_EQ(stickerCount(), 1u);
        EXPECT_NE(shownAt(kMiddle), before) << "the sticker shows";
    }
}

TEST_F(ShoesDesigner3Test, StickersShowOnlyWhereTheShoesAlphaIsAboveOneFifth) {
    // 51 / 255 is exactly 0.2, the clip's threshold, and has to hide the sticker; 52 / 255 is
    // about 0.204 and shows it. The alpha must be above the limit, not equal to it.
    writeShoe({255, 255, 255}, 51, 52);
    start();
    // The probes at x 360 and 410 lie on either side of x 384, where the alpha changes, and both
    // are within 26 points of the sticker's centre.
    const Rgba leftBefore = shownAt(Vec2(360, 512));
    tapSticker(0);
    EXPECT_EQ(shownAt(Vec2(360, 512)), leftBefore) << "alpha 51 hides the sticker";
    EXPECT_EQ(shownAt(Vec2(410, 512)), (Rgba{kTab0.r, kTab0.g, kTab0.b, 255}))
        << "alpha 52 shows it";
}

TEST_F(ShoesDesigner3Test, TheNewestStickerUnderTheFingerIsPickedAndDrawnInFront) {
    SD3* v = start();
    tapSticker(0);  // tab 0: tag 10000
    tapOn(v->tab(1));
    tapSticker(0);  // tab 1: tag 10001, on top
    ASSERT_EQ(stickerCount(), 2u);
    const Rgb tab0 = kTab0;
    const Rgb tab1 = kTab1;
    // Drops the alpha, since only the colour tells the two stickers apart.
    auto colour = [](Rgba p) { return Rgb{p.r, p.g, p.b}; };
    EXPECT_EQ(colour(shownAt(kMiddle)), tab1);
    // The top one follows the finger and takes a new tag when dropped.
    dragFrom(kMiddle, {Vec2(430, 540), Vec2(450, 560)});
    // A drop gives the sticker the next free tag, so 10001 becomes 10002 and the counter moves to
    // 10003. Higher tags are the more recently handled stickers.
    EXPECT_EQ(sticker(10001), nullptr);
    ASSERT_NE(sticker(10002), nullptr);
    EXPECT_EQ(sticker(10002)->position(), Vec2(450, 560));
    EXPECT_EQ(v->nextTag(), 10003);
    // The one left in the middle is picked where only it lies, comes to the front and, dropped
    // last, is picked first where both lie.
    dragFrom(Vec2(340, 480), {Vec2(350, 490)});
    ASSERT_NE(sticker(10003), nullptr);
    // The press was at (340, 480), away from the sticker's centre at (384, 512), yet it ends
    // exactly at the last finger point: the centre jumps to the finger and no grab offset is kept.
    EXPECT_EQ(sticker(10003)->position(), Vec2(350, 490));
    EXPECT_EQ(colour(shownAt(Vec2(380, 520))), tab0) << "drawn in front";
    // A press without a move is enough to see which sticker was picked; the tag shows it is the
    // one dropped last.
    touch(engine::TouchPhase::Began, {{0, v->toWorldSpace(Vec2(380, 520))}});
    EXPECT_TRUE(v->isDragging());
    EXPECT_EQ(v->draggedTag(), 10003);
    touch(engine::TouchPhase::Ended, {{0, v->toWorldSpace(Vec2(380, 520))}});
    EXPECT_FALSE(v->isDragging());
}

TEST_F(ShoesDesigner3Test, ADraggedStickerFollowsOnlyInsideTheDragArea) {
    SD3* v = start();
    tapSticker(0);
    struct Move {
        Vec2 to;
        Vec2 expected;
    };
    // The area reaches from about (192, 224) to (729, 819). A point outside it is ignored as a
    // whole: at (191.5, 400) the sticker does not even follow the finger's y, though 400 is in
    // range. Each row starts from where the one before left the sticker, so their order matters.
    const std::vector<Move> moves = {
        // Just inside the corners (the squeezed layer's conversions round the exact edges).
        {{192.01f, 224.01f}, {192.01f, 224.01f}},
        {{191.5f, 400}, {192.01f, 224.01f}},  // left of the area: stays
        {{728.99f, 818.99f}, {728.99f, 818.99f}},
        {{729.5f, 500}, {728.99f, 818.99f}},  // right of it: stays
        {{500, 819.5f}, {728.99f, 818.99f}},  // above it: stays
        {{400, 300}, {400, 300}},
    };
    // One touch is held through all the rows; lifting it between them would end the drag and
    // change the tag.
    touch(engine::TouchPhase::Began, {{0, v->toWorldSpace(kMiddle)}});
    for (const Move& m : moves) {
        touch(engine::TouchPhase::Moved, {{0, v->toWorldSpace(m.to)}});
        const Vec2 at = sticker(10000)->position();
        EXPECT_NEAR(at.x, m.expected.x, 0.01f) << m.to.x << "," << m.to.y;
        EXPECT_NEAR(at.y, m.expected.y, 0.01f) << m.to.x << "," << m.to.y;
    }
    touch(engine::TouchPhase::Ended, {{0, v->toWorldSpace(Vec2(400, 300))}});
}

TEST_F(ShoesDesigner3Test, TenOfOneTabThenOneOfTheOtherCompletesOnce) {
    SD3* v = start();
    const ShoesItemPager& pager = v->pager();
    for (int i = 0; i < shoes::kItemCount; ++i) {
        // Four items fit on a page, so items 4 and 8 each need a page down first. The wait lets
        // the paging finish before the next button is tapped.
        if (i > 0 && i % 4 == 0) {
            tapOn(pager.pageDown());
            stepSeconds(0.5);
        }
        tapSticker(i);
    }
    EXPECT_EQ(stickerCount(), 10u);
    EXPECT_EQ(pager.pageDown()->opacity(), 150);
    // Ten stickers from a single tab are not enough; completion also needs one from the other tab.
    EXPECT_FALSE(v->isDone());
    EXPECT_FALSE(played(shoes::kDoneSound));
    tapOn(v->tab(1));
    // Changing the tab goes back to page 0, so its first items can be tapped without paging.
    EXPECT_EQ(pager.page(), 0);
    EXPECT_EQ(picture(pager.icon(0)), "Shoes_View3_Sticker_15.png");
    stepSeconds(0.5);
    clearAudio();
    tapSticker(1);
    // The first ten stickers took tags 10000 to 10009, so this one is 10010. Item 1 of the second
    // tab is picture 15 + 1 = 16.
    EXPECT_EQ(testsupport::pictureName(static_cast<engine::Sprite*>(sticker(10010))),
              "Shoes_View3_StickerUsed_16.png");
    EXPECT_TRUE(v->isDone());
    EXPECT_EQ(timesPlayed(shoes::kDoneSound), 1u);
    EXPECT_NE(v->nextButton()->getActionByTag(kScalePulseTag), nullptr);
    // Looks for the celebration, a particle system added straight to the view at z order 100000,
    // by type and order, as the test has no accessor for it.
    bool burst = false;
    for (engine::Node* child : v->children()) {
        burst = burst ||
                (dynamic_cast<engine::ParticleSystem*>(child) && child->localZOrder() == 100000);
    }
    EXPECT_TRUE(burst);
    stepSeconds(0.2);
    EXPECT_EQ(timesPlayed(shoes::kStickersDone), 1u);
    // Another sticker after completion must not start the celebration again, so the count of the
    // done sound stays at 1.
    tapSticker(2);
    stepSeconds(0.5);
    EXPECT_EQ(timesPlayed(shoes::kDoneSound), 1u);
}

// The appreciation draws on the game's stream: an even number plays nothing; otherwise the
// next number modulo 6 picks the line, 5 closing the gate without one.
TEST_F(ShoesDesigner3Test, AppreciationFollowsTheSeededStream) {
    SD3* v = start();
    // A copy of the generator taken after the build, so it stands where the view's own draws will
    // start. From here on both must draw equally often, or the predictions drift apart.
    engine::Random expected = engine::Random::game();
    bool sawSilentClose = false;
    for (int call = 0; call < 40; ++call) {
        // Opens the gate by hand, since the call before may have closed it and no time passes in
        // this loop.
        v->setTrueAppritiationSound(0);
        clearAudio();
        v->AppritiationSound2();
        std::vector<std::string> want;
        bool closes = false;
        // The second number is drawn only when the first is odd, exactly as the view does. A null
        // entry in the table means the gate closes without a line.
        if (expected.arc4random() % 2 != 0) {
            closes = true;
            if (const char* line = shoes::kStickerLines[expected.arc4random() % 6]) {
                want.push_back(line);
            } else {
                sawSilentClose = true;
            }
        }
        EXPECT_EQ(playedEffects(), want) << call;
        EXPECT_EQ(v->isAppreciationAllowed(), !closes) << call;
    }
    EXPECT_TRUE(sawSilentClose) << "the seed should reach r = 5";
    // A closed gate opens again 1.5 s later.
    v->setTrueAppritiationSound(0);
    // An even draw leaves the gate open, so the call is repeated until an odd one closes it.
    while (v->isAppreciationAllowed()) {
        v->AppritiationSound2();
    }
    // 1.4 s is just short of the 1.5 s delay, and 0.2 s more is just past it.
    stepSeconds(1.4);
    EXPECT_FALSE(v->isAppreciationAllowed());
    stepSeconds(0.2);
    EXPECT_TRUE(v->isAppreciationAllowed());
}

TEST_F(ShoesDesigner3Test, NextOpensTheHairSalonOnceItIsBuilt) {
    // A null factory stands for an activity that is not built. Next must then leave the view
    // usable: input stays on and PrenextCount keeps its value.
    ActivityList::registerFactory(Activity::HairSalon, nullptr);
    SD3* v = start();
    clearAudio();
    tapOn(v->nextButton());
    EXPECT_EQ(playedEffects(), std::vector<std::string>{kOtherButtonSound});
    EXPECT_TRUE(engine::Log::contains("ShoesDesigner3: the hair salon activity is not built yet"));
    EXPECT_TRUE(dispatcher().isEnabled());
    EXPECT_EQ(PrenextCount, 1);
    EXPECT_EQ(stickerCount(), 0u);

    // The same view is tapped again, which shows that the refused attempt did not use up the
    // button.
    ActivityList::registerFactory(Activity::HairSalon, &neighbourScene);
    tapOn(v->nextButton());
    EXPECT_EQ(PrenextCount, 2);
    EXPECT_FALSE(dispatcher().isEnabled());
    EXPECT_NE(shelltest::runningTransition(), nullptr);
    // Lets the transition end, so that the running scene is the new one and no longer the
    // transition.
    stepSeconds(0.6);
    engine::Scene* running = engine::Director::instance().runningScene();
    ASSERT_NE(running, nullptr);
    ASSERT_FALSE(running->children().empty());
    EXPECT_EQ(running->children().front()->name(), "neighbour");
}

TEST_F(ShoesDesigner3Test, PreviousReturnsToTheSecondStepUnderAHalfSecondFade) {
    SD3* v = start();
    tapOn(v->previousButton());
    EXPECT_EQ(PrenextCount, 1);
    // The second step is on show as soon as the tap returns; after 0.6 s the transition is gone
    // and the step is still there.
    EXPECT_NE(shelltest::shownLayer<ShoesDesigner2>(), nullptr);
    stepSeconds(0.6);
    EXPECT_EQ(shelltest::runningTransition(), nullptr);
    EXPECT_NE(shelltest::shownLayer<ShoesDesigner2>(), nullptr);
}

// Members nothing in the game calls.
TEST_F(ShoesDesigner3Test, TheUncalledResetIntroStopAndSecondAppreciation) {
    SD3* v = start();
    // Leaves page 0 first, so that ResetPanel has something to undo.
    tapOn(v->pager().pageDown());
    stepSeconds(0.5);
    v->ResetPanel();
    EXPECT_EQ(v->pager().page(), 0);
    EXPECT_FLOAT_EQ(v->pager().button(0)->scale(), 1.0f);
    EXPECT_FLOAT_EQ(v->pager().button(4)->scale(), 0.0f);
    EXPECT_EQ(v->pager().pageUp()->opacity(), 150);
    stepSeconds(1.5);
    // Finds the id the intro was played under, to prove below that this very sound is stopped. An
    // id of 0 means that it never played.
    uint32_t introId = 0;
    for (const engine::AudioCall& call : audio().calls()) {
        if (call.call == "playEffect" && call.file == shoes::kStickerIntro) {
            introId = call.id;
        }
    }
    ASSERT_NE(introId, 0u);
    clearAudio();
    // Copied just before the call, so both generators make the same draws.
    engine::Random expected = engine::Random::game();
    v->AppritiationSound1();
    ASSERT_FALSE(audio().calls().empty());
    // The intro has to be stopped before a line may start, and it is stopped even when the draw is
    // even and no line follows.
    EXPECT_EQ(audio().calls().front().call, "stopEffect");
    EXPECT_EQ(audio().calls().front().id, introId);
    std::vector<std::string> want;
    if (expected.arc4random() % 2 != 0) {
        // Pushed without a null test, unlike the lines of AppritiationSound2, so each of the six
        // places in this table has to hold a file name.
        want.push_back(shoes::kOtherStickerLines[expected.arc4random() % 6]);
    }
    EXPECT_EQ(playedEffects(), want);
    v->DisableTouch();
    EXPECT_FALSE(dispatcher().isEnabled());
    v->EnableTouch();
    EXPECT_TRUE(dispatcher().isEnabled());
    v->DisableKeyBack();
    EXPECT_FALSE(v->keyListener()->isEnabled());
}

}  // namespace
