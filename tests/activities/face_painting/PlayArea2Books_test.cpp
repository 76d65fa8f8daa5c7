/*
 * Exercises the design books of phase 2: opening a book, picking a design, closing by button or
 * Back, and the spoken prompts and compliments. A pick places the outline sprite and hands a
 * stencil to the global freeHand canvas, which then takes paint only inside the design. The
 * pop-up's open flag drops at once, but its layer needs time to leave and several locks run out at
 * different moments, so many checks depend on how long the test has stepped.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "activities/face_painting/FacePaintingTables.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "tests/activities/face_painting/FacePaintingFixture.h"

namespace {

using engine::Vec2;
using facetest::FacePaintingTest;

class PlayArea2BooksTest : public FacePaintingTest {
  protected:
    // Tags are 200 + 10 * book + n, so design 3 of book 2 has tag 233. The cast is unchecked and
    // needs a book and design that exist.
    engine::MenuItem* design(int book, int n) {
        return static_cast<engine::MenuItem*>(
            view()->bookMenu(book)->getChildByTag(200 + 10 * book + n));
    }
    // Panel tags 511 to 513 open books 1 to 3. The panel has to show them already, so goToPhase(2)
    // comes first.
    void openBook(int book) {
        press(510 + book);
        stepSeconds(0.1);
    }
};

TEST_F(PlayArea2BooksTest, APickPlacesOutlineAndStencilAndWipesTheStrokes) {
    struct Row {
        int book;
        int n;
        Vec2 outline;
        Vec2 mask;
    };
    // Designs 1 and 6 of a book share their points, so the placement follows the book and not the
    // design.
    const std::vector<Row> rows = {{1, 1, {356, 710}, {345, 665}},
                                   {1, 6, {356, 710}, {345, 665}},
                                   {2, 3, {337, 710}, {327, 665}},
                                   {3, 1, {334, 710}, {324, 665}},
                                   {3, 6, {334, 710}, {324, 665}}};
    startReady();
    goToPhase(2);
    for (const Row& row : rows) {
        openBook(row.book);
        EXPECT_TRUE(view()->isPopupOpen());
        // Pending goes up together with open but is a flag of its own: after Back, open is checked
        // as gone at once and pending only 0.3 s later.
        EXPECT_TRUE(view()->isPopupPending());
        EXPECT_FALSE(view()->prevNextMenuNode()->isVisible());
        EXPECT_EQ(view()->bookPopupLayer()->position(), Vec2(100, 100));
        EXPECT_EQ(Selected_Brush, 5);
        tapOn(design(row.book, row.n));
        EXPECT_EQ(view()->bookNumber(), row.book);
        EXPECT_EQ(view()->designNumber(), row.n);
        EXPECT_FALSE(view()->isPopupOpen());
        EXPECT_FALSE(view()->isPopupPending());
        EXPECT_TRUE(view()->designOutlineSprite()->isVisible());
        EXPECT_EQ(view()->designOutlineSprite()->position(), row.outline);
        EXPECT_EQ(picture(view()->designOutlineSprite()),
                  facepaint::numbered("Ph2_Book_%d_FaceMask_%d.png", row.book, row.n));
        EXPECT_EQ(picture(view()->maskSpriteNode()),
                  facepaint::numbered("Ph2_Book_%d_FaceMask_Used_%d.png", row.book, row.n));
        // The offset is the stencil's place measured from the centre (384, 512): book 1 with (345,
        // 665) gives -39 and 153.
        EXPECT_EQ(freeHand->stencilOffsetX(), static_cast<int>(row.mask.x) - 384);
        EXPECT_EQ(freeHand->stencilOffsetY(), static_cast<int>(row.mask.y) - 512);
        EXPECT_TRUE(freeHand->stencilEnabled());
        EXPECT_TRUE(freeHand->drawingEnabled());
        stepSeconds(1.5);
        EXPECT_TRUE(view()->prevNextMenuNode()->isVisible());
        EXPECT_EQ(view()->ph2BrushPanelSprite()->positionX(), 0);
        // The closed pop-up is parked far outside the window; while open it stands at (100, 100).
        EXPECT_EQ(view()->bookPopupLayer()->position(), Vec2(100000, 100000));
        // With the 1.5 s above this makes 2.6 s, the same wait goToPhase() uses to sit out the
        // locks before the next press.
        stepSeconds(1.1);
    }
}

TEST_F(PlayArea2BooksTest, TheDesignStencilLetsPaintOnlyInsideItsDisc) {
    startReady();
    goToPhase(2);
    openBook(1);
    tapOn(design(1, 1));
    stepSeconds(1.0);
    // Design 1's stencil holds a clear disc 120 across; its centre lands at (355, 710).
    const Vec2 centre(355, 710);
    // Runs 150 to the right from the centre of a disc with radius 60, so most of the stroke lies
    // outside and would leave paint there without the stencil.
    strokeScene(centre, centre + Vec2(150, 0), 20);
    int inside = 0;
    int outside = 0;
    for (int x = 150; x < 600; ++x) {
        for (int y = 550; y < 850; ++y) {
            if (freeHand->canvasArray().at(x, y).a == 0) {
                continue;
            }
            // Turns a canvas pixel into layer units by adding 10 and 45: pixel (345, 665) is the
            // disc's centre (355, 710), at distance 0. The limit of 61 below is the radius plus
            // one unit for the edge.
            const float dx = static_cast<float>(x) + 10 - centre.x;
            const float dy = static_cast<float>(y) + 45 - centre.y;
            (std::sqrt(dx * dx + dy * dy) <= 61 ? inside : outside) += 1;
        }
    }
    // Without this check a stroke that painted nothing at all would pass.
    EXPECT_GT(inside, 0);
    EXPECT_EQ(outside, 0);
}

TEST_F(PlayArea2BooksTest, CloseChangesNothingButTheOpenBook) {
    startReady();
    goToPhase(2);
    openBook(2);
    // Remembered before closing, because closing without a pick must leave the stencil picture as
    // it was.
    const std::string stencil = picture(view()->maskSpriteNode());
    clearAudio();
    tapOn(view()->bookCloseItem());
    EXPECT_EQ(playedEffects(), std::vector<std::string>{"Other button.mp3"});
    EXPECT_FALSE(view()->isPopupOpen());
    EXPECT_FALSE(view()->isPopupPending());
    EXPECT_FALSE(view()->designOutlineSprite()->isVisible());
    EXPECT_EQ(picture(view()->maskSpriteNode()), stencil);
    EXPECT_EQ(view()->bookNumber(), 0);
    stepSeconds(0.5);
    EXPECT_TRUE(view()->prevNextMenuNode()->isVisible());
    EXPECT_FALSE(view()->bookMenu(2)->isVisible());
}

TEST_F(PlayArea2BooksTest, WhileThePopupLeavesEveryPanelPressWaits) {
    startReady();
    goToPhase(2);
    openBook(2);
    // Waits out the lock set by opening the book, so the one checked below is not left over from
    // that press.
    stepSeconds(2.3);
    tapOn(view()->bookCloseItem());
    stepSeconds(0.07);
    // Pins the narrow moment the test needs: the panel lock is already off while the pop-up is
    // still moving.
    ASSERT_FALSE(view()->isPanelLocked());
    ASSERT_GT(view()->bookPopupLayer()->runningActionCount(), 0u);
    // Called directly, so no input lock can swallow the press; the refusal has to come from the
    // handler itself.
    view()->ActionOnMainPanel(view()->panelItem(511));
    EXPECT_FALSE(view()->isPanelLocked());
    EXPECT_FALSE(view()->isPopupOpen());
}

TEST_F(PlayArea2BooksTest, TheFirstBookOfAPhaseStayPromptsAndHoldsComplimentsForThreeSeconds) {
    startReady();
    goToPhase(2);
    clearAudio();
    openBook(1);
    EXPECT_EQ(timesPlayed("SELECT YOUR FAVORITE DESIGN .mp3"), 1u);
    EXPECT_FALSE(view()->canCheer());
    // Picks while compliments are still held back, so none of the nine lines may be heard.
    tapOn(design(1, 2));
    for (const char* line : facepaint::bookCompliments()) {
        EXPECT_FALSE(played(line)) << line;
    }
    stepSeconds(3.0);
    EXPECT_TRUE(view()->canCheer());
    stepSeconds(0.5);
    openBook(1);
    // Still 1: the second opening in the same stay does not repeat the prompt.
    EXPECT_EQ(timesPlayed("SELECT YOUR FAVORITE DESIGN .mp3"), 1u);
}

TEST_F(PlayArea2BooksTest, AComplimentFollowsAnEvenDrawAndLocksTheNextForOneAndAHalfSeconds) {
    startReady();
    for (int attempt = 0; attempt < 12; ++attempt) {
        // A copy of the game's generator. Drawing from it foretells the next numbers without using
        // them up.
        engine::Random predict = engine::Random::game();
        const bool even = predict.rand() % 2 == 0;
        // The draws must come in this order: the first decides whether to speak, the second picks
        // one of nine lines.
        const char* line = facepaint::bookCompliments()[predict.arc4random() % 9];
        clearAudio();
        view()->AppritiationSound();
        // After an even draw the lock refuses this second call, so exactly one line is heard.
        // After an odd draw nothing is locked and this call draws again, so there may be no line
        // or one.
        view()->AppritiationSound();
        const std::vector<std::string> lines = playedEffects();
        if (even) {
            EXPECT_EQ(lines, std::vector<std::string>{line});
            EXPECT_FALSE(view()->canCheer());
        } else {
            EXPECT_LE(lines.size(), 1u);
        }
        // Just past the 1.5 s lock, so the next attempt starts free.
        stepSeconds(1.6);
        EXPECT_TRUE(view()->canCheer());
    }
}

TEST_F(PlayArea2BooksTest, TheDimmerTakesEveryTapBehindTheOpenBook) {
    startReady();
    goToPhase(2);
    openBook(3);
    // Lets the locks of the opening run out, so it is the dimmer that stops the tap.
    stepSeconds(2.5);
    clearPlatformCalls();
    tapOn(view()->homeSprite());
    EXPECT_EQ(platformCallCount("showInterstitialAd"), 0u);
    EXPECT_NE(view(), nullptr);
    EXPECT_TRUE(view()->isPopupOpen());
}

TEST_F(PlayArea2BooksTest, BackClosesTheBookAndStaysForThreeSeconds) {
    startReady();
    goToPhase(2);
    openBook(1);
    stepSeconds(0.5);
    pressBack();
    EXPECT_FALSE(view()->isPopupOpen());
    EXPECT_TRUE(view()->prevNextMenuNode()->isVisible());
    EXPECT_FALSE(view()->keyListener()->isEnabled());
    stepSeconds(0.3);
    EXPECT_FALSE(view()->isPopupPending());
    EXPECT_TRUE(dispatcher().isEnabled());
    EXPECT_EQ(view()->bookPopupLayer()->position(), Vec2(100000, 100000));
    stepSeconds(2.3);
    // About 2.6 s after the close, still within the 3 s, so this press must not leave. The next
    // one comes at about 3.4 s and does.
    pressBack();
    stepSeconds(0.3);
    EXPECT_NE(view(), nullptr) << "the background is busy for 3 s after the close";
    stepSeconds(0.5);
    pressBack();
    stepSeconds(0.3);
    // view() turns null once the face painting scene is no longer the running one.
    EXPECT_EQ(view(), nullptr);
}

}  // namespace
