/*
 * Checks the settings panel on a host layer: its placement and fan-out for five position codes,
 * stepping between activities, the music and sound switches, stop and share. SetUp builds scene,
 * host and panel in that order, and a test calls setSettingPanel() before it uses the items. Tests
 * either tap the toggle or hand an item straight to ActionOnSettingPanel(). The host counts its
 * updates, so a count that stands still shows that the panel has frozen it.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "activities/dressup_shoes_photo/Dressup_View.h"
#include "activities/hair_salon/HairSalon.h"
#include "activities/spa_makeup/MakeUpView.h"
#include "activities/spa_makeup/SpaView.h"
#include "app/SettingPanel.h"
#include "common/ActivityList.h"
#include "common/GameGlobals.h"
#include "common/SceneFactory.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "engine/render/Texture.h"
#include "engine/scene/Layer.h"
#include "engine/scene/PictureItem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/Observations.h"
#include "support/SceneProbe.h"
#include "support/ShellFixture.h"
#include "toolkit/TransitionRoundFade.h"

namespace {

using engine::Vec2;
using Tag = SettingPanel::Tag;

// A host layer that counts its per-frame updates.
class Host : public engine::Layer {
  public:
    bool init() override {
        if (!Layer::init()) {
            return false;
        }
        scheduleUpdate();
        return true;
    }
    void update(float /*dt*/) override { ++updates; }
    int updates = 0;
};

class SettingPanelTest : public shelltest::ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        scene_ = runNewScene();
        host_ = createLayer<Host>();
        scene_->addChild(host_);
        panel_ = createLayer<SettingPanel>();
        host_->addChild(panel_, 50);
    }
    void TearDown() override {
        // 0 lies outside the four activities, so no later test starts on a step left over here.
        whichLevel = 0;
        music = 1;
        effects = 1;
        engine::Director::instance().eventDispatcher().setEnabled(true);
        ShellFixture::TearDown();
    }
    Vec2 at(int tag) const { return panel_->item(tag)->position(); }
    std::string picture(int tag) const {
        return testsupport::pictureName(panel_->item(tag)->normalImage());
    }
    // True only when all four fan items are enabled, so false needs just one disabled item. The
    // loop relies on their tags being consecutive.
    bool fanEnabled() const {
        for (int tag = Tag::kStop; tag <= Tag::kShare; ++tag) {
            if (!panel_->item(tag)->isEnabled()) {
                return false;
            }
        }
        return true;
    }

    // The scene tree keeps these three; the pointers go stale when the scene is replaced or the
    // panel removed, so a test that does that must assign them before using them again.
    engine::Scene* scene_ = nullptr;
    Host* host_ = nullptr;
    SettingPanel* panel_ = nullptr;
};

struct Placement {
    int code;
    Vec2 toggle;
    Vec2 previous;
    Vec2 next;
    Vec2 firstFan;  // where item 1001 lands
    Vec2 fanStep;   // and each further item from there
    // Seconds from the opening tap until the fan items accept taps.
    double enableAfter;
};

// Items are 80 x 60 at scale 1 in the 768 x 1024 window.
TEST_F(SettingPanelTest, PlacementAndFanOutPerPositionCode) {
    // Codes 0 and 2 open downwards from the left and right corner, 1 and 4 to the right, 3 to the
    // left. The sideways ones enable the fan after 2 s, the others after 1 s.
    const Placement table[] = {
        {0, {50, 969}, {140, 969}, {718, 969}, {50, 899}, {0, -70}, 1.0},
        {1, {50, 969}, {50, 899}, {718, 969}, {140, 969}, {90, 0}, 2.0},
        {2, {718, 969}, {50, 969}, {628, 969}, {718, 899}, {0, -70}, 1.0},
        {3, {718, 969}, {50, 969}, {718, 899}, {628, 969}, {-90, 0}, 2.0},
        {4, {50, 969}, {130, 969}, {718, 969}, {135, 969}, {85, 0}, 2.0},
    };
    for (const Placement& p : table) {
        SCOPED_TRACE(p.code);
        // Each code gets a panel of its own; the old one leaves the host first, so that only the
        // new toggle is there to tap.
        panel_->removeFromParent();
        panel_ = createLayer<SettingPanel>();
        host_->addChild(panel_, 50);
        panel_->setSettingPanel(true, true, p.code);
        // Before the first opening the fan items lie stacked on the toggle and are disabled.
        for (int tag = Tag::kToggle; tag <= Tag::kShare; ++tag) {
            EXPECT_EQ(at(tag), p.toggle);
        }
        EXPECT_EQ(at(Tag::kPrevious), p.previous);
        EXPECT_EQ(at(Tag::kNext), p.next);
        EXPECT_FALSE(fanEnabled());

        tap(p.toggle);
        const uint64_t opened = frames();
        EXPECT_TRUE(panel_->isOpen());
        EXPECT_TRUE(engine::AudioEngine::instance().played("Other button.mp3"));
        stepUntil(opened, p.enableAfter - 0.05);
        EXPECT_FALSE(fanEnabled());
        stepUntil(opened, p.enableAfter + 0.05);
        EXPECT_TRUE(fanEnabled());
        for (int k = 1; k <= 4; ++k) {
            // For code 3 the fourth item lands at x = 628 - 3 * 90 = 358, on the toggle's height.
            const Vec2 target = p.firstFan + p.fanStep * static_cast<float>(k - 1);
            EXPECT_NEAR(at(Tag::kToggle + k).x, target.x, 1e-3) << k;
            EXPECT_NEAR(at(Tag::kToggle + k).y, target.y, 1e-3) << k;
        }
        if (p.code == 4) {  // the previous button joins the row as its fifth member
            // The fan takes 135, 220, 305 and 390, so the fifth place is 50 + 425 = 475.
            EXPECT_NEAR(at(Tag::kPrevious).x, 50 + 5 * 85, 1e-3);
        }
        tap(p.toggle);
        stepSeconds(1.1);
        EXPECT_FALSE(panel_->isOpen());
        EXPECT_NEAR(at(Tag::kShare).x, p.toggle.x, 1e-3);
        EXPECT_NEAR(at(Tag::kShare).y, p.toggle.y, 1e-3);
        EXPECT_FALSE(fanEnabled());
    }
}

