#pragma once

#include <array>

#include "engine/base/Color.h"
#include "engine/base/Vec2.h"

// The shoe designer's catalog: pictures, positions (design units, before SX and SY) and sounds of
// its three steps. No nodes here.
namespace shoes {

constexpr int kPieceCount = 4;
// Paint targets of the second step: the four pieces, then the shoe body.
constexpr int kTargetCount = 5;
constexpr int kBodyTarget = 4;
constexpr int kItemCount = 10;

// Pictures of the shoe's surroundings, shared by the three steps.
inline constexpr const char* kBackground = "ShoesDesign_Bg_1.png";
inline constexpr const char* kTable = "shoeTabel.png";
inline constexpr const char* kShadow = "shoeShadow.png";
inline constexpr const char* kToolPanel = "Tool_Panel.png";
inline constexpr const char* kHomeButton = "levelBtn.png";
inline constexpr const char* kNextButton = "nextButton.png";
inline constexpr const char* kPreviousButton = "previousButton.png";
inline constexpr const char* kRightPanel = "Shoes_View2_Panel_R.png";
inline constexpr const char* kPageDown = "Shoes_Panel_Next.png";
inline constexpr const char* kPageUp = "Shoes_Panel_Back.png";

// The picture the second step saves and the third shows, in the writable folder.
inline constexpr const char* kShoeFile = "Shoes.png";

// First step.
inline constexpr const char* kPieceFormat = "Shoes_Part_%d_%d.png";
inline constexpr const char* kThumbFormat = "Shoes_PanelThumb_%d.png";
inline constexpr const char* kVariantNext = "Next_Button.png";
inline constexpr const char* kVariantPrevious = "Prev_Button.png";
inline constexpr const char* kMainShoe = "Shoes_Main.png";
inline constexpr const char* kSettingFormat = "ShoesPart[%d]";

struct PiecePlace {
    engine::Vec2 at;
    int z;
};
// Where piece k (index k - 1) stands in all three name forms, and its draw order.
inline constexpr std::array<PiecePlace, kPieceCount> kPiecePlaces = {{
    {{387, 625}, 1},
    {{386, 627}, 1},
    {{387, 625}, 1},
    {{386, 623}, 2},
}};
// The variants stored when the first step is built.
inline constexpr std::array<int, kPieceCount> kStartVariants = {1, 1, 0, 1};
// Where a variant step's burst plays, per piece.
inline constexpr std::array<engine::Vec2, kPieceCount> kBurstPoints = {{
    {505, 465},
    {242, 579},
    {496, 475},
    {304, 771},
}};
inline constexpr std::array<float, kPieceCount> kThumbX = {153, 309, 462, 618};

inline constexpr std::array<const char*, 12> kAppreciationLines = {
    "BEAUTIFUL .mp3",   "SO DIFFERENT .mp3", "UNIQUE .mp3",  "LOVELY .mp3",
    "INTERESTING .mp3", "COOL DESIGN .mp3",  "WOW .mp3",     "SO IMPRESSIVE.mp3",
    "AMAZING .mp3",     "WNDERFUL .mp3",     "TERRIFIC.mp3", "great .mp3",
};
inline constexpr const char* kPiecesIntro = "TIME TO MAKE SHOES FOR THE GLOAMNIGHT PARTY .mp3";
inline constexpr const char* kPiecesDone = "AW THE SHOE LOOKS SMART NOW.mp3";

// Second step.
struct TargetFiles {
    const char* picture;  // a format with the variant for the pieces
    const char* outline;
    engine::Vec2 labelAt;
};
inline constexpr std::array<TargetFiles, kTargetCount> kTargets = {{
    {"Shoes_View2_1_%d.png", "LShoes_View2_1_%d.png", {488, 462}},
    {"Shoes_View2_2_%d.png", "LShoes_View2_2_%d.png", {240, 587}},
    {"Shoes_View2_3_%d.png", "LShoes_View2_3_%d.png", {521, 470}},
    {"Shoes_View2_4_%d.png", "LShoes_View2_4_%d.png", {319, 706}},
    {"Shoes_View2_MainShoes.png", "LShoes_View2_MainShoes.png", {529, 535}},
}};
inline constexpr const char* kPaper = "BlankPaper.png";
inline constexpr const char* kLabelFont = "arial.ttf";
inline constexpr float kLabelSize = 40;
inline constexpr float kLabelSquare = 60;
inline constexpr std::array<engine::Rgb, kItemCount> kPalette = {{
    {247, 12, 222},
    {117, 10, 247},
    {254, 163, 33},
    {247, 8, 33},
    {25, 247, 37},
    {8, 180, 247},
    {247, 12, 156},
    {170, 8, 247},
    {16, 154, 107},
    {247, 196, 24},
}};
inline constexpr const char* kColourIconFormat = "Shoes_View2_Panel_Color_%d.png";
inline constexpr const char* kPatternIconFormat = "Shoes_View2_Pattern_%d.png";
inline constexpr const char* kPatternFormat = "ShoesView2_Pattern_%d.png";
inline constexpr const char* kPaintTabs[2] = {"Shoes_View2_Panel_Thumb_1.png",
                                              "Shoes_View2_Panel_Thumb_2.png"};
inline constexpr const char* kPaintItemButton = "Shoes_View2_Panel_button11.png";
inline constexpr const char* kPaintIntro = "TIME TO DESIGN THE SHOES.mp3";
inline constexpr const char* kPaintHowTo = "tap on the number and move the brush to paint.mp3";

// Third step.
inline constexpr const char* kStickerTabs[2] = {"View3_PanelItem_1.png", "View3_PanelItem_2.png"};
inline constexpr const char* kStickerButton = "Shoes_View2_Panel_button.png";
inline constexpr const char* kStickerIconFormat = "Shoes_View3_Sticker_%d.png";
inline constexpr const char* kStickerFormat = "Shoes_View3_StickerUsed_%d.png";
// The sticker files of tab t are numbered from kStickerFirst[t].
inline constexpr int kStickerFirst[2] = {1, 15};
// Null where a draw plays nothing.
inline constexpr std::array<const char*, 6> kStickerLines = {
    "GREAT ACCESORIES .mp3", "COOL .mp3",       "TERRIFIC .mp3",
    "FANTASTIC .mp3",        "GREAT WORK .mp3", nullptr,
};
inline constexpr std::array<const char*, 6> kOtherStickerLines = {
    "AWESOME.mp3",  "LOVELY STICKER .mp3", "WONDERFUL .mp3",
    "ROCKING .mp3", "FUNKY .mp3",          "STYLISH .mp3",
};
inline constexpr const char* kStickerIntro = "TIME TO DECORATE THE SHOES.mp3";
inline constexpr const char* kStickersDone = "HEY THE SHOES ARE LOOKING AWESOME .mp3";
inline constexpr const char* kDoneSound = "completion particle.mp3";
inline constexpr const char* kDoneParticles = "PhaseCompleteParticle.plist";

// The paged panel of ten item buttons of the second and third steps: four slots, top to
// bottom, each at (x SX, y SY + offset).
struct PanelPlace {
    float x;
    float y;
    float offset;
};
struct PagerLayout {
    PanelPlace panel;
    PanelPlace pageDown;
    PanelPlace pageUp;
    std::array<PanelPlace, 4> slots;
    const char* button;
};
inline constexpr PagerLayout kPaintPager = {
    {768, 580, 0},
    {700, 280, 0},
    {700, 885, 0},
    {{{700, 855, -50}, {700, 620, 45}, {700, 620, -90}, {700, 385, 0}}},
    kPaintItemButton};
inline constexpr PagerLayout kStickerPager = {
    {768, 620, 0},
    {705, 355, 0},
    {705, 885, 0},
    {{{705, 855, -50}, {705, 620, 62}, {705, 620, -62}, {705, 385, 50}}},
    kStickerButton};

}  // namespace shoes
