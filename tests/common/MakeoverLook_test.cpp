/*
 * Checks the global look variables at process start and after each scene's reset. Tables pair each
 * variable's name with its address, so one loop can fill, read and report them all. They fall into
 * three groups: items, hues and the remembered choices. Since the variables outlive a test, the
 * check of the starting values has to run before anything writes to them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "common/MakeoverLook.h"

namespace {

struct IntField {
    const char* name;
    int* value;
};
struct FloatField {
    const char* name;
    float* value;
};

const std::vector<IntField> kItems = {
    {"hairNoSet", &hairNoSet},
    {"eyeColorSet", &eyeColorSet},
    {"eyeShadowNoSet", &eyeShadowNoSet},
    {"eyeLashNoSet", &eyeLashNoSet},
    {"blusherNoSet", &blusherNoSet},
    {"lipsticNoSet", &lipsticNoSet},
    {"earingNoSet", &earingNoSet},
    {"hetNoSet", &hetNoSet},
    {"SetDress", &SetDress},
    {"SetNeckless", &SetNeckless},
    {"SetBreslet", &SetBreslet},
    {"SetSoks", &SetSoks},
    {"SetShoes", &SetShoes},
};
const std::vector<FloatField> kHues = {
    {"SetHairColor", &SetHairColor},
    {"SetEaringColor", &SetEaringColor},
    {"SetHetColor", &SetHetColor},
    {"SetnecklashColor", &SetnecklashColor},
    {"SetBracelateColor", &SetBracelateColor},
    {"SetDressColor", &SetDressColor},
    {"SetSocksColor", &SetSocksColor},
    {"SetshoesColor", &SetshoesColor},
};
const std::vector<IntField> kMemory = {
    {"WhichHair", &WhichHair},       {"WhichEyering", &WhichEyering}, {"WhichNecles", &WhichNecles},
    {"WhichBreslet", &WhichBreslet}, {"WhichDress", &WhichDress},     {"WhichSoks", &WhichSoks},
    {"WhichShoes", &WhichShoes},
};

// The fill values 7 and 0.5 differ from each default (0 or 1 for items, 0 for hues and memory), so
// a field that was reset can be told from one left alone.
void fillNonDefault() {
    for (const IntField& f : kItems) {
        *f.value = 7;
    }
    for (const FloatField& f : kHues) {
        *f.value = 0.5f;
    }
    for (const IntField& f : kMemory) {
        *f.value = 7;
    }
}

// Expected value of a field after a reset: the default when it is in the reset set, else unchanged.
struct ResetCase {
    const char* scene;
    std::function<void()> reset;
    std::vector<std::string> cleared;  // empty means "every item and hue"
    bool clearsMemory;
};

bool inSet(const std::vector<std::string>& set, const char* name) {
    return set.empty() || std::find(set.begin(), set.end(), name) != set.end();
}

// Two items start at 1 rather than 0, so a reset that simply zeroed everything would fail.
int defaultItem(const char* name) {
    return std::string(name) == "eyeColorSet" || std::string(name) == "eyeLashNoSet" ? 1 : 0;
}

// Must stay ahead of EachSceneResetsItsOwnSet, which leaves fill values behind in the globals.
TEST(MakeoverLook, StartsWithTheDefaultLook) {
    // The first test to run sees the process-start values.
    for (const IntField& f : kItems) {
        EXPECT_EQ(*f.value, defaultItem(f.name)) << f.name;
    }
    for (const FloatField& f : kHues) {
        EXPECT_EQ(*f.value, 0.0f) << f.name;
    }
    for (const IntField& f : kMemory) {
        EXPECT_EQ(*f.value, 0) << f.name;
    }
}

TEST(MakeoverLook, EachSceneResetsItsOwnSet) {
    const std::vector<ResetCase> cases = {
        {"title", resetLookAtTitle, {}, true},
        {"spa", resetLookAtSpa, {}, true},
        {"hair salon", resetLookAtHairSalon, {}, false},
        {"face painting",
         resetLookAtFacePainting,
         {"SetHairColor", "SetEaringColor", "SetDressColor", "SetBracelateColor", "SetDress",
          "SetShoes"},
         false},
    };
    for (const ResetCase& c : cases) {
        // Refilled for each case, since defaults left by the previous reset would hide a field
        // this one fails to clear.
        fillNonDefault();
        c.reset();
        for (const IntField& f : kItems) {
            // For face painting, SetDress is in the set and must be 0, while SetSoks is not and
            // must still be 7.
            EXPECT_EQ(*f.value, inSet(c.cleared, f.name) ? defaultItem(f.name) : 7)
                << c.scene << " " << f.name;
        }
        for (const FloatField& f : kHues) {
            EXPECT_EQ(*f.value, inSet(c.cleared, f.name) ? 0.0f : 0.5f) << c.scene << " " << f.name;
        }
        // WhichHair and WhichEyering are never reset; the title and spa clear the other five.
        for (const IntField& f : kMemory) {
            // So WhichDress ends at 0 after the title reset but at 7 after the hair salon's.
            bool kept = !c.clearsMemory || std::string(f.name) == "WhichHair" ||
                        std::string(f.name) == "WhichEyering";
            EXPECT_EQ(*f.value, kept ? 7 : 0) << c.scene << " " << f.name;
        }
    }
}

}  // namespace