struct Step {
    const char* name;
    int level;
    int tag;
    int levelAfter;
    // Whether the panel refuses further steps afterwards; it does so in each row, even where
    // nothing opens.
    bool guarded;
    const char* opens;  // the activity opened, or null
};

TEST_F(SettingPanelTest, PreviousAndNextStepThroughTheFourActivities) {
    const Step table[] = {
        {"previous from the spa stays", 1, Tag::kPrevious, 1, true, nullptr},
        {"next from dress-up stays", 4, Tag::kNext, 4, true, nullptr},
        {"next from the hair salon to makeup", 2, Tag::kNext, 3, true, "makeup"},
        {"next from makeup to dress-up", 3, Tag::kNext, 4, true, "dress-up"},
        {"previous from dress-up to makeup", 4, Tag::kPrevious, 3, true, "makeup"},
        {"previous from a number outside the four", 0, Tag::kPrevious, 0, true, nullptr},
        {"previous from the hair salon to the spa", 2, Tag::kPrevious, 1, true, "spa"},
        {"next from the spa to the hair salon", 1, Tag::kNext, 2, true, "hair salon"},
    };
    for (const Step& s : table) {
        SCOPED_TRACE(s.name);
        // A step leaves its panel guarded for good, so each row starts with a new scene, host and
        // panel.
        engine::Director::instance().replaceScene(engine::Scene::create());
        stepFrames(1);
        scene_ = engine::Director::instance().runningScene();
        host_ = createLayer<Host>();
        scene_->addChild(host_);
        panel_ = createLayer<SettingPanel>();
        host_->addChild(panel_);
        panel_->setSettingPanel(true, true, 0);
        host_->setKeypadEnabled(true);
        engine::Log::clear();
        whichLevel = s.level;

        panel_->ActionOnSettingPanel(panel_->item(s.tag));
        EXPECT_EQ(whichLevel, s.levelAfter);
        EXPECT_EQ(panel_->isStepGuarded(), s.guarded);
        stepFrames(2);
        auto* fade = dynamic_cast<TransitionRoundFade*>(shelltest::runningTransition());
        // Where the step leads nowhere, the host must go on updating.
        if (!s.opens) {
            EXPECT_EQ(fade, nullptr);
            EXPECT_GT(host_->updates, 0);
            continue;
        }
        ASSERT_NE(fade, nullptr);
        EXPECT_FLOAT_EQ(fade->duration(), 1.5f);
        const std::string opens = s.opens;
        engine::Scene* incoming = fade->incomingScene();
        // Each line compares presence with expectation, so the wrong activity fails as well as a
        // missing one.
        EXPECT_EQ(shelltest::layerOf<SpaView>(incoming) != nullptr, opens == "spa");
        EXPECT_EQ(shelltest::layerOf<HairSalon>(incoming) != nullptr, opens == "hair salon");
        EXPECT_EQ(shelltest::layerOf<MakeUpView>(incoming) != nullptr, opens == "makeup");
        EXPECT_EQ(shelltest::layerOf<Dressup_View>(incoming) != nullptr, opens == "dress-up");
        // Stepping forwards to one of the first three, or backwards to one of the last three,
        // disables the host's keypad.
        const bool forwards = s.tag == Tag::kNext;
        // Next to level 2 or 3 switches the keypad off and next to 4 leaves it on; previous to 3
        // switches it off and previous to 1 leaves it on.
        EXPECT_EQ(host_->isKeypadEnabled(), forwards ? s.levelAfter == 4 : s.levelAfter == 1);
        const int frozenAt = host_->updates;
        stepFrames(3);
        EXPECT_EQ(host_->updates, frozenAt);
        // Longer than the 1.5 s fade, so no transition is running when the next row replaces the
        // scene.
        stepSeconds(1.6);
    }
}

