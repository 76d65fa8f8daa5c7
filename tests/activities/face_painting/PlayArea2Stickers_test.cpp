#include <gtest/gtest.h>

#include "tests/activities/face_painting/FacePaintingFixture.h"

namespace {

using engine::Rgba;
using engine::Vec2;
using facetest::FacePaintingTest;

// The placeholder stamps are red discs, the glitters yellow ones (premultiplied, opaque).
constexpr Rgba kStampRed{0xEF, 0x44, 0x44, 255};
constexpr Rgba kGlitterYellow{0xFD, 0xE0, 0x47, 255};
constexpr Rgba kClear{0, 0, 0, 0};

class PlayArea2StickersTest : public FacePaintingTest {
  protected:
    enum class List { None, Stamps, Glitter };

    void openList(List list) {
        if (list != List::None) {
            press(list == List::Stamps ? 503 : 504);
            stepSeconds(0.7);
        }
    }
    void pick(List list, int k) {
        tapOn(list == List::Stamps ? view()->stampThumb(k) : view()->glitterThumb(k));
    }
};

TEST_F(PlayArea2StickersTest, ATapOnTheFaceBakesTheChosenStickerUnderTheFinger) {
    struct Row {
        List list;
        int thumb;
        Vec2 at;
        Rgba expected;
        const char* sound;
    };
    const std::vector<Row> rows = {
        {List::Stamps, 2, {300, 830}, kStampRed, "ph1_sparkle stemp.mp3"},
        {List::Glitter, 4, {450, 650}, kGlitterYellow, "ph1_sparkle gliter.mp3"},
        {List::Stamps, 1, {300, 740}, kClear, nullptr},  // a tap rectangle
        {List::Stamps, 1, {350, 600}, kClear, nullptr},  // the other one
        {List::Stamps, 1, {600, 300}, kClear, nullptr},  // off the face
        {List::None, 0, {250, 830}, kClear, nullptr},    // no sticker chosen
    };
    for (const Row& row : rows) {
        startReady();
        openList(row.list);
        if (row.thumb) {
            pick(row.list, row.thumb);
            ASSERT_EQ(view()->stickerNumber(), row.thumb);
        }
        clearAudio();
        tapScene(row.at);
        EXPECT_EQ(stickerPixel(row.at), row.expected) << row.at.x << "," << row.at.y;
        if (row.sound) {
            EXPECT_TRUE(played(row.sound));
        }
        // The sticker is baked at 0.8 of its 70 units: 28 from its centre is off it.
        EXPECT_EQ(stickerPixel(row.at + Vec2(30, 0)), kClear);
    }
}

TEST_F(PlayArea2StickersTest, ThePageTurnShowsTheSecondFiveAndKeepsTheChoice) {
    startReady();
    openList(List::Stamps);
    pick(List::Stamps, 3);
    tapOn(view()->stampArrow(false));
    EXPECT_EQ(view()->stampArrow(false)->opacity(), 150);
    EXPECT_EQ(view()->stampArrow(true)->opacity(), 255);
    EXPECT_EQ(picture(view()->stampThumb(1)), "Ph1_stemp_6.png");
    EXPECT_EQ(view()->stickerNumber(), 3);
    stepSeconds(0.3);
    pick(List::Stamps, 2);
    EXPECT_EQ(view()->stickerNumber(), 7);
    // Closing the list forgets the choice.
    stepSeconds(2.6);
    press(503);
    EXPECT_EQ(view()->stickerNumber(), 0);
}

TEST_F(PlayArea2StickersTest, AGlitterDragLeavesAtMostOneGlitterEveryThirdOfASecond) {
    startReady();
    openList(List::Glitter);
    pick(List::Glitter, 1);
    clearAudio();
    // One second of moves from beside the face along its lower part, clear of every excluded
    // area (the finger goes down off the face, so no tap stamp).
    strokeScene(Vec2(150, 830), Vec2(490, 830), 60);
    const size_t stamps = timesPlayed("ph1_sparkle gliter.mp3");
    EXPECT_GE(stamps, 3u);
    EXPECT_LE(stamps, 4u);
    // Over the eyes' drag rectangle: the wait starts, nothing is stamped.
    stepSeconds(0.4);
    clearAudio();
    strokeScene(Vec2(250, 720), Vec2(450, 720), 30);
    EXPECT_EQ(timesPlayed("ph1_sparkle gliter.mp3"), 0u);
}

TEST_F(PlayArea2StickersTest, TheEraserClearsStickersUnderItsBrushOnlyAndClearAllEmptiesAll) {
    startReady();
    openList(List::Stamps);
    pick(List::Stamps, 1);
    tapScene(Vec2(300, 830));
    tapScene(Vec2(450, 830));
    stepSeconds(2.6);
    press(505);
    stepSeconds(0.1);
    strokeScene(Vec2(290, 830), Vec2(310, 830), 2);
    EXPECT_EQ(stickerPixel(Vec2(300, 830)), kClear);
    EXPECT_EQ(stickerPixel(Vec2(450, 830)), kStampRed);
    // A move of no length draws the brush once where the finger is.
    tapScene(Vec2(300, 830));
    stepSeconds(2.6);
    pressItem(view()->clearAllItemNode());
    EXPECT_EQ(stickerPixel(Vec2(450, 830)), kClear);
}

}  // namespace
