/*
 * Holds the spa scene's layout and sound data and hands it out through small functions. Tables are
 * built inside a function on its first call and returned by const reference, so callers share a
 * single copy that lives until the program ends. Icon positions are worked out afresh on each
 * call, because they depend on the screen scale. The three list functions at the end gather
 * picture, particle and sound names from these tables and from the header's constants, so a name
 * changed in a table reaches the lists too.
 */
#include "activities/spa_makeup/SpaViewTables.h"

#include "common/DesignScale.h"
#include "common/GameGlobals.h"

namespace spa {

const FaceSprites& face() {
    // Filled by position, so the rows must keep the order of the fields in `FaceSprites`: the
    // fourth row is the towel, the fifth the open eyes with their lashes.
    static const FaceSprites sprites = {
        {"SpaV_Eye-White-Part.png", 377, 727}, {"SpaV_Ch_Eye-Ball.png", 378, 730},
        {"SpaV_MChar.png", 384, 589},          {"SpaV_Towel.png", 404, 874},
        {"SpaV_Eye-Lash.png", 378, 731},       {"SpaV_Ch_Closed_EYe.png", 378, 729},
        {"SpaV_Def_eyeBrow.png", 376, 795},    {"Spa_def_Lips.png", 375, 583},
        {"Spa_def_dress.png", 384, 266},
    };
    return sprites;
}

const TrayIcons& trayIcons() {
    // The groups follow the field order of `TrayIcons`. Showers and towels also run parallel to
    // `kShowerTools` and `kTowelTools`: shower index 3 sits on page 4 and is tool 15, towel index
    // 4 sits on page 5 and is tool 21. Moving a row therefore changes which tool its icon stands
    // for. Page 3 has neither a shower nor a towel.
    static const TrayIcons icons = {
        {{{"SpaV_Soap-part1.png", 0, 150, 250},
          {"SpaV_Soap-part2.png", 0, 150, 245},
          {"SpaV_Soap-part3.png", 0, 150, 250}}},
        {{{"SpaV_Shower_Penal.png", 0, 360, 200},
          {"SpaV_Shower_Penal.png", 1, 360, 200},
          {"SpaV_Shower_Penal.png", 2, 360, 200},
          {"SpaV_Shower_Penal.png", 4, 370, 200}}},
        {{{"SpaV_Towel_Penal.png", 0, 580, 220},
          {"SpaV_Towel_Penal.png", 1, 580, 220},
          {"SpaV_Towel_Penal.png", 2, 580, 220},
          {"SpaV_Towel_Penal.png", 4, 580, 220},
          {"SpaV_Towel_Penal.png", 5, 520, 220}}},
        {{{"SpaV_Cream_penal1.png", 1, 150, 280}, {"SpaV_Cream_penal2.png", 1, 170, 280}}},
        {{{"SpaV_Grn_Cream_Penal1.png", 2, 150, 250}, {"SpaV_Grn_Cream_Penal2.png", 2, 150, 250}}},
        {"SpaV_Tweezer_Penal.png", 3, 0, 220},
        {{{"SpaV_Cuke-1_Plate1.png", 4, 170, 220},
          {"SpaV_Cuke-1_Plate2.png", 4, 200, 230},
          {"SpaV_Cuke-1_Plate3.png", 4, 150, 230}}},
        {"SpaV_Steamer_Penal.png", 5, 220, 300},
        {{{"SpaV_Pow_Applier_penal1.png", 6, 430, 280},
          {"SpaV_Pow_Applier_penal2.png", 6, 344, 260}}},
    };
    return icons;
}

// On page 3 beside the tweezers, within reach of the finger, so the pimple step can be done.
engine::Vec2 removerIconPosition() {
    // The layout offset comes off after scaling, so it is itself unscaled. With both scales at 1
    // and an offset of 0 the icon sits at (230, 220).
    return {230 * SX(), 220 * SY() - static_cast<float>(I5_Height)};
}

engine::Vec2 tweezersIconPosition() {
    return {520 * SX() - 150, 220 - static_cast<float>(I5_Height)};
}

const std::array<engine::Vec2, kDropCount>& dropPositions() {
    // The array size is fixed by `kDropCount`. A row too many fails to compile, but a missing row
    // would compile and leave a default point at the end, so change the constant and the rows
    // together.
    static const std::array<engine::Vec2, kDropCount> at = {{
        {272, 801},
        {368, 827},
        {396, 783},
        {461, 814},
        {261, 676},
        {472, 614},
        {295, 619},
        {375, 719},
        {376, 524},
        {293, 565},
        {425, 675},
        {441, 554},
        {492, 672},
        {318, 671},
        {331, 536},
        {333, 787},
        {385, 618},
    }};
    return at;
}

const std::array<engine::Vec2, kProbeCount>& probeCorners() {
    // Entry i belongs to `probeHit[i]` in the cream code, and a mask counts as applied only when
    // all 29 probes have been touched. A corner the eraser cannot reach would make the step
    // impossible to finish.
    static const std::array<engine::Vec2, kProbeCount> at = {{
        {287, 768}, {312, 770}, {338, 771}, {371, 749}, {436, 763}, {484, 763},
        {512, 652}, {437, 652}, {462, 582}, {487, 603}, {371, 517}, {323, 528},
        {263, 563}, {278, 596}, {307, 627}, {260, 630}, {237, 669}, {252, 739},
        {349, 720}, {376, 699}, {377, 659}, {414, 637}, {424, 606}, {323, 610},
        {365, 531}, {420, 629}, {395, 764}, {477, 776}, {373, 574},
    }};
    return at;
}

const std::array<engine::Vec2, kPimpleCount>& pimplePositions() {
    static const std::array<engine::Vec2, kPimpleCount> at = {{
        {287, 815},
        {388, 801},
        {470, 816},
        {292, 656},
        {457, 640},
        {377, 699},
        {378, 527},
        {286, 581},
    }};
    return at;
}

const std::array<engine::Vec2, kHairsPerSide>& leftHairPositions() {
    static const std::array<engine::Vec2, kHairsPerSide> at = {
        {{335, 788}, {298, 800}, {259, 796}}};
    return at;
}

const std::array<engine::Vec2, kHairsPerSide>& rightHairPositions() {
    static const std::array<engine::Vec2, kHairsPerSide> at = {
        {{424, 791}, {459, 802}, {493, 800}}};
    return at;
}

const std::array<const char*, 12>& appreciationLines() {
    // "WONDERFUL .mp3" stands at index 1 and again at index 8, so a value taken modulo 12 picks it
    // twice as often as any other line.
    static const std::array<const char*, 12> lines = {
        "NICE .mp3",       "WONDERFUL .mp3",      "SO REFRESHING .mp3",     "FEELING GOOD .mp3",
        "SO NATURAL .mp3", "LOVE THIS 1.mp3",     "GREAT JOB.mp3",          "AHA LOVE THIS .mp3",
        "WONDERFUL .mp3",  "THAT'S AWESOME .mp3", "THIS IS WONDERFUL .mp3", "WOW .mp3",
    };
    return lines;
}

const CelebrationSpec& celebration(Celebration which) {
    using W = CelebrationSpec;
    // Indexed by the enum's value, so the rows must stay in the order of `Celebration`. For
    // example, `BlueApplied` is 3 and reads the fourth row: the blue mask's place, 0.2 and "GREAT
    // MASK .mp3". `Count` is only the size and must not be passed in, since it would read past the
    // end.
    static const std::array<CelebrationSpec, static_cast<size_t>(Celebration::Count)> table = {{
        {W::AboveCentre, 0.2f, "GOOD JOB .mp3"},
        {W::AboveCentre, 0.8f, "COOL SHOWER.mp3"},
        {W::AboveCentre, 0.1f, "VERY NICE .mp3"},
        {W::BlueMask, 0.2f, "GREAT MASK .mp3"},
        {W::AboveCentre, 0.8f, "GOOD JOB .mp3"},
        {W::AboveCentre, 0.1f, "AHA LOVELY .mp3"},
        {W::GreenMask, 0.2f, "COOL FREGRENCE .mp3"},
        {W::AboveCentre, 0.8f, "FEELING FRESH .mp3"},
        {W::AboveCentre, 0.1f, "SO GOOD .mp3"},
        {W::BlueMask, 0.8f, "VERY NATURAL .mp3"},
        {W::Centre, 0.8f, "WOW .mp3"},
        {W::AboveCentre, 0.1f, "WOW .mp3"},
        {W::BlueMask, 0.2f, "I LOVE THE STEAM .mp3"},
        {W::AboveCentre, 0.1f, "VERY NICE .mp3"},
        {W::BlueMask, 0.2f, "WONDERFUL .mp3"},
        {W::BlueMask, 0.2f, "NO PIMPLES .mp3"},
        {W::BlueMask, 1.0f, nullptr},
    }};
    return table[static_cast<size_t>(which)];
}

std::vector<const char*> allPictures() {
    // The brow hairs are written out because `kLeftHair` and `kRightHair` are patterns with a
    // `%d`, not names of real pictures. A fourth hair per side would need its own lines here.
    std::vector<const char*> pictures = {
        kBackground,
        kBottomPanel,
        kHomeButton,
        kNextButton,
        kPreviousButton,
        kLeftArrow,
        kRightArrow,
        kFoam,
        kSoapInHand,
        kShowerHead,
        kHitArea,
        kDirt[0],
        kDirt[1],
        kDirt[2],
        kBlueMask,
        kGreenMask,
        kDrop,
        kTowelInHand,
        kBlueApplier,
        kGreenApplier,
        kMarker,
        kTweezersOpen,
        kTweezersClosed,
        kPimple,
        kRemoverIcon,
        kRemoverInHand,
        kLeftSlice,
        kRightSlice,
        kSteamerInHand,
        kPuffInHand,
        "SpaV_LeftEyeBrowHair-1.png",
        "SpaV_LeftEyeBrowHair-2.png",
        "SpaV_LeftEyeBrowHair-3.png",
        "SpaV_RightEyeBrowHair-1.png",
        "SpaV_RightEyeBrowHair-2.png",
        "SpaV_RightEyeBrowHair-3.png",
    };
    const FaceSprites& f = face();
    for (const Placed& p : {f.eyeWhite, f.eyeball, f.face, f.towel, f.openEyes, f.closedEyes,
                            f.eyebrows, f.lips, f.dress}) {
        pictures.push_back(p.picture);
    }
    const TrayIcons& t = trayIcons();
    // Generic because the icon groups are arrays of different lengths. Repeated pictures are not
    // filtered: the shower panel goes in four times and the towel panel five times.
    auto add = [&pictures](const auto& icons) {
        for (const TrayIcon& icon : icons) {
            pictures.push_back(icon.picture);
        }
    };
    add(t.soap);
    add(t.showers);
    add(t.towels);
    add(t.blueCream);
    add(t.greenCream);
    add(t.plates);
    add(t.powder);
    pictures.push_back(t.tweezers.picture);
    pictures.push_back(t.steamer.picture);
    return pictures;
}

std::vector<const char*> allParticles() {
    return {kBubbles, kSpray, kSteam, kPowderDust, kPluckBurst, kPimpleBurst};
}

std::vector<const char*> allSounds() {
    // With 15 names here, 12 appreciation lines and 16 celebration voices, the list holds 43
    // entries, some of them repeated.
    std::vector<const char*> sounds = {kIntroVoice, kFinaleVoice, kApplyMaskVoice,   kSoapRub,
                                       kShowerLoop, kTowelWipe,   kMaskRub,          kPluck,
                                       kPimplePop,  kSlicePut,    kSliceOff,         kSteamLoop,
                                       kPowder,     kPickSound,   "Other button.mp3"};
    for (const char* line : appreciationLines()) {
        sounds.push_back(line);
    }
    for (int c = 0; c < static_cast<int>(Celebration::Count); ++c) {
        // `Powdered` has a null voice and is skipped, so the list never holds a null pointer.
        if (const char* voice = celebration(static_cast<Celebration>(c)).voice) {
            sounds.push_back(voice);
        }
    }
    return sounds;
}

}  // namespace spa