TEST_F(SettingPanelTest, AfterOneStepBothGuardsHoldForGood) {
    panel_->setSettingPanel(true, true, 0);
    whichLevel = 1;
    // Previous from the spa opens nothing, yet it uses up the panel's single step, so next from 3
    // is then refused as well.
    panel_->ActionOnSettingPanel(panel_->item(Tag::kPrevious));
    whichLevel = 3;
    panel_->ActionOnSettingPanel(panel_->item(Tag::kNext));
    EXPECT_EQ(whichLevel, 3);
    stepFrames(2);
    EXPECT_EQ(shelltest::runningTransition(), nullptr);
}

TEST_F(SettingPanelTest, AStepToAnActivityNotBuiltYetOnlySaysSo) {
    // Without a factory the spa counts as not built.
    ActivityList::registerFactory(Activity::Spa, nullptr);
    panel_->setSettingPanel(true, true, 0);
    whichLevel = 2;
    panel_->ActionOnSettingPanel(panel_->item(Tag::kPrevious));
    EXPECT_TRUE(engine::Log::contains("SettingPanel: the spa activity is not built yet"));
    EXPECT_TRUE(engine::AudioEngine::instance().played("Other button.mp3"));
    stepFrames(2);
    EXPECT_GT(host_->updates, 1);  // not frozen
    // The failed step sets no guard, so the same panel can still step from makeup to dress-up.
    whichLevel = 3;
    panel_->ActionOnSettingPanel(panel_->item(Tag::kNext));
    stepFrames(2);
    EXPECT_NE(shelltest::runningTransition(), nullptr);
}

TEST_F(SettingPanelTest, MusicAndSoundSwitches) {
    music = 0;
    // With its first flag false the panel has no previous button, and item() returns null for it.
    panel_->setSettingPanel(false, false, 0);
    EXPECT_EQ(panel_->item(Tag::kPrevious), nullptr);
    EXPECT_EQ(picture(Tag::kMusic), "Setting_3_2.png");
    EXPECT_EQ(picture(Tag::kSound), "Setting_4_1.png");
    engine::AudioEngine& audio = engine::AudioEngine::instance();
    audio.setBackgroundMusicVolume(0);
    panel_->ActionOnSettingPanel(panel_->item(Tag::kMusic));
    EXPECT_EQ(music, 1);
    EXPECT_EQ(audio.backgroundMusicVolume(), 1);
    EXPECT_EQ(picture(Tag::kMusic), "Setting_3_1.png");
    panel_->ActionOnSettingPanel(panel_->item(Tag::kMusic));
    EXPECT_EQ(music, 0);
    EXPECT_EQ(audio.backgroundMusicVolume(), 0);

    panel_->ActionOnSettingPanel(panel_->item(Tag::kSound));
    EXPECT_EQ(effects, 0);
    EXPECT_EQ(audio.effectsVolume(), 0);
    EXPECT_EQ(picture(Tag::kSound), "Setting_4_2.png");
    panel_->ActionOnSettingPanel(panel_->item(Tag::kSound));
    EXPECT_EQ(effects, 1);
    EXPECT_EQ(audio.effectsVolume(), 1);
    EXPECT_EQ(picture(Tag::kSound), "Setting_4_1.png");
}

TEST_F(SettingPanelTest, StopFreezesTheHostAndDisablesTheFan) {
    panel_->setSettingPanel(false, false, 0);
    // Enables the fan without opening it, so that the stop item has something to disable.
    panel_->EnabledPanel();
    engine::AudioEngine::instance().playEffect("laugh.mp3", true);
    panel_->ActionOnSettingPanel(panel_->item(Tag::kStop));
    EXPECT_FALSE(fanEnabled());
    const int frozenAt = host_->updates;
    stepFrames(3);
    EXPECT_EQ(host_->updates, frozenAt);
    EXPECT_EQ(engine::AudioEngine::instance().calls().back().file, "Other button.mp3");
}

