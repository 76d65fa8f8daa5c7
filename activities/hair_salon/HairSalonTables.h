#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vec2.h"

// What the hair salon is built from: the strands' roots and default style, the panel's tools,
// bottles, pages and home places, and the pictures and sounds the scene names. No nodes.
namespace hairsalon {

constexpr int kFrontCount = 69;
constexpr int kBackCount = 67;
constexpr int kToolCount = 12;
constexpr int kBottleCount = 12;
constexpr int kFlagCount = 13;
constexpr int kPageCount = 6;
constexpr int kColourFlag = 11;

// Flag indices of the items whose behaviour the scene looks up by name.
enum Flag {
    ShampooFlag = 0,
    TowelFlag = 1,
    ShowerFlag = 2,
    GrowStickFlag = 3,
    ScissorFlag = 4,
    DryerFlag = 5,
    CombFlag = 6,
    StraightenerFlag = 7,
    CurlerFlag = 8,
    RollCurlerFlag = 9,
    TrimmerFlag = 10,
    ColourFlag = kColourFlag,
    LaserFlag = 12,
};

// A design position a·SX + b, c·SY + d.
struct Place {
    float xPerSX;
    float x;
    float yPerSY;
    float y;
    engine::Vec2 value() const;
};

// A root at (x·SX, yPerSY·SY + y).
struct RootSpec {
    float x;
    float yPerSY;
    float y;
    engine::Vec2 value() const;
};

struct StyleRow {
    float rotation;
    float length;
    int style;
};

struct ToolSpec {
    const char* name;
    const char* picture;
    int flag;
    Place home;
    Place shadow;
    // The home place (x·SX, y·SY) when the window is wider than tall.
    engine::Vec2 landscape;
};

struct BottleSlot {
    Place bottle;
    Place shadow;
    float landscapeX;
};

// What an item does when it acts: its first-use line (null for none) and its loop sound.
struct ItemSounds {
    const char* firstUseLine;
    const char* loopSound;
};

struct PageSpec {
    bool bottles;
    // Tool indices, or the first bottle index (six bottles).
    std::array<int, 3> tools;
    int firstBottle;
};

const std::array<RootSpec, kFrontCount>& frontRoots();
const std::array<RootSpec, kBackCount>& backRoots();
const std::array<StyleRow, kFrontCount>& frontStyle();
const std::array<StyleRow, kBackCount>& backStyle();

const std::array<ToolSpec, kToolCount>& tools();
const std::array<BottleSlot, 6>& bottleSlots();
const std::array<engine::Rgb, kBottleCount>& bottleColours();
// Pages 1 to 6.
const PageSpec& page(int number);
const std::array<ItemSounds, kFlagCount>& itemSounds();
const std::array<const char*, 12>& compliments();

// The picture of a style number and flutter frame (1 or 2); null for any other style.
const char* strandPicture(int style, int frame);

// Pictures of the face.
struct FacePictures {
    const char* eyebrows;
    const char* lips;
};
constexpr FacePictures kNormalFace{"Hairalon_EyeBrow_normal.png", "Hairsalon_Lips_Normal.png"};
constexpr FacePictures kHappyFace{"Hairalon_EyeBrow_happy.png", "Hairsalon_Lips_happy.png"};
constexpr FacePictures kAngryFace{"Hairalon_EyeBrow_angry.png", "Hairsalon_Lips_angry.png"};
constexpr FacePictures kSadFace{"Hairalon_EyeBrow_sad.png", "Hairsalon_Lips_sad.png"};
constexpr const char* kLeftEyeOpen = "hairsalon_eyeani_L1.png";
constexpr const char* kLeftEyeClosed = "hairsalon_eyeani_L2.png";
constexpr const char* kRightEyeOpen = "hairsalon_eyeani_R1.png";
constexpr const char* kRightEyeClosed = "hairsalon_eyeani_R2.png";
constexpr const char* kBlowLips = "Hairsalon_Lips_blow1.png";
constexpr const char* kBlowEyebrows1 = "Hairalon_EyeBrow_blow1.png";
constexpr const char* kBlowEyebrows2 = "Hairalon_EyeBrow_blow2.png";

// The member pictures of the scene.
constexpr const char* kHomePicture = "levelBtn.png";
constexpr const char* kNextPicture = "nextButton.png";
constexpr const char* kPreviousPicture = "previousButton.png";
constexpr const char* kBackgroundPicture = "Hairsalon_bg.png";
constexpr const char* kPanelPicture = "Hairsalon_Panel.png";
constexpr const char* kEyeWhitesPicture = "HairalonEyeBrowEyeWhitePart.png";
constexpr const char* kEyeBallsPicture = "Hairsalon_EyeBall.png";
constexpr const char* kBodyPicture = "Hairsalon_Body.png";
constexpr const char* kRightArrowPicture = "hairsalon_Right_Arrow.png";
constexpr const char* kLeftArrowPicture = "hairsalon_Left_Arrow.png";
constexpr const char* kGrowStickPicture = "hairsalon_hair_grow_stick.png";
constexpr const char* kHintHandPicture = "Indication_Hand.png";
constexpr const char* kProbePicture = "Black_Dot.png";
constexpr const char* kShampooHandPicture = "ShampooHand.png";
constexpr const char* kMovingTowelPicture = "hairsalon_moving_towel.png";
constexpr const char* kMovingShowerPicture = "hairsalon_moving_shower.png";
constexpr const char* kToolShadowFormat = "Hairsalon_Toll%d.png";
// The shadow picture of tool sprite 0 to 11.
std::string toolShadowPicture(int tool);
constexpr const char* kBottlePicture = "hairsalon_colourbottle.png";
constexpr const char* kBottleCapPicture = "hairsalon_colourbottlecap.png";
constexpr const char* kBottleShadowPicture = "colorbottle_shadow.png";
constexpr const char* kBottleOrnamentPicture = "hairsalon_frostfeastball.png";
constexpr const char* kBubblePicture = "ShampooBubble.png";
constexpr const char* kDropPicture = "sprywater.png";
constexpr const char* kDabPicture = "HairParticleImage.png";

constexpr const char* kSnowParticle = "New_Snow_Falling.plist";
constexpr const char* kShowerParticle = "shower_view1_particle.plist";
constexpr const char* kDryerParticle = "DrierNew.plist";
constexpr const char* kOilParticle = "HairOilParticalNew.plist";
constexpr const char* kHintParticle = "TapParticalNew.plist";

constexpr const char* kIntroLine = "NEED TO TAKE UP THE HAIR TREATMENT BEFORE THE FROSTFEAST.mp3";
constexpr const char* kCompletionLine = "WOW MY FACE IS GLOWING NOW .mp3";
constexpr const char* kTapButtonSound = "Tap Button.mp3";

// Every picture, particle file and sound the scene names, for the catalog check.
std::vector<std::string> namedPictures();
std::vector<std::string> namedParticles();
std::vector<std::string> namedSounds();

}  // namespace hairsalon
