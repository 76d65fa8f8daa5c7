/*
 * Holds the face-painting scene's fixed data and the small helpers that turn it into names and
 * sprites. Lookups by tag or phase answer null for values without an entry, while lookups by book,
 * design or hair number trust the caller to stay in range. The two catalog functions at the end
 * gather names from these same tables and from numbered formats, so a change to a table shows up
 * there only as far as their loops reach.
 */
#include "activities/face_painting/FacePaintingTables.h"

#include <cstdio>

#include "engine/scene/Sprite.h"

namespace facepaint {

using engine::Rect;
using engine::Rgb;
using engine::Vec2;

// The list is built on the first call and shared afterwards. PlayArea2 makes one menu item per
// entry, in this order, and routes presses by tag, so tags have to stay unique. Phase 3 has no
// entries, which is why stepping goes from 2 straight to 4.
const std::vector<PanelItem>& panelItems() {
    static const std::vector<PanelItem> kItems = {
        {1, 501, "Ph1_Main_Panel_Brush_1.png", {115, 20}, -30},
        {1, 502, "Ph1_Main_Panel_Brush_2.png", {260, 15}, -30},
        {1, 503, "Ph1_Main_Panel_Stemp.png", {410, 20}, 0},
        {1, 504, "Ph1_Main_Panel_Stick.png", {580, 0}, 0},
        {1, 505, "Ph1_Main_Panel_Eraser.png", {700, 0}, 0},
        {2, 511, "Ph2_Main_Panel_Book_1.png", {120, -5}, 0},
        {2, 512, "Ph2_Main_Panel_Book_2.png", {330, -5}, 0},
        {2, 513, "Ph2_Main_Panel_Book_3.png", {550, -5}, 0},
        {2, 514, "Ph1_Main_Panel_Eraser.png", {720, 0}, 0},
        {4, 533, "Ph4_Main_Panel_Hair_icon.png", {175, 80}, 0},
        {4, 531, "Ph4_Main_Panel_Camera_icon.png", {370, 0}, 0},
        {4, 532, "Ph4_Main_Panel_Cap_icon.png", {580, 40}, 0},
        {5, 542, "Ph4_Main_Panel_Image_1.png", {125, 0}, 0},
        {5, 541, "Ph5_Main_Panel_Camera.png", {400, 0}, 0},
        {5, 543, "Ph4_Main_Panel_Images-2.png", {650, 0}, 0},
    };
    return kItems;
}

// The filler in slot 0 lets a colour number serve directly as the index: colour 5 is white and
// colour 7 is black.
const std::array<Rgb, 31>& paintColors() {
    static const std::array<Rgb, 31> kColors = {{
        {0, 0, 0},       {114, 9, 158},   {85, 42, 7},     {65, 156, 254},  {250, 236, 89},
        {255, 255, 255}, {0, 128, 0},     {0, 0, 0},       {255, 69, 0},    {255, 0, 0},
        {255, 192, 203}, {100, 149, 237}, {255, 0, 255},   {34, 139, 34},   {255, 215, 165},
        {95, 158, 160},  {0, 0, 128},     {128, 0, 0},     {0, 128, 128},   {178, 34, 34},
        {0, 100, 0},     {0, 255, 255},   {47, 79, 79},    {153, 50, 204},  {148, 0, 211},
        {255, 99, 71},   {210, 105, 30},  {188, 143, 143}, {255, 250, 210}, {220, 20, 60},
        {192, 192, 192},
    }};
    return kColors;
}

// Phase 1 has a line as well, which PlayArea2::startIntro plays. Phase 3 and unknown numbers give
// null, so the result needs a test before it is played or stored.
const char* phaseVoice(int phase) {
    switch (phase) {
        case 1:
            return "YOU NEED TO GET READY FOR THE PARTY.mp3";
        case 2:
            return "TIME TO DO SOME FACE PAINTING.mp3";
        case 4:
            return "TIME TO DO SOME MAKE OVER.mp3";
        case 5:
            return "Ph5_LET'S DO A PHOTO SESSION.mp3";
        default:
            return nullptr;
    }
}

// Both erasers, 505 in phase 1 and 514 in phase 2, share one line. The books and the tools of
// phases 4 and 5 have none and give null.
const char* toolVoice(int tag) {
    switch (tag) {
        case 501:
            return "TIME TO DO SOME FACE PAINTING .mp3";
        case 502:
            return "LET'S CHANGE THE BRUSH .mp3";
        case 503:
            return "TIME TO PUT SOME STICKERS .mp3";
        case 504:
            return "TIME TO ADD SOME SPARKLES .mp3";
        case 505:
        case 514:
            return "LET'S REMOVE THIS .mp3";
        default:
            return nullptr;
    }
}

// The book number is turned into an index without a check, so it must be 1 to 3.
Vec2 bookMaskPosition(int book) {
    static constexpr Vec2 kMasks[] = {{345, 665}, {327, 665}, {324, 665}};
    return kMasks[book - 1];
}

// Each outline sits 45 units above its book's mask and 10 or 11 units to the right: book 1 goes
// from (345, 665) to (356, 710). Moving a mask means moving its outline by the same amount.
Vec2 bookOutlinePosition(int book) {
    static constexpr Vec2 kOutlines[] = {{356, 710}, {337, 710}, {334, 710}};
    return kOutlines[book - 1];
}

// Designs 1 to 3 run down the left half and 4 to 6 down the right, with the middle one of each
// three set inward: x is 174, 305, 174 on the left and 593, 468, 600 on the right. n must be 1 to
// 6.
Vec2 designItemPosition(int n) {
    static constexpr Vec2 kItems[] = {{174, 711}, {305, 585}, {174, 455},
                                      {593, 703}, {468, 573}, {600, 449}};
    return kItems[n - 1];
}

// These strings are file names, so the spaces before the extension and the spelling are part of
// the key and must match the sound files exactly.
const std::array<const char*, 9>& bookCompliments() {
    static const std::array<const char*, 9> kLines = {
        "AMAZING DESIGN .mp3", "AWESOME STYLE .mp3", "GOOD 1.mp3",
        "GREAT CHOICE .mp3",   "HMM VERY NICE .mp3", "NICE CHOICE .mp3",
        "UNIQUE STYLE .mp3",   "WNDERFUL .mp3",      "WONDERFUL STYLE .mp3"};
    return kLines;
}

// Each rectangle is x, y, width, height: the first covers x 232 to 498 and y 714 to 779.
const std::array<Rect, 2>& tapExclusions() {
    static const std::array<Rect, 2> kRects = {Rect(232, 714, 266, 65), Rect(295, 589, 152, 39)};
    return kRects;
}

// The last rectangle, x 146 to 691 and y 683 to 783, takes in the whole first tap area. The second
// tap area has no counterpart here, so a point such as (370, 600) is excluded for a tap but not
// for a drag.
const std::array<Rect, 6>& dragExclusions() {
    static const std::array<Rect, 6> kRects = {Rect(166, 288, 60, 114), Rect(540, 288, 70, 120),
                                               Rect(216, 283, 60, 46),  Rect(502, 276, 50, 51),
                                               Rect(300, 330, 160, 40), Rect(146, 683, 545, 100)};
    return kRects;
}

// The offsets differ by at most 5 units on either axis, to seat each picture on the same head. n
// must be 1 to 9, the same range as the hair pictures in allPictures.
Vec2 hairPosition(int n) {
    static constexpr Vec2 kHair[] = {{366, 445}, {363, 440}, {366, 445}, {367, 440}, {365, 444},
                                     {362, 440}, {364, 444}, {365, 445}, {365, 442}};
    return kHair[n - 1];
}

const std::array<const char*, 3>& capPrompts() {
    static const std::array<const char*, 3> kPrompts = {
        "Choose the cap for the  Frostfeast party.mp3", "Ph4_CHOOSE THE CAP YOU LOVE .mp3",
        "Ph4_CHOOSE YOUR FAVORITE CAP .mp3"};
    return kPrompts;
}

const std::array<const char*, 3>& hairPrompts() {
    static const std::array<const char*, 3> kPrompts = {
        "Ph4_CHOOSE ANY OF HAIR STYLE OF YOUR CHOICE .mp3",
        "Ph4_CHOOSE THE HAIR STYLE YOU LOVE .mp3", "Ph4_CHOOSE YOUR FAVORITE HAIR STYLE .mp3"};
    return kPrompts;
}

// Four of the nine draws speak (0, 2, 6 and 8); 1, 3, 4, 5 and 7 return a null voice with 0
// seconds. allSounds repeats the speaking draws by hand, so a new case has to be added there too.
Compliment backdropCompliment(unsigned draw) {
    switch (draw) {
        case 0:
            return {"Ph5_THAT'S BEAUTIFUL .mp3", 1.28f};
        case 2:
            return {"Ph5_LOOKING GREAT .mp3", 1.25f};
        case 6:
            return {"Ph5_COOL .mp3", 0.99f};
        case 8:
            return {"Ph5_THAT'S AWESOME .mp3", 1.15f};
        default:
            return {nullptr, 0};
    }
}

// The format must hold exactly one integer placeholder. Text beyond 159 characters is cut off, as
// snprintf keeps room for the terminator.
std::string numbered(const char* format, int n) {
    char text[160];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

std::string numbered(const char* format, int a, int b) {
    char text[160];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

// The null test comes before the sprite is used, and the null is passed on, so callers that store
// the result have to expect it.
engine::Sprite* addSprite(engine::Node* parent, const std::string& file, Vec2 point, int z,
                          float sx, float sy) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    if (!sprite) {
        return nullptr;
    }
    sprite->setPosition(point);
    sprite->setScale(sx, sy);
    parent->addChild(sprite, z);
    return sprite;
}

namespace {

// Both ends are included: 1 to 3 adds three names. A range with from above to adds nothing.
void addNumbered(std::vector<std::string>& list, const char* format, int from, int to) {
    for (int n = from; n <= to; ++n) {
        list.push_back(numbered(format, n));
    }
}

}  // namespace

// The result may hold a name more than once: Ph4_boy_cap_1.png, for one, is in the fixed list and
// in the numbered run below. A user of the list must accept repeats.
std::vector<std::string> allPictures() {
    std::vector<std::string> list = {"i-pad.png",
                                     "levelBtn.png",
                                     "nextButton.png",
                                     "FP_panel.png",
                                     "nextBtn.png",
                                     "ClearAll.png",
                                     "FreeHandBackground_1.png",
                                     "brush_Bg_Gray.png",
                                     "Ph2_Book_1_FaceMask_Used_1.png",
                                     "Ph3_Book_2_FaceMask_Eraser1.png",
                                     "Ph3_Book_2_FaceMask_Eraser.png",
                                     "Ph3_Book_1_FaceMask_1.png",
                                     "ph1_penal_11.png",
                                     "Ph2_brush_panel.png",
                                     "Ph2_brush_1.png",
                                     "Ph2_brush_2.png",
                                     "Panel_Color1.png",
                                     "Panel_up-button.png",
                                     "Panel_down-button.png",
                                     "Color_Selector.png",
                                     "Ph2_black-part.png",
                                     "Ph2_book.png",
                                     "Setting_close.png",
                                     "char3_face.png",
                                     "Pencil_Brush.png",
                                     "Ph4_boy_cap_1.png",
                                     "ch1_hair_1.png",
                                     "Ph5_midle_part1.png",
                                     "Ph5_bottam-_role.png",
                                     "Ph5_top_role.png",
                                     "Ph5_frame.png",
                                     "black-images.png",
                                     "Ch_G1_body.png",
                                     "char3_white_part_L.png",
                                     "Makeupview_Eyeball0.png",
                                     "FPeye-lash.png",
                                     "ch1_eye_brow_normal.png",
                                     "ch1_normal.png",
                                     "ch1_Sad.png",
                                     "ch1_eye_brow_Sad.png",
                                     "ch1_Tired.png",
                                     "ch1_eye_brow_Tired.png",
                                     "ch1_weird.png",
                                     "ch1_eye_brow_weird.png",
                                     "ch1_Pain.png",
                                     "ch1_eye_brow_pain.png",
                                     "ch1_WonderFull.png",
                                     "ch1_eye_brow_WonderFull.png"};
    // Reading the panel table keeps new tools covered without another edit. The eraser picture
    // comes in twice, once for each eraser tag.
    for (const PanelItem& item : panelItems()) {
        list.push_back(item.picture);
    }
    addNumbered(list, "Ph1_blur_brush_%d.png", 1, 3);
    addNumbered(list, "Ph1_sharp_brush_%d.png", 1, 3);
    addNumbered(list, "Ph1_blur_brush_color_%d.png", 1, 3);
    addNumbered(list, "Ph1_sharp_brush_color-%d.png", 1, 3);
    // Three books with six designs each, and three pictures per design, make 54 names.
    for (int b = 1; b <= 3; ++b) {
        for (int n = 1; n <= 6; ++n) {
            list.push_back(numbered("Ph2_Book_%d_FaceMask_Used_%d.png", b, n));
            list.push_back(numbered("Ph2_Book_%d_Thumb_%d.png", b, n));
            // The book number is already written into the chosen format, so only n is filled in: b
            // = 2 and n = 4 give Ph2_Book_2_FaceMask_4.png.
            list.push_back(numbered(b == 1   ? "Ph2_Book_1_FaceMask_%d.png"
                                    : b == 2 ? "Ph2_Book_2_FaceMask_%d.png"
                                             : "Ph2_Book_3_FaceMask_%d.png",
                                    n));
        }
    }
    addNumbered(list, "Ph1_stemp_%d.png", 1, 10);
    addNumbered(list, "Ph1_gliter_%d.png", 1, 10);
    addNumbered(list, "Ph4_boy_cap_%d.png", 1, 10);
    addNumbered(list, "Ph4_girl_cap_thamb_%d.png", 1, 10);
    // Nine styles, one for each position that hairPosition knows; the caps above run to ten.
    addNumbered(list, "FacePaintHairThumb_%d.png", 1, 9);
    addNumbered(list, "FacePaintHair_%d.png", 1, 9);
    addNumbered(list, "PinchBtn_%d.png", 1, 3);
    addNumbered(list, "Ph5_midle_part%d.png", 1, 4);
    addNumbered(list, "Ch1_EyeL_%d.png", 1, 3);
    addNumbered(list, "ch1_happy_%d.png", 1, 2);
    addNumbered(list, "ch1_eye_brow_happy_%d.png", 1, 2);
    return list;
}

std::vector<std::string> allSounds() {
    std::vector<std::string> list = {"Tap Button.mp3",
                                     "Other button.mp3",
                                     "play button.mp3",
                                     "ph1_tap button.mp3",
                                     "ph1_sparkle stemp.mp3",
                                     "ph1_sparkle gliter.mp3",
                                     "SELECT YOUR FAVORITE DESIGN .mp3",
                                     "Ph4_CAMERA CLICK.mp3",
                                     "Ph5_CAMERA CLICK.mp3",
                                     "Camera Click.mp3",
                                     "Ph5_TIME TO CHANGE THE BACKGROUND .mp3",
                                     "Ph5_role close.mp3",
                                     "Ph5_role open.mp3",
                                     "Ex_happy_full.mp3",
                                     "Ex_Sad.mp3",
                                     "Ex_Tired.mp3",
                                     "Ex_weird.mp3",
                                     "Ex_Pain.mp3",
                                     "Ex_WonderFull.mp3",
                                     "Eraser_Move.mp3",
                                     "color paint.mp3",
                                     "particleSound.mp3"};
    // Phase 3 is left out on purpose: its voice is null, and building a std::string from a null
    // pointer is undefined.
    for (int phase : {1, 2, 4, 5}) {
        list.push_back(phaseVoice(phase));
    }
    // Tag 514 is not listed because it speaks the same line as 505.
    for (int tag : {501, 502, 503, 504, 505}) {
        list.push_back(toolVoice(tag));
    }
    for (const char* line : bookCompliments()) {
        list.push_back(line);
    }
    for (const char* line : capPrompts()) {
        list.push_back(line);
    }
    for (const char* line : hairPrompts()) {
        list.push_back(line);
    }
    // Only the speaking draws may appear here, since the others would push a null pointer into a
    // string list.
    for (unsigned draw : {0u, 2u, 6u, 8u}) {
        list.push_back(backdropCompliment(draw).voice);
    }
    return list;
}

}  // namespace facepaint
