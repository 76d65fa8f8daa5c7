/*
 * Draws a strip of red, green, blue and half-transparent grey through SpriteWithHue and reads the
 * rendered pixels back. The fixture gives the director a GL renderer for the length of a test; a
 * test then places the strip, changes its hue or opacity, steps a frame and compares a pixel from
 * each colour it checks. A third of a turn maps each primary exactly onto the next, which makes
 * the expected colours easy to state. Other tests cover the program that sprites share and the
 * results of the factories.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <numbers>
#include <vector>

#include "engine/render/ShaderCache.h"
#include "engine/render/Texture.h"
#include "engine/scene/SpriteFrame.h"
#include "tests/toolkit/ToolkitFixture.h"
#include "toolkit/SpriteWithHue.h"

namespace {

using engine::Rgba;
using testsupport::framePixel;

constexpr float kThirdTurn = 2 * std::numbers::pi_v<float> / 3;
// Each colour is three texels wide, so a sample in its middle texel is never blended with the
// next colour; each texel covers 20 × 20 pixels.
constexpr float kScale = 20;
constexpr int kBlock = 3;

class SpriteWithHueTest : public toolkittest::ToolkitFixture {
  protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        engine::Director::instance().setRenderer(&testsupport::glRenderer());
    }
    // The renderer is taken away before the base class tears down, so the director does not keep
    // it for later tests that draw nothing.
    void TearDown() override {
        engine::Director::instance().setRenderer(nullptr);
        ToolkitFixture::TearDown();
    }

    // Red, green, blue and half-transparent grey, premultiplied.
    static engine::Texture* primaries() {
        // The grey is 64 at alpha 128 in premultiplied form, so over a black frame it comes out as
        // plain 64, as kGrey expects.
        const uint8_t colours[4][4] = {
            {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {64, 64, 64, 128}};
        std::vector<uint8_t> pixels;
        for (const auto& colour : colours) {
            for (int i = 0; i < kBlock; ++i) {
                pixels.insert(pixels.end(), colour, colour + 4);
            }
        }
        return engine::Texture::createFromPixels(pixels.data(), engine::PixelFormat::RGBA8888,
                                                 4 * kBlock, 1, {4 * kBlock, 1}, true);
    }
    // The strip drawn 240 × 20 pixels about (cx, cy).
    SpriteWithHue* strip(engine::Node* parent, float cx, float cy) {
        SpriteWithHue* sprite = SpriteWithHue::createWithTexture(primaries());
        sprite->setPosition(cx, cy);
        sprite->setScale(kScale);
        parent->addChild(sprite);
        return sprite;
    }
    // Texel i of a strip centred at (cx, cy), as drawn over the black frame.
    static Rgba texel(int i, float cx, float cy) {
        // The strip is 12 texels of 20 pixels, so its left edge is 120 left of cx. With cx = 384,
        // colour 0 is read at 264 + 30 = 294 and colour 1 at 264 + 90 = 354. The row is 1024 - cy
        // because scene y and frame rows run in opposite directions.
        const float left = cx - 2 * kBlock * kScale;
        return framePixel(static_cast<int>(left + kScale * (kBlock * i + 1.5f)),
                          static_cast<int>(1024 - cy));
    }
    // A difference of one step per channel is allowed for rounding while drawing. Alpha is not
    // compared.
    static void expectNear(Rgba actual, Rgba expected) {
        EXPECT_LE(std::abs(actual.r - expected.r), 1) << int(actual.r) << " vs " << int(expected.r);
        EXPECT_LE(std::abs(actual.g - expected.g), 1) << int(actual.g) << " vs " << int(expected.g);
        EXPECT_LE(std::abs(actual.b - expected.b), 1) << int(actual.b) << " vs " << int(expected.b);
    }
    void expectStrip(float cx, float cy, Rgba red, Rgba green, Rgba blue, Rgba grey) {
        expectNear(texel(0, cx, cy), red);
        expectNear(texel(1, cx, cy), green);
        expectNear(texel(2, cx, cy), blue);
        expectNear(texel(3, cx, cy), grey);
    }

    static constexpr Rgba kRed{255, 0, 0, 255};
    static constexpr Rgba kGreen{0, 255, 0, 255};
    static constexpr Rgba kBlue{0, 0, 255, 255};
    static constexpr Rgba kGrey{64, 64, 64, 255};
};

TEST_F(SpriteWithHueTest, HueZeroLooksLikeAPlainSprite) {
    strip(scene_, 384, 512);
    stepFrames(1);
    expectStrip(384, 512, kRed, kGreen, kBlue, kGrey);
}

TEST_F(SpriteWithHueTest, ThirdTurnCyclesThePrimariesAndKeepsGrey) {
    strip(scene_, 384, 512)->setHue(kThirdTurn);
    stepFrames(1);
    // Red turns to green, green to blue and blue to red. Grey lies on the axis of the rotation and
    // stays.
    expectStrip(384, 512, kGreen, kBlue, kRed, kGrey);
}

TEST_F(SpriteWithHueTest, HueAboveTwoPiWrapsRound) {
    strip(scene_, 384, 512)->setHue(kThirdTurn + 2 * std::numbers::pi_v<float>);
    stepFrames(1);
    expectStrip(384, 512, kGreen, kBlue, kRed, kGrey);
}

TEST_F(SpriteWithHueTest, OpacityScalesColourAndAlpha) {
    struct Case {
        uint8_t opacity;
        Rgba red;
    };
    // Over the black frame the red channel equals the opacity: 255 x 128 / 255 = 128.
    for (const Case& c : {Case{255, kRed}, Case{128, {128, 0, 0, 255}}, Case{0, {0, 0, 0, 255}}}) {
        SpriteWithHue* sprite = strip(scene_, 384, 512);
        sprite->setOpacity(c.opacity);
        EXPECT_FLOAT_EQ(sprite->getAlpha(), c.opacity / 255.0f);
        stepFrames(1);
        expectNear(texel(0, 384, 512), c.red);
        // Each strip must go before the next is added, or the opaque one would show through those
        // drawn over it.
        sprite->removeFromParent();
    }
}

TEST_F(SpriteWithHueTest, CascadedOpacityFromAParentUpdatesTheMatrix) {
    engine::Node* parent = engine::Node::create();
    parent->setCascadeOpacityEnabled(true);
    scene_->addChild(parent);
    SpriteWithHue* sprite = strip(parent, 384, 512);
    sprite->setHue(kThirdTurn);
    parent->setOpacity(128);
    // Read before a frame is drawn: the matrix follows the parent's change at once. The entry is 1
    // x 128 / 255, about 0.502, which turns full red into green 128.
    EXPECT_NEAR(sprite->colorMatrix()[0][1], 128 / 255.0f, 1e-5);  // b of a third turn is 1
    stepFrames(1);
    expectNear(texel(0, 384, 512), {0, 128, 0, 255});
}

TEST_F(SpriteWithHueTest, TheSpriteColourChangesNothing) {
    SpriteWithHue* sprite = strip(scene_, 384, 512);
    sprite->setHue(kThirdTurn);
    // Multiplying by this colour would blacken the texels that now show green and blue, so the
    // unchanged strip shows that the tint is not applied.
    sprite->setColor({255, 0, 0});
    stepFrames(1);
    expectStrip(384, 512, kGreen, kBlue, kRed, kGrey);
}

TEST_F(SpriteWithHueTest, SpritesShareOneProgramWithTheirOwnHues) {
    SpriteWithHue* plain = strip(scene_, 200, 700);
    SpriteWithHue* turned = strip(scene_, 500, 300);
    turned->setHue(kThirdTurn);
    ASSERT_NE(plain->programState(), nullptr);
    // The hue belongs to each sprite's own state while the program is common, so turning one
    // sprite must not turn the other. Both strips are drawn in the same frame to prove it.
    EXPECT_NE(plain->programState(), turned->programState());
    EXPECT_EQ(plain->programState()->program(), turned->programState()->program());
    EXPECT_EQ(plain->programState()->program(),
              engine::ShaderCache::instance().program(SpriteWithHue::kProgramName));
    stepFrames(1);
    expectStrip(200, 700, kRed, kGreen, kBlue, kGrey);
    expectStrip(500, 300, kGreen, kBlue, kRed, kGrey);
}

TEST_F(SpriteWithHueTest, APictureChangeKeepsTheHueAndANewInitialisationResetsIt) {
    SpriteWithHue* sprite = strip(scene_, 384, 512);
    sprite->setHue(kThirdTurn);
    engine::ProgramState* state = sprite->programState();
    sprite->setTexture(primaries());
    EXPECT_EQ(sprite->programState(), state);
    EXPECT_FLOAT_EQ(sprite->getHue(), kThirdTurn);
    stepFrames(1);
    expectStrip(384, 512, kGreen, kBlue, kRed, kGrey);

    ASSERT_TRUE(sprite->initFromTexture(primaries()));
    sprite->setPosition(384, 512);
    sprite->setScale(kScale);
    EXPECT_FLOAT_EQ(sprite->getHue(), 0.0f);
    stepFrames(1);
    expectStrip(384, 512, kRed, kGreen, kBlue, kGrey);
}

TEST_F(SpriteWithHueTest, EveryFactoryGivesAHueSpriteOrNoSprite) {
    engine::Texture* texture = primaries();
    engine::SpriteFrame* frame = engine::SpriteFrame::create(texture, {1, 0, 2, 1});
    const std::string splash = engine::Files::instance().fullPath("Splash.png");
    SpriteWithHue* made[] = {
        SpriteWithHue::create(splash),
        SpriteWithHue::create(splash, {0, 0, 10, 20}),
        SpriteWithHue::createWithTexture(texture),
        SpriteWithHue::createWithTexture(texture, {0, 0, 2, 1}, false),
        SpriteWithHue::createWithSpriteFrame(frame),
    };
    for (SpriteWithHue* sprite : made) {
        ASSERT_NE(sprite, nullptr);
        EXPECT_NE(sprite->programState(), nullptr);
    }
    EXPECT_EQ(made[1]->contentSize(), engine::Size(10, 20));
    EXPECT_EQ(made[4]->contentSize(), engine::Size(2, 1));

    // The log is emptied so that the count below belongs to the missing file alone; it is read
    // before the other failing calls for the same reason.
    engine::Log::clear();
    EXPECT_EQ(SpriteWithHue::create("no such picture.png"), nullptr);
    EXPECT_EQ(engine::Log::records().size(), 1u);
    EXPECT_EQ(SpriteWithHue::createWithTexture(nullptr), nullptr);
    EXPECT_EQ(SpriteWithHue::createWithSpriteFrame(nullptr), nullptr);
    EXPECT_EQ(SpriteWithHue::createWithSpriteFrameName("no such frame"), nullptr);
}

}  // namespace
