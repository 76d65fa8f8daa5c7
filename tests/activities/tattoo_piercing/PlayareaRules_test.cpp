/*
 * Exercises the decisions of the piercing procedure as plain functions, with no layer, scene or
 * touch involved. Progress that must last between calls belongs to the caller: the tests hold a
 * CottonSpots or an opacity and hand it back in for the next step. Limits are probed on both
 * sides, so a changed threshold or comparison turns up as a failing case. One test ties the name
 * tables to the files on disk and therefore needs the asset pack under GW_ASSET_PACK.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "activities/tattoo_piercing/PlayareaRules.h"
#include "activities/tattoo_piercing/PlayareaTables.h"

namespace {

using engine::Rect;
using engine::Vec2;
using piercing::CottonEvent;
using piercing::CottonSpots;

TEST(PlayareaCatalog, EveryNamedPictureAndSoundIsInThePack) {
    const std::string pack = std::string(GW_ASSET_PACK) + "/Vek/";
    for (const std::string& name : piercing::namedPictures()) {
        EXPECT_TRUE(std::filesystem::exists(pack + name)) << name;
    }
    for (const std::string& name : piercing::namedSounds()) {
        EXPECT_TRUE(std::filesystem::exists(pack + name)) << name;
    }
}

TEST(PlayareaRules, ToolOrderPerKind) {
    struct Case {
        int kind;
        std::vector<int> order;
    };
    const Case cases[] = {
        {1, {kMarker, kTweezers, kClamp, kNeedle, kTissue}},
        {2, {kMarker, kTweezers, kEarGun, kTissue}},
        {3, {kMarker, kTweezers, kNoseGun, kTissue}},
    };
    for (const Case& c : cases) {
        // toolAfter gives successors only, so the marker is put in by hand; the walk ends at -1,
        // and a table that looped back would keep it from ending.
        std::vector<int> walked = {kMarker};
        for (int t = piercing::toolAfter(c.kind, kMarker); t != -1;
             t = piercing::toolAfter(c.kind, t)) {
            walked.push_back(t);
        }
        EXPECT_EQ(walked, c.order) << "kind " << c.kind;
    }
    EXPECT_FALSE(piercing::usesTool(2, kClamp));
    EXPECT_FALSE(piercing::usesTool(1, kEarGun));
    EXPECT_TRUE(piercing::usesTool(3, kNoseGun));
    // A kind outside 1 to 3 has no tools, so the answer is -1 even for the marker.
    EXPECT_EQ(piercing::toolAfter(4, kMarker), -1);
}

// Runs spots (1 to 4) through the rule and gives the last event.
CottonEvent runSpots(CottonSpots& spots, std::initializer_list<int> visits) {
    CottonEvent last = CottonEvent::None;
    for (int spot : visits) {
        // One flag per call, with spot 1 at index 0; a visit outside 1 to 4 would index past the
        // array.
        std::array<bool, 4> in{};
        in[static_cast<size_t>(spot - 1)] = true;
        last = piercing::advanceCotton(spots, in);
    }
    return last;
}

TEST(PlayareaRules, CottonSpotOrders) {
    struct Case {
        std::initializer_list<int> visits;
        CottonEvent last;
        bool spot1;
    };
    // Skipping ahead after spot 1 clears the progress, spot 1 included; without spot 1 the later
    // spots count for nothing and clear nothing; staying on a spot for several moves does no harm.
    const Case cases[] = {
        {{1, 2, 3, 4}, CottonEvent::Completed, true},
        {{1, 3}, CottonEvent::Cleared, false},
        {{1, 2, 4}, CottonEvent::Cleared, false},
        {{2, 3, 4}, CottonEvent::None, false},
        {{1, 1, 2, 2, 3, 3, 4}, CottonEvent::Completed, true},
    };
    for (const Case& c : cases) {
        CottonSpots spots;
        EXPECT_EQ(runSpots(spots, c.visits), c.last);
        EXPECT_EQ(spots.spot1, c.spot1);
    }
}

TEST(PlayareaRules, CottonProgressKeepsAcrossCalls) {
    CottonSpots spots;
    runSpots(spots, {1, 2});
    // Nowhere near a spot: nothing changes.
    EXPECT_EQ(piercing::advanceCotton(spots, {}), CottonEvent::None);
    EXPECT_EQ(runSpots(spots, {3, 4}), CottonEvent::Completed);
}

TEST(PlayareaRules, OverlappingSpotsTakeTheFirstMatchingRule) {
    CottonSpots spots;
    // In spots 1 and 3 at once: rule 1 wins, nothing is cleared.
    EXPECT_EQ(piercing::advanceCotton(spots, {true, false, true, false}), CottonEvent::Spot1);
    EXPECT_TRUE(spots.spot1);
    // In spots 2 and 4 with spot 1 done: rule 2 wins.
    EXPECT_EQ(piercing::advanceCotton(spots, {false, true, false, true}), CottonEvent::Spot2);
}

TEST(PlayareaRules, SwipeFiresOnlyLeftwardsInsideAfterMoreThan100) {
    // A swipe that just fires: 5 to the left (255 to 250) and 101 travelled, one over the limit.
    // Each case below changes a single field, so a failure points at one condition.
    piercing::Swipe ok;
    ok.started = true;
    ok.arrowShown = true;
    ok.insideArrow = true;
    ok.x = 250;
    ok.previousX = 255;
    ok.kind = 2;
    ok.distance = 101;
    EXPECT_TRUE(piercing::swipeFires(ok));
    struct Case {
        const char* what;
        piercing::Swipe swipe;
    };
    std::vector<Case> cases;
    auto with = [&](const char* what, auto change) {
        // Copied from the baseline each time, so changes do not pile up from case to case.
        piercing::Swipe s = ok;
        change(s);
        cases.push_back({what, s});
    };
    with("not begun on the arrow", [](auto& s) { s.started = false; });
    with("arrow hidden", [](auto& s) { s.arrowShown = false; });
    with("outside the arrow", [](auto& s) { s.insideArrow = false; });
    with("rightwards", [](auto& s) { s.x = 260; });
    with("standing still", [](auto& s) { s.x = 255; });
    with("exactly 100", [](auto& s) { s.distance = 100; });
    with("body kind", [](auto& s) { s.kind = 1; });
    with("already fired", [](auto& s) { s.gunFired = true; });
    for (const Case& c : cases) {
        EXPECT_FALSE(piercing::swipeFires(c.swipe)) << c.what;
    }
    piercing::Swipe nose = ok;
    nose.kind = 3;
    EXPECT_TRUE(piercing::swipeFires(nose));
}

TEST(PlayareaRules, ButtonPressWithin20OnBothAxes) {
    const Rect box(10, 850, 80, 80);
    const Vec2 down(50, 890);
    EXPECT_TRUE(piercing::buttonPressed(box, down, down));
    EXPECT_TRUE(piercing::buttonPressed(box, down, down + Vec2(20, -20)));
    // (75, 890) is still on the button, which spans 10 to 90 across, so the distance of 25 alone
    // rejects it. The same goes for (50, 911) below.
    EXPECT_FALSE(piercing::buttonPressed(box, down, down + Vec2(25, 0)));
    EXPECT_FALSE(piercing::buttonPressed(box, down, down + Vec2(0, 21)));
    // Both points must be on the button.
    EXPECT_FALSE(piercing::buttonPressed(box, Vec2(5, 890), Vec2(15, 890)));
}

TEST(PlayareaRules, CornerSquareMeetsTheDot) {
    // The dot spans 355 to 375 and 534 to 554. The square reaches 30 right and up from its corner:
    // 325 + 30 = 355 just touches, 324 + 30 = 354 falls short, and 380 starts past the right edge.
    const Rect dot(355, 534, 20, 20);
    EXPECT_TRUE(piercing::cornerSquareMeets(Vec2(340, 520), dot));
    // Touching edges meet.
    EXPECT_TRUE(piercing::cornerSquareMeets(Vec2(325, 504), dot));
    EXPECT_FALSE(piercing::cornerSquareMeets(Vec2(324, 520), dot));
    EXPECT_FALSE(piercing::cornerSquareMeets(Vec2(380, 520), dot));
}

TEST(PlayareaRules, TheTwentySixthRubWipes) {
    uint8_t opacity = 255;
    int rubs = 0;
    // Each rub takes 10 off: after 25 rubs 255 is down to 5, and a rub that finds 10 or less wipes
    // instead of subtracting, which keeps the uint8_t from wrapping.
    for (bool wiped = false; !wiped;) {
        const piercing::TissueRub rub = piercing::rubBlood(opacity);
        wiped = rub.wiped;
        opacity = rub.opacity;
        ++rubs;
    }
    EXPECT_EQ(rubs, 26);
    EXPECT_EQ(piercing::rubBlood(11).opacity, 1);
    EXPECT_TRUE(piercing::rubBlood(10).wiped);
}

TEST(PlayareaRules, VoiceTables) {
    // The random number is reduced modulo 3, so 4 picks the second line and 5 the third.
    EXPECT_STREQ(piercing::sadVoice(0), "Aauch.mp3");
    EXPECT_STREQ(piercing::sadVoice(4), "gently plz.mp3");
    EXPECT_STREQ(piercing::sadVoice(5), "ohhh.mp3");
    const char* happy[11] = {"Awesome.mp3",  "Bravo.mp3",      "Beautiful.mp3", "Cool.mp3",
                             "good one.mp3", "I love it.mp3",  "Sweet.mp3",     "Sweet.mp3",
                             "Terffic.mp3",  "Wonderfull.mp3", "Wow.mp3"};
    // Adding 22, twice the table's length, shows the wrap: r + 22 must give the same line as r.
    // "Sweet.mp3" fills two places, 6 and 7.
    for (uint32_t r = 0; r < 11; ++r) {
        EXPECT_STREQ(piercing::happyVoice(r + 22), happy[r]) << r;
    }
}

}  // namespace
