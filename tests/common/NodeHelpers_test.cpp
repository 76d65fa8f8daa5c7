/*
 * Calls the node-building helpers against real pictures, skeletons and particle files, then
 * inspects the nodes they return: parent, position, scale, order and tag. Tests that depend on
 * design scale reset the director to 1536x2048 first, which makes the scale 2 and separates scaled
 * values from unscaled ones. Missing files must give null and leave the parent's child count as it
 * was. Several helpers read globals such as isIphone5 and LanguageID, so a test that changes one
 * puts it back.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/GameGlobals.h"
#include "common/Helpers.h"
#include "engine/base/Log.h"
#include "engine/base/ReleasePool.h"
#include "engine/director/Director.h"
#include "engine/io/SettingsStore.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/PictureItem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/ui/Slider.h"
#include "support/ShellFixture.h"

namespace {

class NodeHelpersTest : public shelltest::ShellFixture {
  protected:
    // The texture cache is a singleton and would carry pictures from one test into the next. The
    // base teardown is called explicitly because this override replaces it.
    void TearDown() override {
        engine::TextureCache::instance().removeAll();
        ShellFixture::TearDown();
    }
};

TEST_F(NodeHelpersTest, SpritesScaleToTheDesignOnlyUnderALayer) {
    struct Case {
        engine::Size design;
        float scale;
    };
    for (Case c : {Case{{768, 1024}, 1}, Case{{1536, 2048}, 2}}) {
        // The design has to be set before anything is created, as the helper applies the scale at
        // creation.
        gwtest::resetDirector(c.design);
        engine::Layer* layer = engine::Layer::create();
        // Made directly rather than by the helper, to serve as a parent that is not a layer.
        engine::Sprite* holder = engine::Sprite::create("Setting_Home.png");
        ASSERT_NE(holder, nullptr);
        engine::Sprite* underLayer = createSprite(layer, "Setting_Home.png", 100, 200, 3);
        engine::Sprite* underSprite = createSprite(holder, "Setting_Home.png", engine::Vec2(5, 6));
        ASSERT_NE(underLayer, nullptr);
        ASSERT_NE(underSprite, nullptr);
        EXPECT_EQ(underLayer->scaleX(), c.scale);
        EXPECT_EQ(underLayer->scaleY(), c.scale);
        // The position is never scaled.
        EXPECT_EQ(underLayer->position(), engine::Vec2(100, 200));
        EXPECT_EQ(underLayer->localZOrder(), 3);
        EXPECT_EQ(underLayer->parent(), layer);
        // The parent decides the scale: under a sprite it stays 1 even at the doubled design,
        // where a child of an already scaled parent would otherwise be enlarged twice.
        EXPECT_EQ(underSprite->scaleX(), 1);
        EXPECT_EQ(underSprite->scaleY(), 1);
        EXPECT_EQ(underSprite->parent(), holder);
    }
}

TEST_F(NodeHelpersTest, MissingPictureAddsNothing) {
    engine::Layer* layer = engine::Layer::create();
    EXPECT_EQ(createSprite(layer, "No such picture.png", 1, 2, 0), nullptr);
    EXPECT_EQ(createBackground(layer, "No such picture.png"), nullptr);
    // Neither failed call may leave an empty node behind in the layer.
    EXPECT_EQ(layer->childCount(), 0u);
}

TEST_F(NodeHelpersTest, TextureSpriteTakesItsZOrderAfterwards) {
    engine::Layer* layer = engine::Layer::create();
    engine::Sprite* source = createSprite(layer, "Setting_Home.png", 0, 0, 5);
    ASSERT_NE(source, nullptr);
    // This overload takes a loaded texture instead of a file name; the equal content size below
    // shows that the copy covers the whole picture.
    engine::Sprite* copy = createSprite(layer, source->texture(), 10, 20, 5);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->localZOrder(), 5);
    EXPECT_EQ(copy->contentSize(), source->contentSize());
}

TEST_F(NodeHelpersTest, LabelsAreAnchoredScaledTaggedAndColoured) {
    engine::Layer* layer = engine::Layer::create();
    engine::Label* ttf =
        createLabel(layer, "Yes", "arialbd_0.ttf", 100, 50, 30, engine::Rgb{10, 20, 30}, 7);
    engine::Label* system = createLabelSystem(layer, "Privacy Policy", "Arial Rounded MT Bold", 10,
                                              -60, 40, engine::Rgb{0, 0, 0}, 1);
    for (engine::Label* label : {ttf, system}) {
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->anchorPoint(), engine::Vec2(0.5f, 0.7f));
        EXPECT_EQ(label->scaleX(), 1);
        // The last argument of both helpers is the tag, not the order: the first label passes 7
        // and still sits at order 1.
        EXPECT_EQ(label->localZOrder(), 1);
        EXPECT_GT(label->contentSize().width, 0);
    }
    EXPECT_EQ(ttf->position(), engine::Vec2(100, 50));
    EXPECT_EQ(ttf->tag(), 7);
    EXPECT_EQ(ttf->color(), (engine::Rgb{10, 20, 30}));
    EXPECT_EQ(system->tag(), 1);
}

TEST_F(NodeHelpersTest, BackgroundTakesTheTallPictureUnscaled) {
    gwtest::resetDirector({1536, 2048});
    engine::Layer* layer = engine::Layer::create();
    // The flag is read while the background is being created, so it is raised for one call and
    // lowered at once. With it the sprite keeps scale 1; without it the same arguments give scale
    // 2.
    isIphone5 = true;
    engine::Sprite* tall = createBackground(layer, "MS_bg.png", "LS_Bg.png");
    isIphone5 = false;
    engine::Sprite* plain = createBackground(layer, "MS_bg.png", "LS_Bg.png");
    ASSERT_NE(tall, nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(tall->scaleX(), 1);
    EXPECT_EQ(plain->scaleX(), 2);
    // The centre of the 1536x2048 design.
    EXPECT_EQ(tall->position(), engine::Vec2(768, 1024));
}

TEST_F(NodeHelpersTest, SkeletonBuiltPlacedAndQueried) {
    engine::Layer* layer = engine::Layer::create();
    engine::SkeletonNode* girl = createSkeletonAnimation(
        layer, "Chratures copy.json", "Chratures copy.atlas", 0.5f, engine::Vec2(252, -120), 4);
    ASSERT_NE(girl, nullptr);
    EXPECT_EQ(girl->scaleX(), 0.5f);
    EXPECT_EQ(girl->position(), engine::Vec2(252, -120));
    EXPECT_EQ(girl->localZOrder(), 4);
    // Built this way the skeleton starts no animation, which is why the comparison with "Idle"
    // further down is false.
    EXPECT_EQ(girl->current(0), nullptr);
    EXPECT_FLOAT_EQ(GetAnimationDuration(girl, "Tap"), 1.2f);
    // Animation names are case-sensitive, and an unknown name or a null skeleton yields 0 instead
    // of failing.
    EXPECT_EQ(GetAnimationDuration(girl, "tap"), 0);
    EXPECT_EQ(GetAnimationDuration(girl, "Missing"), 0);
    EXPECT_EQ(GetAnimationDuration(nullptr, "Tap"), 0);
    EXPECT_EQ(GetRandomTapAnimation(girl), "Tap");
    // With no skeleton to choose from, the caller gets this marker text, not an empty string.
    EXPECT_EQ(GetRandomTapAnimation(nullptr), "NOTFOUND");
    EXPECT_FALSE(CompareRunningAnimation(girl, "Idle"));

    // Building from data that is already loaded differs from building from files: the twin comes
    // back with "Idle" looping on track 0.
    engine::SkeletonNode* twin =
        createSkeletonAnimationWithData(layer, &girl->data(), 1, engine::Vec2(0, 0), 1);
    ASSERT_NE(twin, nullptr);
    EXPECT_TRUE(CompareRunningAnimation(twin, "Idle"));
    EXPECT_TRUE(twin->current(0)->loop);
    EXPECT_EQ(createSkeletonAnimation(layer, "none.json", "none.atlas", 1, {}, 0), nullptr);
}

TEST_F(NodeHelpersTest, SlotsHideAndShowByNameOrPart) {
    engine::Layer* layer = engine::Layer::create();
    engine::SkeletonNode* girl =
        createSkeletonAnimation(layer, "Chratures copy.json", "Chratures copy.atlas", 1, {}, 0);
    ASSERT_NE(girl, nullptr);
    ASSERT_FALSE(girl->skeleton().slots().empty());
    // A reference into the skeleton itself, so the colour read below is the one the helpers
    // change.
    engine::Slot& slot = girl->skeleton().slots().front();
    std::string name = slot.name();
    // Hiding works through the slot's alpha, 0 for hidden and 1 for shown; the slot stays in the
    // skeleton.
    HideSlot(girl, name);
    EXPECT_EQ(slot.color.a, 0);
    ShowSlot(girl, name);
    EXPECT_EQ(slot.color.a, 1);
    // The first letter is a part of the name, so this slot is sure to match; other slots
    // containing that letter may change too.
    HideSlotSubStr(girl, name.substr(0, 1));
    EXPECT_EQ(slot.color.a, 0);
    EXPECT_TRUE(engine::Log::contains("Hidden "));
    ShowSlotSubStr(girl, name.substr(0, 1));
    EXPECT_EQ(slot.color.a, 1);
    // Nothing to compare here: the test passes if a null skeleton is tolerated.
    HideSlot(nullptr, name);
}

TEST_F(NodeHelpersTest, IntersectUsesTheBoxOrTheCarriedCentre) {
    engine::Layer* layer = engine::Layer::create();
    engine::Sprite* button = createSprite(layer, "Setting_Home.png", 100, 100, 0);  // 90 x 90
    ASSERT_NE(button, nullptr);
    button->setScale(2);
    // Measured in the button's own parent, the scaled box counts: 90 * 2 = 180 wide around 100
    // spans 10 to 190, so 180 is inside.
    EXPECT_TRUE(isObjectIntersect(engine::Vec2(180, 100), button, layer));
    engine::Node* other = engine::Node::create();
    other->setPosition(50, 0);
    // Another reference: the unscaled 90 x 90 box around the centre carried into its space.
    EXPECT_TRUE(isObjectIntersect(engine::Vec2(90, 100), button, other));
    // In the other node's space the centre moves to x = 100 - 50 = 50, and the unscaled box spans
    // 5 to 95. That takes in 90 but not 130, which a doubled box (-40 to 140) or an unmoved centre
    // (55 to 145) would have accepted.
    EXPECT_FALSE(isObjectIntersect(engine::Vec2(130, 100), button, other));
}

TEST_F(NodeHelpersTest, FormattedTextAndCountersInTheStore) {
    EXPECT_STREQ(getFormatedString("LS_Level%d.png", 7), "LS_Level7.png");
    // A key that does not exist yet counts from 0, so two steps up and one down leave 1.
    IncrementItem("stars");
    IncrementItem("stars");
    DecrementItem("stars");
    EXPECT_EQ(GetValueForKey("stars"), 1);
    // Reading again after the store is reopened shows that the count was saved and not merely held
    // in memory.
    reopenSettings();
    EXPECT_EQ(GetValueForKey("stars"), 1);
    EXPECT_EQ(GetValueForKey("never"), 0);
}

TEST_F(NodeHelpersTest, ButtonSitsInItsOwnMenu) {
    gwtest::resetDirector({1536, 2048});
    engine::Layer* layer = engine::Layer::create();
    int taps = 0;
    engine::PictureItem* item = createButton(
        layer, "Setting_Home.png", "Setting_Home.png", [&taps](engine::MenuItem*) { ++taps; }, 300,
        400);
    ASSERT_NE(item, nullptr);
    auto* menu = dynamic_cast<engine::Menu*>(item->parent());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->parent(), layer);
    // The menu carries the position and the item the scale; the coordinates are used as given,
    // even at the doubled design.
    EXPECT_EQ(menu->position(), engine::Vec2(300, 400));
    EXPECT_EQ(item->scaleX(), 2);
    EXPECT_EQ(item->scaleY(), 2);
}

TEST_F(NodeHelpersTest, ParticleAddedStoppedAndRemovedOnFinishAsAsked) {
    engine::Layer* layer = engine::Layer::create();
    engine::ParticleSystem* burst =
        AddParticle(layer, "eventPartical1.plist", engine::Vec2(10, 20), true, true, 9);
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->position(), engine::Vec2(10, 20));
    EXPECT_EQ(burst->localZOrder(), 9);
    // With both flags true the system is handed back already stopped, yet it is still a child
    // because no time has passed for it to finish.
    EXPECT_FALSE(burst->isActive());
    EXPECT_EQ(AddParticle(layer, "missing.plist", {}, false, false, 0), nullptr);
    // The burst alone; the missing file added nothing.
    EXPECT_EQ(layer->childCount(), 1u);
}

TEST_F(NodeHelpersTest, HueSliderIsBuiltWithoutWritingAHue) {
    gwtest::resetDirector({1536, 2048});
    engine::Layer* layer = engine::Layer::create();
    int reports = 0;
    engine::Slider* slider =
        createHueSlider(layer, engine::Vec2(150, 1020), [&reports](engine::Slider*) { ++reports; });
    ASSERT_NE(slider, nullptr);
    // Setting the range and the starting value must not reach the callback, or merely building the
    // slider would count as the player choosing a hue.
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(slider->parent(), layer);
    EXPECT_EQ(slider->localZOrder(), 90);
    EXPECT_EQ(slider->position(), engine::Vec2(150, 1020));
    EXPECT_EQ(slider->anchorPoint(), engine::Vec2(0.5f, 1.0f));
    EXPECT_EQ(slider->rotation(), 90);
    EXPECT_EQ(slider->scaleX(), 2);
    EXPECT_EQ(slider->scaleY(), 2);
    EXPECT_FLOAT_EQ(slider->value(), 0.2f);
    EXPECT_FLOAT_EQ(slider->minimumValue(), 0);
    EXPECT_FLOAT_EQ(slider->maximumValue(), 6.8f);
    // The allowed range is narrower than the track: the track runs from 0 to 6.8, but values are
    // held between 0.2 and 6.5, and the slider starts at the lower limit.
    EXPECT_FLOAT_EQ(slider->minimumAllowedValue(), 0.2f);
    EXPECT_FLOAT_EQ(slider->maximumAllowedValue(), 6.5f);
    // A change after building is reported, exactly once.
    slider->setValue(3);
    EXPECT_EQ(reports, 1);
}

TEST_F(NodeHelpersTest, LoadingScreenFollowsTheLanguage) {
    struct Case {
        int language;
        size_t children;
    };
    // Languages 13 and 54 get one child more than 7 does. In each case the child tagged 7778 is
    // present with a single running action, and removal must empty the layer whichever count was
    // added.
    for (Case c : {Case{13, 3}, Case{54, 3}, Case{7, 2}}) {
        LanguageID = c.language;
        engine::Layer* layer = engine::Layer::create();
        AddLoadingScreen(layer);
        EXPECT_EQ(layer->childCount(), c.children) << c.language;
        ASSERT_NE(layer->getChildByTag(7778), nullptr);
        EXPECT_EQ(layer->getChildByTag(7778)->position(), engine::Vec2(384, 200));
        EXPECT_EQ(layer->getChildByTag(7778)->runningActionCount(), 1u);
        RemoveLoadingScreen(layer);
        EXPECT_EQ(layer->childCount(), 0u);
    }
    // Put back because the language is a global that later tests would inherit.
    LanguageID = 13;
}

}  // namespace
