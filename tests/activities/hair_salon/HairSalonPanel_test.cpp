/*
 * Drives the tool panel with taps and checks which page, active item, shadows, arrows and sounds
 * result. The tests begin with startAndWait, which steps past the moment touch comes on, and then
 * tap the arrows, tools or bottles. Sounds are read right after a tap, before time moves on;
 * places and new presses wait 0.35 s, so that lifts and arrow pulses have ended. The rule behind
 * many of the checks is that exactly one item is active, shown by its flag, its running wobble and
 * its hidden shadow.
 */
#include <gtest/gtest.h>

#include "activities/hair_salon/HairSalonTables.h"
#include "engine/scene/SpriteBatch.h"
#include "tests/activities/hair_salon/HairSalonFixture.h"

namespace {

using engine::Vec2;
using hairsalon::tools;
using hairtest::HairSalonFixture;

class HairSalonPanelTest : public HairSalonFixture {
  protected:
    HairSalon* startAndWait() {
        start();
        stepSeconds(kTouchOn);
        return view();
    }
    // Counts running actions of whatever kind, so a lift or a pulse still under way also reads as
    // wobbling.
    bool wobbling(const engine::Node* node) const { return node->runningActionCount() > 0; }
    // Adds up the flags as 0 or 1. A check of the expected flag alone would miss an earlier item
    // left active beside it.
    int activeFlagCount() const {
        int n = 0;
        for (int f = 0; f < hairsalon::kFlagCount; ++f) {
            n += view()->isActive(f);
        }
        return n;
    }
};

TEST_F(HairSalonPanelTest, PageOneAfterTheBuild) {
    HairSalon* salon = startAndWait();
    EXPECT_EQ(salon->panelPage(), 1);
    // Tools and bottles share this index: there are as many bottles as tools, six on each of the
    // two bottle pages.
    for (int k = 0; k < hairsalon::kToolCount; ++k) {
        EXPECT_EQ(salon->tool(k)->isVisible(), k < 3) << k;
        EXPECT_EQ(salon->bottle(k)->isVisible(), false) << k;
    }
    EXPECT_TRUE(salon->isActive(hairsalon::ShampooFlag));
    EXPECT_EQ(activeFlagCount(), 1);
    EXPECT_TRUE(wobbling(salon->tool(0)));
    EXPECT_EQ(salon->tool(0)->anchorPoint(), Vec2(0.5f, 0.3f));
    // One unit above the home place (113, 206) in the tool table, whereas the shower, when tapped,
    // rises by 35.
    EXPECT_EQ(salon->tool(0)->position(), Vec2(113, 207));
    EXPECT_FALSE(salon->toolShadow(0)->isVisible());
    EXPECT_TRUE(salon->toolShadow(1)->isVisible());
    EXPECT_TRUE(salon->toolShadow(2)->isVisible());
    // The same place as in the tool table, negative y included, so a change there must be repeated
    // here.
    EXPECT_EQ(salon->toolShadow(2)->position(), Vec2(643, -185));
    EXPECT_TRUE(salon->rightArrow()->isVisible());
    EXPECT_FALSE(salon->leftArrow()->isVisible());
}

TEST_F(HairSalonPanelTest, FivePressesEachWayWalkTheSixPages) {
    HairSalon* salon = startAndWait();
    // The expected active item of one page. On tool pages activeBottle is -1, on bottle pages
    // shownTool is -1. Pages 5 and 6 share the colour flag, so the active bottle and its colour
    // tell them apart.
    struct Page {
        int number;
        int activeFlag;
        int shownTool;  // -1 on the bottle pages
        int activeBottle;
    };
    const Page pages[] = {
        {1, hairsalon::ShampooFlag, 0, -1}, {2, hairsalon::GrowStickFlag, 3, -1},
        {3, hairsalon::ScissorFlag, 6, -1}, {4, hairsalon::StraightenerFlag, 8, -1},
        {5, hairsalon::ColourFlag, -1, 0},  {6, hairsalon::ColourFlag, -1, 6}};
    // Takes the set of shown items from the page table and the active item from the row above.
    auto check = [&](const Page& p) {
        SCOPED_TRACE(testing::Message() << "page " << p.number);
        EXPECT_EQ(salon->panelPage(), p.number);
        EXPECT_TRUE(salon->isActive(p.activeFlag));
        EXPECT_EQ(activeFlagCount(), 1);
        EXPECT_EQ(salon->leftArrow()->isVisible(), p.number > 1);
        EXPECT_EQ(salon->rightArrow()->isVisible(), p.number < 6);
        const hairsalon::PageSpec& spec = hairsalon::page(p.number);
        for (int k = 0; k < hairsalon::kToolCount; ++k) {
            // The bottles test comes first, so on a bottle page no tool is expected, whatever its
            // tool list holds.
            const bool onPage = !spec.bottles && std::find(spec.tools.begin(), spec.tools.end(),
                                                           k) != spec.tools.end();
            EXPECT_EQ(salon->tool(k)->isVisible(), onPage) << "tool " << k;
            // The upper end is left out: with a first bottle of 6, bottles 6 to 11 are on the
            // page.
            const bool bottleOnPage =
                spec.bottles && k >= spec.firstBottle && k < spec.firstBottle + 6;
            EXPECT_EQ(salon->bottle(k)->isVisible(), bottleOnPage) << "bottle " << k;
            EXPECT_EQ(salon->bottleCap(k)->isVisible(), bottleOnPage) << "cap " << k;
        }
        if (p.shownTool >= 0) {
            EXPECT_TRUE(wobbling(salon->tool(p.shownTool)));
            EXPECT_FALSE(salon->toolShadow(p.shownTool)->isVisible());
        } else {
            EXPECT_TRUE(wobbling(salon->bottle(p.activeBottle)));
            EXPECT_TRUE(wobbling(salon->bottleCap(p.activeBottle)));
            EXPECT_FALSE(salon->bottleShadow(p.activeBottle)->isVisible());
            // The neighbour is idle, so its shadow must show. The index is 1 or 7 here and thus
            // stays on the same page.
            EXPECT_TRUE(salon->bottleShadow(p.activeBottle + 1)->isVisible());
            EXPECT_EQ(salon->currentColour(), hairsalon::bottleColours()[p.activeBottle]);
        }
    };
    // Starts at the second row because the salon opens on page 1; that row is checked on the way
    // back.
    for (int i = 1; i < 6; ++i) {
        clearAudio();
        pageRight();
        EXPECT_EQ(playedEffects(), std::vector<std::string>{"Other button.mp3"});
        stepSeconds(0.35);
        check(pages[i]);
    }
    // The last pulse has ended by now, so it is the arrow being hidden, not the pulse, that stops
    // this press.
    pageRight();
    EXPECT_EQ(salon->panelPage(), 6) << "the hidden right arrow pages no further";
    for (int i = 4; i >= 0; --i) {
        pageLeft();
        stepSeconds(0.35);
        check(pages[i]);
    }
    pageLeft();
    EXPECT_EQ(salon->panelPage(), 1);
}

// No time passes between the first two presses, so the second falls into the first one's pulse and
// the page stops at 2. After 0.32 s the pulse is over and a press counts again, which is why other
// tests wait 0.35 s between presses.
TEST_F(HairSalonPanelTest, APressDuringTheArrowsPulseIsIgnored) {
    HairSalon* salon = startAndWait();
    pageRight();
    pageRight();
    EXPECT_EQ(salon->panelPage(), 2);
    stepSeconds(0.32);
    pageRight();
    EXPECT_EQ(salon->panelPage(), 3);
}

TEST_F(HairSalonPanelTest, BottlesGiveTheirColourAndPageSixTakesBottleSixWithoutATap) {
    HairSalon* salon = startAndWait();
    for (int i = 0; i < 4; ++i) {
        pageRight();
        stepSeconds(0.35);
    }
    ASSERT_EQ(salon->panelPage(), 5);
    clearAudio();
    // The place of bottle 3 on page 5. Bottle 0, active since the page was turned, must give up
    // its wobble and get its shadow back.
    tapLayer({438, 200});
    EXPECT_EQ(salon->currentColour(), (engine::Rgb{76, 231, 41}));
    EXPECT_TRUE(salon->isActive(hairsalon::ColourFlag));
    EXPECT_EQ(playedEffects(), std::vector<std::string>{"Tap Button.mp3"});
    EXPECT_TRUE(wobbling(salon->bottle(3)));
    EXPECT_TRUE(wobbling(salon->bottleCap(3)));
    EXPECT_FALSE(wobbling(salon->bottle(0)));
    EXPECT_EQ(salon->bottle(3)->anchorPoint(), Vec2(0.5f, 0.3f));
    EXPECT_EQ(salon->bottle(3)->position(), Vec2(438, 200)) << "a tapped bottle is not lifted";
    EXPECT_FALSE(salon->bottleShadow(3)->isVisible());
    EXPECT_TRUE(salon->bottleShadow(0)->isVisible());

    stepSeconds(0.35);
    clearAudio();
    pageRight();
    // Read before time is stepped on: the colour changes with the press on the arrow itself. Only
    // the arrow's sound plays, without the one for a tapped item.
    EXPECT_EQ(salon->currentColour(), (engine::Rgb{251, 81, 0}));
    EXPECT_EQ(playedEffects(), std::vector<std::string>{"Other button.mp3"});
    stepSeconds(0.35);
    EXPECT_EQ(salon->bottle(6)->position(), Vec2(93, 201));
    EXPECT_EQ(salon->bottleCap(6)->position(), Vec2(93, 201));
}

TEST_F(HairSalonPanelTest, SelectingATool) {
    HairSalon* salon = startAndWait();
    clearAudio();
    tapLayer(tools()[1].home.value());  // the towel
    EXPECT_TRUE(salon->isActive(hairsalon::TowelFlag));
    EXPECT_EQ(activeFlagCount(), 1);
    EXPECT_EQ(playedEffects(), std::vector<std::string>{"Tap Button.mp3"});
    EXPECT_TRUE(audio().calls().front().call == "stopAllEffects") << "a line playing is cut off";
    EXPECT_TRUE(wobbling(salon->tool(1)));
    EXPECT_FALSE(wobbling(salon->tool(0)));
    // The wobble can be stopped at whatever angle it has reached, so the tool given up must be
    // turned back to 0, and its anchor must return to the middle.
    EXPECT_EQ(salon->tool(0)->rotation(), 0);
    EXPECT_EQ(salon->tool(1)->anchorPoint(), Vec2(0.5f, 0.3f));
    EXPECT_EQ(salon->tool(0)->anchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_FALSE(salon->toolShadow(1)->isVisible());
    EXPECT_TRUE(salon->toolShadow(0)->isVisible());
    stepSeconds(0.35);
    EXPECT_EQ(salon->tool(1)->position(), Vec2(360, 161));

    // The active tool again, and a tool of another page hidden under the finger.
    clearAudio();
    // Tapped where it stands now, since the active tool has moved from its home place. Picking it
    // again must neither play a sound nor change the flag.
    tapLayer(salon->tool(1)->position());
    EXPECT_TRUE(salon->isActive(hairsalon::TowelFlag));
    EXPECT_TRUE(playedEffects().empty());
    tapLayer(tools()[3].home.value());  // the grow stick's place: the shampoo's box covers it
    EXPECT_FALSE(salon->isActive(hairsalon::GrowStickFlag));
    EXPECT_TRUE(salon->isActive(hairsalon::ShampooFlag));
}

// The home place is (683, 175), so the lift ends at 175 + 35 = 210; the tap at y 150 hits the
// picture below its home point. Other tools change to the anchor (0.5, 0.3) when active, but the
// shower stays at (0.7, 0.85).
TEST_F(HairSalonPanelTest, TheShowerRisesByThirtyFiveAndKeepsItsAnchor) {
    HairSalon* salon = startAndWait();
    tapLayer({683, 150});
    ASSERT_TRUE(salon->isActive(hairsalon::ShowerFlag));
    stepSeconds(0.35);
    EXPECT_EQ(salon->tool(2)->position(), Vec2(683, 210));
    EXPECT_EQ(salon->tool(2)->anchorPoint(), Vec2(0.7f, 0.85f));
}

TEST_F(HairSalonPanelTest, ShadowsShowUnderIdleShownTools) {
    HairSalon* salon = startAndWait();
    pageRight();
    stepSeconds(0.35);
    tapLayer(tools()[5].home.value());
    ASSERT_TRUE(salon->isActive(hairsalon::DryerFlag));
    for (int k = 0; k < hairsalon::kToolCount; ++k) {
        // The page shows tools 3, 4 and 5. Tool 5 is active and has no shadow, and shadows of
        // tools on other pages must stay hidden too.
        EXPECT_EQ(salon->toolShadow(k)->isVisible(), k == 3 || k == 4) << k;
    }
}

TEST_F(HairSalonPanelTest, APageChangeKeepsEveryStrand) {
    HairSalon* salon = startAndWait();
    // Rotation and length of the strands in list order. They are compared exactly and by position,
    // so a page change may neither alter a strand nor reorder the list.
    std::vector<std::pair<float, float>> before;
    for (const HairSalon::Strand& s : salon->strands()) {
        before.emplace_back(s.sprite->rotation(), s.sprite->scaleY());
    }
    pageRight();
    stepSeconds(0.35);
    pageLeft();
    stepSeconds(0.35);
    size_t i = 0;
    for (const HairSalon::Strand& s : salon->strands()) {
        EXPECT_EQ(std::make_pair(s.sprite->rotation(), s.sprite->scaleY()), before[i++]);
        EXPECT_TRUE(s.sprite->isVisible());
    }
}

TEST_F(HairSalonPanelTest, TheHintStartsAgainAfterASelection) {
    HairSalon* salon = startAndWait();
    // Steps 6.0 - 4.15 + 2.0 = 3.85 s, which puts the clock at 8.0 s, two seconds after the hint
    // first starts.
    stepSeconds(6.0 - kTouchOn + 2.0);  // past the 6 s hint
    tapLayer(tools()[1].home.value());
    // The selection hides the hand and stops its actions but leaves the hint switched on, so it
    // comes back by itself within the 4.2 s stepped below.
    EXPECT_TRUE(salon->isHintOn());
    EXPECT_FALSE(salon->hintHand()->isVisible());
    EXPECT_EQ(salon->hintHand()->runningActionCount(), 0u);
    stepSeconds(4.2);
    EXPECT_GT(salon->hintHand()->runningActionCount(), 0u);
}

}  // namespace
