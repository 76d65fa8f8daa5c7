/*
 * Builds the hair salon scene and checks what stands on screen before the player acts: strands,
 * look globals, timers and faces. Expected hair values are compared both by sample and over the
 * full set of strands, through strands(), which gives each sprite with its root and with pointers
 * to its saved rotation and style. The clock starts at start() and moves only when stepped, so
 * timer tests look just before and just after a moment. The random faces are predicted by copying
 * the game's generator after the build.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "activities/hair_salon/HairSalonTables.h"
#include "common/ActivityList.h"
#include "engine/base/Log.h"
#include "engine/director/Transition.h"
#include "engine/events/KeyListener.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteBatch.h"
#include "tests/activities/hair_salon/HairSalonFixture.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/TransitionRoundFade.h"

namespace {

using engine::Vec2;
using hairtest::HairSalonFixture;

class HairSalonBuildTest : public HairSalonFixture {};

// Siblings with the same z are drawn in child order, so this index tells which of them lies on
// top. A node that is not a child gives the number of children, which is larger than any real
// index.
size_t indexIn(const engine::Node* parent, const engine::Node* child) {
    const auto& children = parent->children();
    return static_cast<size_t>(std::find(children.begin(), children.end(), child) -
                               children.begin());
}

// Everything a visit can change on the strands, in one line per strand.
std::string hairDump(const HairSalon* salon) {
    std::ostringstream out;
    for (const HairSalon::Strand& s : salon->strands()) {
        // The saved rotation and the style are read through their pointers, so the dump also
        // covers state kept outside the sprite. int() makes the colour channels print as numbers.
        out << s.front << s.index << ' ' << s.sprite->position().x << ',' << s.sprite->position().y
            << ' ' << s.sprite->rotation() << ' ' << *s.saved << ' ' << s.sprite->scaleX() << 'x'
            << s.sprite->scaleY() << ' ' << *s.style << ' ' << s.sprite->localZOrder() << ' '
            << testsupport::pictureName(s.sprite) << ' ' << int(s.sprite->color().r)
            << int(s.sprite->color().g) << int(s.sprite->color().b) << s.sprite->isVisible()
            << '\n';
    }
    return out.str();
}

TEST_F(HairSalonBuildTest, EveryStrandStandsAtItsRootTintedAndFullWidth) {
    start();
    HairSalon* salon = view();
    // The lists must have these sizes before they are indexed: 69 front and 67 back roots give the
    // 136 strands. A wrong size ends the test here instead of reading past the end.
    ASSERT_EQ(salon->frontRoots().size(), 69u);
    ASSERT_EQ(salon->backRoots().size(), 67u);
    ASSERT_EQ(salon->strands().size(), 136u);
    EXPECT_EQ(salon->frontRoots()[0], Vec2(210.28f, 727.76f));
    EXPECT_EQ(salon->frontRoots()[1], Vec2(209.29f, 723.73f));
    EXPECT_EQ(salon->frontRoots()[68], Vec2(488.83f, 771.57f));
    EXPECT_EQ(salon->backRoots()[66], Vec2(218.27f, 668.74f));
    for (const HairSalon::Strand& s : salon->strands()) {
        SCOPED_TRACE(testing::Message() << (s.front ? "front " : "back ") << s.index);
        EXPECT_EQ(s.sprite->position(), s.root);
        // The anchor lies near one end of the strand and the position is the root, so rotating or
        // stretching a strand leaves its root in place. Front and back strands use slightly
        // different anchors.
        EXPECT_EQ(s.sprite->anchorPoint(), Vec2(0.5f, s.front ? 0.05f : 0.04f));
        EXPECT_EQ(s.sprite->color(), (engine::Rgb{236, 188, 147}));
        EXPECT_FLOAT_EQ(s.sprite->scaleX(), 1);
        EXPECT_TRUE(s.sprite->isVisible());
        EXPECT_EQ(s.sprite->parent(), salon);
    }
}

TEST_F(HairSalonBuildTest, FrontStrandsAreOrderedByTheStartUpBlowAndBackStrandsStayLow) {
    start();
    HairSalon* salon = view();
    // Strand 0 has its root at (210.28, 727.76), about 284.7 units from (283, 1003), and 1800 -
    // 284.7 cut to an integer gives 1515.
    EXPECT_EQ(salon->frontHair(0)->localZOrder(), 1515);
    EXPECT_EQ(salon->frontHair(29)->localZOrder(), 1374);
    EXPECT_EQ(salon->frontHair(54)->localZOrder(), 1602);
    int low = 100000;
    int high = 0;
    for (int i = 0; i < 69; ++i) {
        const int z = salon->frontHair(i)->localZOrder();
        // The nearer a root is to the blow point, the higher its strand is drawn. The fraction is
        // cut off, not rounded, so the same cast is needed here to match.
        EXPECT_EQ(z, int(1800 - salon->frontRoots()[i].distance({283, 1003}))) << i;
        low = std::min(low, z);
        high = std::max(high, z);
    }
    EXPECT_EQ(low, 1374);
    EXPECT_EQ(high, 1606);
    for (int i = 0; i < 67; ++i) {
        EXPECT_EQ(salon->backHair(i)->localZOrder(), 0) << i;
    }
    // z 0 like the background, added after it, and below the eye whites.
    const size_t background = indexIn(salon, salon->background());
    const size_t eyeWhites = indexIn(salon, salon->eyeWhites());
    for (int i = 0; i < 67; ++i) {
        const size_t strand = indexIn(salon, salon->backHair(i));
        EXPECT_GT(strand, background) << i;
        EXPECT_LT(strand, eyeWhites) << i;
    }
}

TEST_F(HairSalonBuildTest, TheDefaultHairstyleIsAppliedRowByRow) {
    start();
    HairSalon* salon = view();
    struct Row {
        bool front;
        int index;
        float rotation;
        float length;
        int style;
        const char* picture;
    };
    // The samples cover front and back and the three styles. The picture has to agree with the
    // style: 1 is straight, 2 is curl and 3 is soft curl.
    for (const Row& row : {Row{true, 0, -136.983627f, 0.67867f, 2, "Curl_Hair_1.png"},
                           Row{true, 2, -136.983627f, 0.698061f, 3, "Soft_Curl_Hair_1.png"},
                           Row{true, 57, 123.700058f, 1, 3, "Soft_Curl_Hair_1.png"},
                           Row{false, 14, -155.738434f, 1, 1, "Straight_Hair_1.png"},
                           Row{false, 8, -144.883347f, 1.025762f, 2, "Curl_Hair_1.png"},
                           Row{false, 66, -136.983627f, 0.714681f, 2, "Curl_Hair_1.png"}}) {
        SCOPED_TRACE(testing::Message() << row.front << ' ' << row.index);
        engine::Sprite* strand =
            row.front ? salon->frontHair(row.index) : salon->backHair(row.index);
        EXPECT_FLOAT_EQ(strand->rotation(), row.rotation);
        EXPECT_FLOAT_EQ(strand->scaleY(), row.length);
        EXPECT_EQ(row.front ? salon->frontStyle(row.index) : salon->backStyle(row.index),
                  row.style);
        EXPECT_EQ(picture(strand), row.picture);
    }
    // The first index is the front flag (0 back, 1 front), the second is 0 for rotation and 1 for
    // length. The sums bring in the strands that the samples above leave out.
    double sums[2][2] = {};
    for (const HairSalon::Strand& s : salon->strands()) {
        sums[s.front][0] += s.sprite->rotation();
        sums[s.front][1] += s.sprite->scaleY();
        // The saved rotation must start equal to the shown one, otherwise the two would disagree
        // before anything has been done to the hair.
        EXPECT_EQ(*s.saved, s.sprite->rotation());
    }
    EXPECT_NEAR(sums[1][0], 1954.950679, 1e-3);
    EXPECT_NEAR(sums[1][1], 64.365652, 1e-4);
    EXPECT_NEAR(sums[0][0], 658.272465, 1e-3);
    EXPECT_NEAR(sums[0][1], 59.804987, 1e-4);
}

TEST_F(HairSalonBuildTest, TwoVisitsStartFromTheSameHair) {
    start();
    const std::string first = hairDump(view());
    // One front rotation and one back colour are changed so that the second build has something to
    // undo. If hair state survived the scene, the dumps would differ.
    view()->frontHair(3)->setRotation(12);
    view()->backHair(4)->setColor({1, 2, 3});
    start();
    EXPECT_EQ(hairDump(view()), first);
}

TEST_F(HairSalonBuildTest, TheVisitResetsTheLookRecordButNotTheDressUpMemory) {
    // The list holds addresses so that the assignment reaches the globals. The value 4 differs
    // from both 0 and 1, the two results expected after the build.
    for (int* item :
         {&hairNoSet, &eyeShadowNoSet, &blusherNoSet, &lipsticNoSet, &earingNoSet, &hetNoSet,
          &SetNeckless, &SetBreslet, &SetDress, &SetSoks, &SetShoes, &eyeColorSet, &eyeLashNoSet}) {
        *item = 4;
    }
    for (float* hue : {&SetHairColor, &SetEaringColor, &SetHetColor, &SetnecklashColor,
                       &SetBracelateColor, &SetDressColor, &SetSocksColor, &SetshoesColor}) {
        *hue = 2.5f;
    }
    WhichDress = 5;
    WhichHair = 3;
    PrenextCount = 3;
    start();
    for (int item : {hairNoSet, eyeShadowNoSet, blusherNoSet, lipsticNoSet, earingNoSet, hetNoSet,
                     SetNeckless, SetBreslet, SetDress, SetSoks, SetShoes}) {
        EXPECT_EQ(item, 0);
    }
    // Eye colour and lashes go back to 1, not 0, unlike the eleven items above.
    EXPECT_EQ(eyeColorSet, 1);
    EXPECT_EQ(eyeLashNoSet, 1);
    for (float hue : {SetHairColor, SetEaringColor, SetHetColor, SetnecklashColor,
                      SetBracelateColor, SetDressColor, SetSocksColor, SetshoesColor}) {
        EXPECT_EQ(hue, 0);
    }
    // The values set before the build are still there, so a visit does not touch these two.
    // PrenextCount does change: it is given 3 and must read 2.
    EXPECT_EQ(WhichDress, 5);
    EXPECT_EQ(WhichHair, 3);
    EXPECT_EQ(PrenextCount, 2);
}

TEST_F(HairSalonBuildTest, TheBuildReportsTheScreenAndHidesTheHomePopup) {
    start();
    EXPECT_EQ(platformCallCount("sendScreen"), 1u);
    EXPECT_EQ(platformCallCount("mainScreenFalse"), 1u);
    ASSERT_NE(ParticleHairSalon, nullptr);
    EXPECT_EQ(ParticleHairSalon->parent(), view());
    // Far above the front strands, whose highest z is 1606, so the layer is drawn over the hair.
    EXPECT_EQ(ParticleHairSalon->localZOrder(), 10000);
    EXPECT_FLOAT_EQ(view()->scaleY(), 0.8f);
    EXPECT_FLOAT_EQ(view()->background()->scaleY(), 1.25f);
    EXPECT_EQ(view()->homeButton()->position(), Vec2(55, 1096));
    EXPECT_EQ(view()->previousButton()->position(), Vec2(155, 1096));
    EXPECT_EQ(view()->nextButton()->position(), Vec2(715, 1096));
}

TEST_F(HairSalonBuildTest, TheCelebrationLayerPointerGoesWithTheScene) {
    start();
    ASSERT_NE(ParticleHairSalon, nullptr);
    engine::Director::instance().replaceScene(engine::Scene::create());
    // The global must be null after the scene is gone, so code that uses it can test for null
    // instead of following a pointer to a removed layer.
    stepFrames(2);
    EXPECT_EQ(ParticleHairSalon, nullptr);
}

TEST_F(HairSalonBuildTest, TimersOfTheBuildOnTheFixedClock) {
    start();
    HairSalon* salon = view();
    // The checks fall at 0.1, 0.95, 1.05, 1.95, 2.05, 4.05, 4.15, 5.95 and 6.10 s. Between
    // neighbours come the intro line at about 1 s, the keypad at about 2 s, touch together with
    // the free voice just after 4 s, and the second hint at about 6 s.
    stepSeconds(0.1);
    EXPECT_EQ(salon->hintHand()->position(), Vec2(152, 499)) << "the hint runs once in the build";
    EXPECT_GT(salon->hintHand()->runningActionCount(), 0u);
    stepSeconds(0.85);
    EXPECT_FALSE(played(hairsalon::kIntroLine));
    stepSeconds(0.1);
    EXPECT_TRUE(played(hairsalon::kIntroLine));
    EXPECT_FALSE(salon->isKeypadEnabled());
    stepSeconds(0.9);
    EXPECT_FALSE(salon->isKeypadEnabled());
    stepSeconds(0.1);
    EXPECT_TRUE(salon->isKeypadEnabled());
    EXPECT_FALSE(salon->hintHand()->isVisible());
    EXPECT_EQ(salon->hintHand()->runningActionCount(), 0u);
    stepSeconds(2.0);  // 4.05 s
    EXPECT_TRUE(salon->isVoiceBusy());
    EXPECT_FALSE(salon->isTouchEnabled());
    stepSeconds(0.1);
    EXPECT_FALSE(salon->isVoiceBusy());
    EXPECT_TRUE(salon->isTouchEnabled());
    stepSeconds(1.8);  // 5.95 s
    EXPECT_EQ(salon->hintHand()->runningActionCount(), 0u);
    stepSeconds(0.15);
    EXPECT_EQ(salon->hintHand()->position(), Vec2(152, 499));
    EXPECT_GT(salon->hintHand()->runningActionCount(), 0u);
}

TEST_F(HairSalonBuildTest, TheHelpersNothingCalls) {
    start();
    HairSalon* salon = view();
    salon->HideUI();
    EXPECT_EQ(salon->homeButton()->scaleX(), 0);
    EXPECT_EQ(salon->nextButton()->scaleY(), 0);
    salon->ShowUI();
    EXPECT_EQ(salon->previousButton()->scaleX(), 1);
    // Two strands are turned away from their saved rotation first, so the loop below passes only
    // if the call copies the current rotations.
    salon->frontHair(5)->setRotation(33);
    salon->backHair(7)->setRotation(-12);
    salon->SetPreviousRotation();
    for (const HairSalon::Strand& s : salon->strands()) {
        EXPECT_EQ(*s.saved, s.sprite->rotation());
    }
    // Touch is still off this early in the visit, so the flag can only come from this call.
    // Turning it off afterwards must also disable the dispatcher, not just the flag.
    salon->TouchEnable(0);
    EXPECT_TRUE(salon->isTouchEnabled());
    salon->TouchDisable();
    EXPECT_FALSE(salon->isTouchEnabled());
    EXPECT_FALSE(dispatcher().isEnabled());
}

TEST_F(HairSalonBuildTest, TheBackKeyDoesNothing) {
    start();
    HairSalon* salon = view();
    // The key is pressed at 0.5 s and 2.5 s, once on each side of the moment the keypad is
    // enabled, so the result does not depend on the keypad being off.
    for (double wait : {0.5, 2.0}) {
        stepSeconds(wait);
        clearAudio();
        pressBack();
        stepFrames(2);
        EXPECT_EQ(view(), salon);
        EXPECT_EQ(shelltest::runningTransition(), nullptr);
        EXPECT_TRUE(playedEffects().empty());
    }
}

// The draws the 3 s timer takes, predicted from a copy of the game's random stream.
TEST_F(HairSalonBuildTest, FacesFollowTheDrawsAndReturnToNormalAfterOneSecond) {
    start();
    HairSalon* salon = view();
    // This is a copy, so drawing from it leaves the game's stream alone. It has to be taken after
    // start(), since draws made during the build would shift the prediction, and it holds only
    // while each timer tick takes one draw.
    engine::Random predicted = engine::Random::game();
    double now = 0;
    // Turns absolute times into steps, which keeps the checks tied to the timer. Times must not
    // decrease.
    auto stepTo = [&](double t) {
        stepSeconds(t - now);
        now = t;
    };
    const hairsalon::FacePictures faces[] = {hairsalon::kHappyFace, hairsalon::kAngryFace,
                                             hairsalon::kSadFace};
    bool seen[4] = {};
    // Stops as soon as the three faces and the blink have been seen; the limit of 80 draws keeps
    // an unlucky stream from running on, and the final check then fails.
    for (int draw = 0; draw < 80 && !(seen[0] && seen[1] && seen[2] && seen[3]); ++draw) {
        // Of the ten values, 0, 1 and 2 choose happy, angry and sad, and 3 to 9 blink. Draw 0
        // fires at 3.0 s, so a face is checked at 3.05, 3.95 and 4.05 s and a blink at 3.05 and
        // 3.35 s.
        const uint32_t r = predicted.arc4random() % 10;
        const double fired = 3.0 * (draw + 1);
        SCOPED_TRACE(testing::Message() << "draw " << draw << " = " << r);
        stepTo(fired + 0.05);
        if (r < 3) {
            EXPECT_EQ(picture(salon->eyebrows()), faces[r].eyebrows);
            EXPECT_EQ(picture(salon->lips()), faces[r].lips);
            stepTo(fired + 0.95);
            EXPECT_EQ(picture(salon->lips()), faces[r].lips);
            stepTo(fired + 1.05);
            EXPECT_EQ(picture(salon->eyebrows()), hairsalon::kNormalFace.eyebrows);
            EXPECT_EQ(picture(salon->lips()), hairsalon::kNormalFace.lips);
        } else {
            EXPECT_EQ(picture(salon->leftEye()), hairsalon::kLeftEyeClosed);
            EXPECT_EQ(picture(salon->rightEye()), hairsalon::kRightEyeClosed);
            EXPECT_EQ(picture(salon->eyebrows()), hairsalon::kNormalFace.eyebrows);
            stepTo(fired + 0.35);
            EXPECT_EQ(picture(salon->leftEye()), hairsalon::kLeftEyeOpen);
            EXPECT_EQ(picture(salon->rightEye()), hairsalon::kRightEyeOpen);
        }
        seen[r < 3 ? r : 3] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2] && seen[3]);
}

TEST_F(HairSalonBuildTest, ASecondFaceRestartsTheSecond) {
    start();
    HairSalon* salon = view();
    salon->Happy_Animation();
    stepSeconds(0.5);
    salon->Sad_Animation();
    // Now 1.2 s after the happy face and 0.7 s after the sad one. If the first face's return were
    // still pending, it would have restored the normal face at 1.0 s. The next step reaches 1.05 s
    // after the sad face.
    stepSeconds(0.7);
    EXPECT_EQ(picture(salon->lips()), hairsalon::kSadFace.lips);
    stepSeconds(0.35);
    EXPECT_EQ(picture(salon->lips()), hairsalon::kNormalFace.lips);
    EXPECT_EQ(picture(salon->eyebrows()), hairsalon::kNormalFace.eyebrows);
}

}  // namespace
