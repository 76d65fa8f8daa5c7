/*
 * Holds the fixed data of the piercing procedure: for three kinds, the still pictures of the body
 * part and the places and files its steps use. Each row of kLayouts points to one of the figure
 * arrays, and kindLayout picks the row for a kind number. Place::value turns a stored place into a
 * position at the current scale. namedPictures reads the same rows, so a file named in a layout is
 * listed without further work, while its opening list is kept by hand.
 */
#include "activities/tattoo_piercing/PlayareaTables.h"

#include <cstdio>
#include <iterator>

#include "activities/tattoo_piercing/PlayareaRules.h"
#include "common/DesignScale.h"
#include "common/GameGlobals.h"

namespace piercing {

namespace {

constexpr FigurePicture kBodyFigure[] = {
    {"PHASE_1_body.png", {455, 512, 0, 0, true}, Scaling::XY, false, 0},
};

// Places come in two forms here. {x, y} is multiplied by SX and SY, while {0, 0, dx, dy} is a
// fixed offset that stays the same at any scale.
constexpr FigurePicture kEarFigure[] = {
    {"Piercing_Part2_white_part.png", {384.997955f, 294.357483f}, Scaling::One, false, 0},
    {"Piercing_Part2_eye_ball.png", {0, 0, 376.0127f, 296.35422f}, Scaling::One, false, 0},
    {"PHASE_2_body.png", {384, 1022.162109f}, Scaling::XY, true, 0},
    {"Piercing_Part2_eye_liner.png", {0, 0, 382.00287f, 294.35748f}, Scaling::One, false, 0},
    {"Piercing_Part2_eye_lash.png", {379.007782f, 297.35257f}, Scaling::One, false, 0},
    // Behind the body picture.
    {"phase2_ear.png", {158, 595}, Scaling::XY, false, -2},
};

constexpr FigurePicture kNoseFigure[] = {
    {"Piercing_Part3_white_part.png", {384, 392}, Scaling::One, false, 0},
    {"Piercing_Part3_eye_ball.png", {381, 393}, Scaling::One, false, 0},
    {"phase_3body.png", {384, 393}, Scaling::One, false, 0},
    {"Piercing_Part3_eye_liner.png", {384, 391}, Scaling::One, false, 0},
    {"Piercing_Part3_eye_lash.png", {384, 390}, Scaling::One, false, 0},
};

constexpr Place kGunSwipeArrow{284.204315f, 607.743347f};
constexpr Place kEarHoleBar{363.089905f, 510.919373f};
constexpr Place kFarCotton{58.569862f, 268.427185f};

// Rows stand in kind order, kind 1 at index 0. The values are matched to KindLayout by position
// alone, so a field added or moved there has to be added or moved in all three rows.
const KindLayout kLayouts[3] = {
    {
        kBodyFigure,
        nullptr,
        nullptr,
        {365, 500, 0, 0, true},
        50,
        {365, 500, 0, 0, true},
        0,
        {120, 380},
        {370, 490, 0, 0, true},
        kGunSwipeArrow,
        0,
        "Phase1_thumb_ring-%d.png",
        "Phase_1_ring-%d.png",
        "Phase1_thumb_ring-2.png",
        {0, 0, 530, 496},
        0,
        {0, 0, 365, 440, true},
        {0, 0, 362, 447},
        {0, 0, 519, 493},
    },
    {
        kEarFigure,
        "Gun_1_part_1.png",
        "Gun_1_part_2.png",
        kEarHoleBar,
        40,
        {214.278366f, 532.965576f},
        2,
        kFarCotton,
        {-20, 70, 238.238998f, 460.085266f},
        kGunSwipeArrow,
        2,
        "Phase1_thumb_ring-%d.png",
        "Phase_1_ring-%d.png",
        "Phase1_thumb_ring-2.png",
        {0, 0, 338, 511},
        0.8f,
        {0, 0, 206, 471},
        {0, 0, 211.28328f, 523.9803f},
        {0, 0, 356.04547f, 503.01474f},
    },
    {
        kNoseFigure,
        "",
        "Gun_2_part_2.png",
        kEarHoleBar,
        40,
        {0, 0, 447.89462f, 629.8065f},
        0,
        kFarCotton,
        {452, 621},
        {478.824829f, 70, 0, 600},
        0,
        "Phase_3_thumb_ring-%d.png",
        "Phase_3_ring-%d.png",
        "Phase_3_thumb_ring-2.png",
        {0, 0, 225, 580},
        0.8f,
        {0, 0, 472, 602},
        {0, 0, 448.893f, 624.8147f},
        {0, 0, 232.24886f, 578.89014f},
    },
};

// The format must hold exactly one %d. numbered("tattoo-%d.png", 4) gives "tattoo-4.png"; a result
// longer than 127 characters is cut to fit the buffer.
std::string numbered(const char* format, int d) {
    char text[128];
    std::snprintf(text, sizeof text, format, d);
    return text;
}

// Both ends are included, so 1 to 7 adds seven names; nothing is added when first is greater than
// last.
void addNumbered(std::vector<std::string>& names, const char* format, int first, int last) {
    for (int d = first; d <= last; ++d) {
        names.push_back(numbered(format, d));
    }
}

}  // namespace

// I5_Width is added after scaling and so is not multiplied by SY. With SX and SY at 1, {365, 500,
// 0, 0, true} gives (365, 500 + I5_Width).
engine::Vec2 Place::value() const {
    const float extra = plusI5Width ? static_cast<float>(I5_Width) : 0.0f;
    return {x * SX() + dx, y * SY() + dy + extra};
}

const KindLayout& kindLayout(int kind) {
    // Kind 3 reads index 2. An unknown kind falls back to index 0, which keeps the lookup inside
    // the three rows.
    return kLayouts[isKnownKind(kind) ? kind - 1 : 0];
}

std::vector<std::string> namedPictures() {
    std::vector<std::string> names = {
        "Piercing_bg.png",
        "Piercing_next.png",
        "Piercing_prev.png",
        "levelBtn.png",
        "nextButton.png",
        "previousButton.png",
        "replay.png",
        "ppsPlayareaBG.png",
        "stretch-skin.png",
        "Black_Dot.png",
        "hint round.png",
        "hint_round2.png",
        "USE_TOOL_COTTON.png",
        "blood.png",
        "bowl.png",
        "Arrow_Swipe.png",
        "hint_arrow.png",
        kHole,
        kTweezersEmpty,
        kTweezersWithCotton,
        kClampOnSkin,
        kTattooCategory,
        "newSnowPartical.plist",
        "ToolCompleteHeartParticle.plist",
        "CottonParticle.plist",
        "Decorate_Particle.plist",
    };
    addNumbered(names, "Piercing_level%d.png", 1, 3);
    addNumbered(names, "Piercing_%d.png", 1, 3);
    addNumbered(names, kToolIcon, 1, kToolCount);
    addNumbered(names, kToolInHand, 1, kToolCount);
    addNumbered(names, kTattooThumbnail, 1, 7);
    addNumbered(names, kTattooSticker, 1, 7);
    // Names can repeat in the result: kinds 1 and 2 share their ring files, and kTattooCategory is
    // also number 4 of the thumbnails. A caller that needs each file once has to drop the doubles.
    for (const KindLayout& layout : kLayouts) {
        for (const FigurePicture& p : layout.figure) {
            names.emplace_back(p.file);
        }
        for (const char* part : {layout.gunPart1, layout.gunPart2}) {
            // The null test has to come first, since *part reads the first character and a kind
            // without a gun has null in both fields.
            if (part && *part) {
                names.emplace_back(part);
            }
        }
        names.emplace_back(layout.ringCategory);
        addNumbered(names, layout.ringThumbnail, 1, 7);
        addNumbered(names, layout.ringPicture, 1, 7);
    }
    return names;
}

std::vector<std::string> namedSounds() {
    std::vector<std::string> names = {
        "Other button.mp3", "Tap Button.mp3", "completion particle.mp3",
        kPointSound,        kParticleSound,   kStepDoneSound,
        kCottonSound,       kTissueSound,     kClampSound,
        kNeedleSound,       kClipSound,       kJewellerySound,
        kUnusedButtonSound,
    };
    // The bounds 3 and 11 are written out here, so a voice added behind sadVoice or happyVoice is
    // listed only once its bound is raised too.
    for (uint32_t r = 0; r < 3; ++r) {
        names.emplace_back(sadVoice(r));
    }
    for (uint32_t r = 0; r < 11; ++r) {
        names.emplace_back(happyVoice(r));
    }
    return names;
}

}  // namespace piercing
