#pragma once

// The spa's pictures, positions, sounds and celebrations, shared by the files of SpaView. Design
// units; y values are as drawn before `I5_Height` is taken off.

#include <array>
#include <vector>

#include "engine/base/Vec2.h"

namespace spa {

constexpr int kPageCount = 7;
constexpr int kDropCount = 17;
constexpr int kProbeCount = 29;
constexpr int kPimpleCount = 8;
constexpr int kHairsPerSide = 3;
constexpr int kTowelCount = 5;
constexpr int kShowerCount = 4;

// Where parked sprites wait.
constexpr engine::Vec2 kParked{100000, 100000};

// One picture of the scene at a design position (y before `I5_Height` is taken off).
struct Placed {
    const char* picture;
    float x;
    float y;
};

// The face pictures, in the order they are built.
struct FaceSprites {
    Placed eyeWhite, eyeball, face, towel, openEyes, closedEyes, eyebrows, lips, dress;
};
const FaceSprites& face();

// Tray icons: x within the page, y before `I5_Height` is taken off.
struct TrayIcon {
    const char* picture;
    int page;
    float x;
    float y;
};
struct TrayIcons {
    std::array<TrayIcon, 3> soap;                // parts 1 to 3
    std::array<TrayIcon, kShowerCount> showers;  // pages 0, 1, 2, 4
    std::array<TrayIcon, kTowelCount> towels;    // pages 0, 1, 2, 4, 5
    std::array<TrayIcon, 2> blueCream;
    std::array<TrayIcon, 2> greenCream;
    TrayIcon tweezers;
    std::array<TrayIcon, 3> plates;
    TrayIcon steamer;
    std::array<TrayIcon, 2> powder;
};
const TrayIcons& trayIcons();
// The pimple remover's icon on page 3, x and y already scaled.
engine::Vec2 removerIconPosition();
engine::Vec2 tweezersIconPosition();

// Tool numbers of the showers and towels, page by page.
constexpr std::array<int, kShowerCount> kShowerTools = {2, 5, 8, 15};
constexpr std::array<int, kTowelCount> kTowelTools = {3, 6, 9, 16, 21};
constexpr int kSoapTool = 1;
constexpr int kBlueCreamTool = 4;
constexpr int kGreenCreamTool = 7;
constexpr int kRemoverTool = 10;
constexpr int kTweezersTool = 13;
constexpr int kCucumberTool = 14;
constexpr int kSteamerTool = 20;

// Positions of the drops, probes, pimples and stray hairs.
const std::array<engine::Vec2, kDropCount>& dropPositions();
// Lower-left corners of the mask probes, before `I5_Height` is taken off.
const std::array<engine::Vec2, kProbeCount>& probeCorners();
const std::array<engine::Vec2, kPimpleCount>& pimplePositions();
const std::array<engine::Vec2, kHairsPerSide>& leftHairPositions();
const std::array<engine::Vec2, kHairsPerSide>& rightHairPositions();

constexpr engine::Vec2 kFoamAt{377, 675};
constexpr engine::Vec2 kBlueMaskAt{374, 679};
constexpr engine::Vec2 kGreenMaskAt{375, 676};
constexpr engine::Vec2 kDirtAt[3] = {{374, 694}, {377, 698}, {375, 640}};
constexpr engine::Vec2 kLeftEyeMarkerAt{295, 650};
constexpr engine::Vec2 kRightEyeMarkerAt{460, 650};

// Picture and particle names.
inline constexpr const char* kBackground = "SpaV_I-Pad-BG.png";
inline constexpr const char* kBottomPanel = "SpaV_Bottom_Penal.png";
inline constexpr const char* kHomeButton = "levelBtn.png";
inline constexpr const char* kNextButton = "nextButton.png";
inline constexpr const char* kPreviousButton = "previousButton.png";
inline constexpr const char* kLeftArrow = "SpaV_Left_Button.png";
inline constexpr const char* kRightArrow = "SpaV_Right-Button.png";
inline constexpr const char* kFoam = "SpaV_Soap-Mask.png";
inline constexpr const char* kSoapInHand = "SpaV_Soap-Use.png";
inline constexpr const char* kShowerHead = "SpaV_Shower_Use.png";
inline constexpr const char* kHitArea = "DummyMove.png";
inline constexpr const char* kDirt[3] = {"SpaV_Dirts-Mask.png", "SpaV_Dirty-Mask.png",
                                         "SpaV_Grn_dots.png"};
inline constexpr const char* kBlueMask = "SpaV-Cream-Mask.png";
inline constexpr const char* kGreenMask = "SpaV_Grn_Cream-2_Mask.png";
inline constexpr const char* kDrop = "SpaView_WaterDrop.png";
inline constexpr const char* kTowelInHand = "SpaV_Towel_Use.png";
inline constexpr const char* kBlueApplier = "SpaV_Applier_Use.png";
inline constexpr const char* kGreenApplier = "SpaV_Grn_Creame_Applier_Use.png";
inline constexpr const char* kLeftHair = "SpaV_LeftEyeBrowHair-%d.png";
inline constexpr const char* kRightHair = "SpaV_RightEyeBrowHair-%d.png";
inline constexpr const char* kMarker = "Indication.png";
inline constexpr const char* kTweezersOpen = "SpaV_Tweezer_Open.png";
inline constexpr const char* kTweezersClosed = "SpaV_Tweezer_Close.png";
inline constexpr const char* kPimple = "SpaV_Pimple-1.png";
inline constexpr const char* kRemoverIcon = "SpaV_Pimple-Remover_Penal.png";
inline constexpr const char* kRemoverInHand = "SpaV_Pimple-Remover_Use.png";
inline constexpr const char* kLeftSlice = "SpaV_Cuke-1_Use.png";
inline constexpr const char* kRightSlice = "SpaV_Cuke-2_Use.png";
inline constexpr const char* kSteamerInHand = "SpaV_Steamer_Use.png";
inline constexpr const char* kPuffInHand = "SpaV_Pow_Applier_Use.png";

inline constexpr const char* kBubbles = "bubbleParticle.plist";
inline constexpr const char* kSpray = "shower_view1_particle.plist";
inline constexpr const char* kSteam = "steamSp.plist";
inline constexpr const char* kPowderDust = "hairoilparticle1.plist";
inline constexpr const char* kPluckBurst = "eyebrow_pra.plist";
inline constexpr const char* kPimpleBurst = "New_pimple.plist";

// Sounds.
inline constexpr const char* kIntroVoice = "I NEED TO VISIT THE SPA BEFORE THE FROSTFEAST.mp3";
inline constexpr const char* kFinaleVoice = "HEY I AM LOOKING BEAUTIFUL NOW .mp3";
inline constexpr const char* kApplyMaskVoice = "APPLY THE MASK .mp3";
inline constexpr const char* kSoapRub = "soap rub.mp3";
inline constexpr const char* kShowerLoop = "Shower1.mp3";
inline constexpr const char* kTowelWipe = "towel.mp3";
inline constexpr const char* kMaskRub = "green mask.mp3";
inline constexpr const char* kPluck = "eyebrow hair pick.mp3";
inline constexpr const char* kPimplePop = "pimple remove.mp3";
inline constexpr const char* kSlicePut = "Cucumber put.mp3";
inline constexpr const char* kSliceOff = "Cucumber pick out.mp3";
inline constexpr const char* kSteamLoop = "steam machine.mp3";
inline constexpr const char* kPowder = "Powder.mp3";
inline constexpr const char* kPickSound = "Tap Button.mp3";
// randomAppretiation's lines, by the random value modulo 12.
const std::array<const char*, 12>& appreciationLines();

// Each celebration of the visit: a burst on the celebration layer and, for most, a voice line.
enum class Celebration {
    SoapFoam,
    SoapWash,
    SoapDone,
    BlueApplied,
    BlueWashed,
    BlueDone,
    GreenApplied,
    GreenWashed,
    GreenDone,
    SlicesPlaced,
    SlicesWashed,
    CucumberDone,
    Steamed,
    SteamDone,
    BrowsPlucked,
    PimplesGone,
    Powdered,
    Count
};
struct CelebrationSpec {
    // Where the burst goes: (W/2, H/2 + 200), the blue or green mask's place, or (W/2, H/2).
    enum Where { AboveCentre, BlueMask, GreenMask, Centre } where;
    float delay;
    // Null: the burst's own sound only.
    const char* voice;
};
const CelebrationSpec& celebration(Celebration which);

// Every picture, particle file and sound the spa names, for the asset catalog.
std::vector<const char*> allPictures();
std::vector<const char*> allParticles();
std::vector<const char*> allSounds();

}  // namespace spa
