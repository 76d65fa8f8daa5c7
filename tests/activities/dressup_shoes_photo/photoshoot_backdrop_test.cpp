/*
 * Checks the photo shoot's backdrop chooser: what an icon tap does to the backdrop, the girl's
 * height, the rocking icon and the voice line, and how the toggle hides and shows the icons. Tests
 * start from buildQuiet and tap through chooseIcon, or through plain tapOn where the timing itself
 * is under test. Icons are numbered from 1 but backdropIndex counts from 0, so icon 2 gives index
 * 1, and -1 means the plain backdrop.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tests/activities/dressup_shoes_photo/PhotoshootFixture.h"

namespace {

using photoshoottest::PhotoshootFixture;

class PhotoshootBackdropTest : public PhotoshootFixture {
  protected:
    // Built, past the opening line, the record emptied.
    void buildQuiet() {
        build();
        stepSeconds(1.1);
        clearAudio();
    }
    // Chooses icon i and waits out its 0.5 s lock.
    void chooseIcon(int i) {
        tapOn(view_->icon(i));
        stepSeconds(0.55);
    }
    // Counts plays since the record was last cleared, repeats included.
    static int appreciationLines() {
        static const std::set<std::string> lines = {"aw awesome .mp3", "great .mp3", "superb .mp3",
                                                    "wow beautiful .mp3"};
        std::vector<std::string> played = playedEffects();
        return static_cast<int>(std::count_if(played.begin(), played.end(),
                                              [](const std::string& f) { return lines.count(f); }));
    }
};

TEST_F(PhotoshootBackdropTest, ChoosingTheSameIconAgainGoesBackToThePlainBackdrop) {
    buildQuiet();
    chooseIcon(2);
    EXPECT_EQ(picture(view_->backdrop()), "PV_Bg_2.png");
    EXPECT_EQ(view_->backdropIndex(), 1);
    EXPECT_TRUE(played("particleSound.mp3"));
    EXPECT_EQ(appreciationLines(), 1);
    EXPECT_GT(view_->icon(2)->runningActionCount(), 0u);
    clearAudio();
    chooseIcon(2);
    EXPECT_EQ(picture(view_->backdrop()), "DV_Bg.png");
    EXPECT_EQ(view_->backdropIndex(), -1);
    // The exact list shows that going back plays the button sound alone, with no particle sound
    // and no appreciation line.
    EXPECT_TRUE(playedEffects() == std::vector<std::string>{"Other button.mp3"});
    EXPECT_EQ(view_->icon(2)->runningActionCount(), 0u);
    EXPECT_FLOAT_EQ(view_->icon(2)->rotation(), 0);
    // The girl keeps backdrop 2's height.
    EXPECT_FLOAT_EQ(view_->figure()->positionY(), 80);
}

TEST_F(PhotoshootBackdropTest, EachBackdropHasItsHeightAndOnlyTheChosenIconRocks) {
    buildQuiet();
    const float heights[] = {50, 80, 130, 80};
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        chooseIcon(i);
        EXPECT_EQ(picture(view_->backdrop()), "PV_Bg_" + std::to_string(i) + ".png");
        EXPECT_FLOAT_EQ(view_->figure()->positionY(), heights[i - 1]);
        for (int j = 1; j <= 4; ++j) {
            EXPECT_EQ(view_->icon(j)->runningActionCount() > 0, i == j) << "icon " << j;
        }
    }
    // The rock swings to -4 degrees in a second, then to +4 in the next.
    stepSeconds(0.45);
    // chooseIcon already waited 0.55 s, so the extra 0.45 s puts the rock at 1.0 s, its first
    // extreme. The tolerance of 0.6 degrees allows for the length of a frame.
    EXPECT_NEAR(view_->icon(4)->rotation(), -4, 0.6);
    stepSeconds(1.0);
    EXPECT_NEAR(view_->icon(4)->rotation(), 4, 0.6);
}

TEST_F(PhotoshootBackdropTest, AtMostOneAppreciationLineInSixSeconds) {
    buildQuiet();
    chooseIcon(1);
    chooseIcon(3);
    chooseIcon(4);
    EXPECT_EQ(appreciationLines(), 1);
    // Three choices took 3 * 0.55 = 1.65 s, so this step ends about 6.1 s after the first one,
    // just past the lock.
    stepSeconds(6.0 - 1.65 + 0.1);
    chooseIcon(2);
    EXPECT_EQ(appreciationLines(), 2);
    // The earlier line is stopped before the next one plays.
    const auto& calls = engine::AudioEngine::instance().calls();
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const engine::AudioCall& c) {
        return c.call == "stopEffect" && !c.file.empty();
    }));
}

TEST_F(PhotoshootBackdropTest, HiddenIconsTakeNoTapUntilTheyAreWhole) {
    buildQuiet();
    tapOn(view_->toggle());
    EXPECT_EQ(view_->toggle()->tag(), 2);
    EXPECT_EQ(picture(view_->toggle()), "photoshoot_offbtn.png");
    EXPECT_FALSE(view_->touchListener()->isEnabled());
    EXPECT_EQ(view_->icon(1)->opacity(), 0);
    stepSeconds(1.0);
    EXPECT_TRUE(view_->touchListener()->isEnabled());
    // Icon 4 fades for 1.5 s; 1.0 s in it is still on its way.
    EXPECT_GT(view_->icon(4)->opacity(), 0);
    // The touch listener is on again, so this tap is refused because the icon is only partly
    // visible; a hit would change backdropIndex, checked below. The next 0.6 s brings the fade to
    // 1.6 s, past its end.
    tapOn(view_->icon(4));
    stepSeconds(0.6);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(view_->icon(i)->opacity(), 0) << i;
    }
    tapOn(view_->icon(2));
    EXPECT_EQ(picture(view_->backdrop()), "DV_Bg.png");
    EXPECT_EQ(view_->backdropIndex(), -1);

    tapOn(view_->toggle());
    EXPECT_EQ(view_->toggle()->tag(), 1);
    EXPECT_EQ(picture(view_->toggle()), "photoshoot_onbtn.png");
    stepSeconds(1.05);
    // Icon 2 is whole after 0.5 s and takes the tap; icon 4 is not yet.
    tapOn(view_->icon(4));
    // By 1.05 s the listener is working again, as the accepted tap on icon 2 shows, so it is icon
    // 4's unfinished fade that blocks it.
    EXPECT_EQ(view_->backdropIndex(), -1);
    tapOn(view_->icon(2));
    EXPECT_EQ(view_->backdropIndex(), 1);
}

}  // namespace