// The PNG colour type (byte 25): 2 for RGB, 6 for RGBA.
int pngColourType(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // 26 bytes reach just to the wanted one: an 8-byte signature, 8 bytes of chunk length and
    // type, width, height and bit depth come before it. A missing or shorter file gives -1.
    std::vector<char> head(26);
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    return in ? head[25] : -1;
}

// The share operation's own capture (RGB) is the file handed over; a second tap within 2.0 s
// is ignored.
TEST_F(SettingPanelTest, ShareHandsOverTheShareOperationsPictureOnceEveryTwoSeconds) {
    panel_->setSettingPanel(false, false, 0);
    panel_->ActionOnSettingPanel(panel_->item(Tag::kShare));
    EXPECT_EQ(platformCallCount("SaveImageAndroidJNI"), 1u);
    const std::string path = writable().path() + "Image_Save.png";
    EXPECT_EQ(pngColourType(path), 2);
    EXPECT_FALSE(engine::Log::contains("SettingPanel:"));  // its own capture was saved too
    stepFrames(2);
    // Still RGB two frames later, so the panel's own capture does not overwrite the file that was
    // handed over.
    EXPECT_EQ(pngColourType(path), 2);
    EXPECT_TRUE(panel_->isVisible());
    EXPECT_EQ(host_->scaleY(), 1);

    panel_->ActionOnSettingPanel(panel_->item(Tag::kShare));
    stepSeconds(1.9);
    // About 1.93 s after the first share this one is refused too. After 0.2 s more the guard is
    // off, so refused taps do not extend it.
    panel_->ActionOnSettingPanel(panel_->item(Tag::kShare));
    EXPECT_EQ(platformCallCount("SaveImageAndroidJNI"), 1u);
    stepSeconds(0.2);
    EXPECT_FALSE(panel_->isShareGuarded());
    panel_->ActionOnSettingPanel(panel_->item(Tag::kShare));
    EXPECT_EQ(platformCallCount("SaveImageAndroidJNI"), 2u);
}

TEST_F(SettingPanelTest, OpenWithoutATapPulsesTheNextButton) {
    panel_->setSettingPanel(false, true, 2);
    panel_->OpenSettingPanel();
    EXPECT_TRUE(panel_->isOpen());
    stepFrames(19);  // 0.3 s from the next tick
    // The negative x scale mirrors the button's picture; the pulse changes its size and keeps the
    // sign.
    EXPECT_NEAR(panel_->item(Tag::kNext)->scaleX(), -0.9f, 0.02);
    stepSeconds(1.0);
    EXPECT_TRUE(fanEnabled());

    panel_->removeFromParent();
    panel_ = createLayer<SettingPanel>();
    host_->addChild(panel_);
    panel_->setSettingPanel(false, true, 4);
    panel_->OpenSettingPanel();  // codes 0 to 3 only
    EXPECT_FALSE(panel_->isOpen());
}

// In dress-up the done button makes way while the panel opens to the left, and the share
// capture leaves the activity's controls as they were.
TEST_F(SettingPanelTest, InDressUpTheDoneButtonMovesAsideAndControlsComeBackAfterTheCapture) {
    engine::Director::instance().replaceScene(Dressup_View::scene());
    stepFrames(1);
    auto* dressup = shelltest::layerOf<Dressup_View>(engine::Director::instance().runningScene());
    ASSERT_NE(dressup, nullptr);
    ASSERT_NE(dressup->doneButton(), nullptr);
    SettingPanel* panel = createLayer<SettingPanel>();
    dressup->addChild(panel, 50);
    // Tells the panel that dress-up is the current activity, number 4.
    whichLevel = 4;
    // Code 3 fans out to the left across x 628 to 358, where the done button stands at 620; it
    // moves to 265 while the panel is open.
    panel->setSettingPanel(false, false, 3);
    panel->OpenSettingPanel();
    stepSeconds(1.1);
    const float y = 965 + static_cast<float>(I5_Height);
    EXPECT_NEAR(dressup->doneButton()->positionX(), 265, 1e-3);
    EXPECT_NEAR(dressup->doneButton()->positionY(), y, 1e-3);
    panel->ActionOnSettingPanel(panel->item(Tag::kToggle));
    stepSeconds(1.1);
    EXPECT_NEAR(dressup->doneButton()->positionX(), 620, 1e-3);

    // Remembered because the share button may be hidden already; the capture must bring back that
    // state, not show everything.
    const bool shareShown = dressup->shareButton()->isVisible();
    panel->ActionOnSettingPanel(panel->item(Tag::kShare));
    EXPECT_TRUE(dressup->doneButton()->isVisible());
    EXPECT_EQ(dressup->shareButton()->isVisible(), shareShown);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(platformCallCount("SaveImageAndroidJNI"), 1u);
}

}  // namespace
