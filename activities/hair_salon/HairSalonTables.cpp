/*
 * Holds the salon's fixed data: hair roots, the starting hairstyle, tools, bottles, colours,
 * pages, sounds and picture names. The constant tables are private to the file and are read
 * through accessors that return references or, for pages and strand pictures, look up one entry by
 * a number counted from 1. Positions are stored unscaled and are scaled when they are asked for.
 * Several tables refer to one another by index, so the order of their rows carries meaning. The
 * functions at the end gather file names from the constants and tables into flat lists.
 */
#include "activities/hair_salon/HairSalonTables.h"

#include <cstdio>

#include "common/DesignScale.h"

namespace hairsalon {

// The first part of each coordinate grows with the scale while the offset stays fixed: with SX()
// 0.5, xPerSX 100 and x 20 the result is 70, not 60. The scale is read at each call, which lets
// the tables themselves be compile-time constants.
engine::Vec2 Place::value() const {
    return {xPerSX * SX() + x, yPerSY * SY() + y};
}

// Only y has a fixed offset here; x is purely scaled. A root whose offset is zero follows the
// scale in both directions.
engine::Vec2 RootSpec::value() const {
    return {x * SX(), yPerSY * SY() + y};
}

namespace {

// Front roots: an arc from the left temple over the forehead to the right temple (0 to 29), then
// two arcs higher up the head. Roots 0 and 1 sit a fixed step above the arc's line.
constexpr std::array<RootSpec, kFrontCount> kFrontRoots = {{
    {210.28f, 70.0f, 657.76f}, {209.29f, 50.0f, 673.73f}, {212.28f, 691.7f, 0.0f},
    {220.27f, 707.68f, 0.0f},  {230.25f, 721.66f, 0.0f},  {239.24f, 734.63f, 0.0f},
    {251.22f, 746.61f, 0.0f},  {262.2f, 755.6f, 0.0f},    {276.18f, 765.58f, 0.0f},
    {292.15f, 771.57f, 0.0f},  {307.13f, 775.57f, 0.0f},  {324.1f, 779.56f, 0.0f},
    {339.07f, 781.56f, 0.0f},  {355.05f, 784.55f, 0.0f},  {369.02f, 785.55f, 0.0f},
    {385.0f, 784.55f, 0.0f},   {399.97f, 783.55f, 0.0f},  {412.95f, 780.56f, 0.0f},
    {427.93f, 777.56f, 0.0f},  {442.9f, 771.57f, 0.0f},   {456.88f, 764.59f, 0.0f},
    {469.86f, 756.6f, 0.0f},   {481.84f, 750.61f, 0.0f},  {493.82f, 739.63f, 0.0f},
    {504.8f, 727.65f, 0.0f},   {512.79f, 714.67f, 0.0f},  {517.78f, 699.69f, 0.0f},
    {520.77f, 684.72f, 0.0f},  {522.77f, 666.75f, 0.0f},  {523.77f, 652.77f, 0.0f},
    {228.26f, 735.63f, 0.0f},  {234.25f, 747.61f, 0.0f},  {241.23f, 758.6f, 0.0f},
    {253.21f, 769.58f, 0.0f},  {267.19f, 777.56f, 0.0f},  {279.17f, 785.55f, 0.0f},
    {294.15f, 792.54f, 0.0f},  {311.12f, 794.54f, 0.0f},  {327.09f, 797.53f, 0.0f},
    {344.07f, 797.53f, 0.0f},  {359.04f, 801.52f, 0.0f},  {376.01f, 801.52f, 0.0f},
    {391.99f, 802.52f, 0.0f},  {408.96f, 798.53f, 0.0f},  {424.93f, 796.53f, 0.0f},
    {440.91f, 788.55f, 0.0f},  {455.88f, 781.56f, 0.0f},  {469.86f, 774.57f, 0.0f},
    {481.84f, 764.59f, 0.0f},  {494.82f, 753.6f, 0.0f},   {500.81f, 739.63f, 0.0f},
    {257.21f, 782.56f, 0.0f},  {269.19f, 792.54f, 0.0f},  {281.17f, 800.53f, 0.0f},
    {296.14f, 805.52f, 0.0f},  {310.12f, 811.51f, 0.0f},  {324.1f, 812.51f, 0.0f},
    {340.07f, 812.51f, 0.0f},  {355.05f, 814.5f, 0.0f},   {370.02f, 815.5f, 0.0f},
    {385.0f, 816.5f, 0.0f},    {399.97f, 813.5f, 0.0f},   {413.95f, 812.51f, 0.0f},
    {426.93f, 808.51f, 0.0f},  {439.91f, 802.52f, 0.0f},  {450.89f, 798.53f, 0.0f},
    {463.87f, 790.54f, 0.0f},  {476.85f, 783.55f, 0.0f},  {488.83f, 771.57f, 0.0f},
}};

// Back roots: down the left side of the face, under the chin, up the right side (0 to 35), then
// over the top of the head back to the left temple.
constexpr std::array<RootSpec, kBackCount> kBackRoots = {{
    {223.26f, 613.83f, 0.0f}, {224.26f, 600.85f, 0.0f}, {224.26f, 585.88f, 0.0f},
    {226.26f, 566.91f, 0.0f}, {229.25f, 548.94f, 0.0f}, {233.25f, 533.96f, 0.0f},
    {238.24f, 517.99f, 0.0f}, {245.23f, 504.01f, 0.0f}, {252.22f, 489.04f, 0.0f},
    {259.2f, 474.06f, 0.0f},  {269.19f, 462.08f, 0.0f}, {281.17f, 452.1f, 0.0f},
    {292.15f, 443.11f, 0.0f}, {304.13f, 431.13f, 0.0f}, {315.11f, 425.14f, 0.0f},
    {328.09f, 417.16f, 0.0f}, {340.07f, 410.17f, 0.0f}, {352.05f, 405.18f, 0.0f},
    {361.04f, 403.18f, 0.0f}, {377.01f, 402.18f, 0.0f}, {391.99f, 409.17f, 0.0f},
    {407.96f, 415.16f, 0.0f}, {421.94f, 424.14f, 0.0f}, {435.91f, 436.12f, 0.0f},
    {447.89f, 446.11f, 0.0f}, {460.87f, 455.09f, 0.0f}, {471.86f, 469.07f, 0.0f},
    {477.85f, 477.06f, 0.0f}, {483.84f, 491.03f, 0.0f}, {490.82f, 506.01f, 0.0f},
    {496.81f, 523.98f, 0.0f}, {503.8f, 541.95f, 0.0f},  {507.8f, 558.92f, 0.0f},
    {511.79f, 579.89f, 0.0f}, {514.78f, 597.86f, 0.0f}, {517.78f, 614.83f, 0.0f},
    {516.78f, 631.8f, 0.0f},  {515.78f, 650.77f, 0.0f}, {514.78f, 668.74f, 0.0f},
    {511.79f, 687.71f, 0.0f}, {508.79f, 708.68f, 0.0f}, {503.8f, 727.65f, 0.0f},
    {497.81f, 743.62f, 0.0f}, {487.83f, 760.59f, 0.0f}, {476.85f, 775.57f, 0.0f},
    {463.87f, 787.55f, 0.0f}, {447.89f, 795.53f, 0.0f}, {435.91f, 799.53f, 0.0f},
    {420.94f, 805.52f, 0.0f}, {404.97f, 807.51f, 0.0f}, {390.99f, 808.51f, 0.0f},
    {376.01f, 807.51f, 0.0f}, {364.03f, 808.51f, 0.0f}, {346.06f, 808.51f, 0.0f},
    {330.09f, 807.51f, 0.0f}, {315.11f, 805.52f, 0.0f}, {300.14f, 800.53f, 0.0f},
    {285.16f, 793.54f, 0.0f}, {270.19f, 781.56f, 0.0f}, {258.21f, 772.57f, 0.0f},
    {248.22f, 762.59f, 0.0f}, {240.24f, 750.61f, 0.0f}, {234.25f, 734.63f, 0.0f},
    {227.26f, 718.66f, 0.0f}, {224.26f, 702.69f, 0.0f}, {221.27f, 685.71f, 0.0f},
    {218.27f, 668.74f, 0.0f},
}};

// The default hairstyle: rotation, length (times SY) and style number of each strand.
constexpr std::array<StyleRow, kFrontCount> kFrontStyle = {{
    {-136.983627f, 0.67867f, 2},
    {-136.983627f, 0.68144f, 2},
    {-136.983627f, 0.698061f, 3},
    {-136.983627f, 0.728532f, 3},
    {-136.169403f, 0.761773f, 3},
    {-135.680435f, 0.803324f, 3},
    {-135.567551f, 0.850416f, 3},
    {-135.772125f, 0.889197f, 3},
    {-135.80719f, 0.936288f, 3},
    {-136.017197f, 1.0f, 3},
    {-136.24942f, 1.0f, 3},
    {-135.991501f, 1.0f, 3},
    {131.867676f, 1.0f, 3},
    {132.949737f, 1.0f, 3},
    {133.953766f, 1.0f, 3},
    {134.249496f, 1.0f, 3},
    {134.39711f, 1.0f, 3},
    {134.537918f, 1.0f, 3},
    {134.776276f, 1.0f, 3},
    {135.0f, 1.0f, 3},
    {135.209213f, 1.0f, 3},
    {135.209213f, 1.0f, 3},
    {135.209213f, 0.963989f, 3},
    {135.209213f, 0.919668f, 3},
    {135.209213f, 0.875346f, 3},
    {135.209213f, 0.836565f, 3},
    {135.209213f, 0.819945f, 3},
    {135.209213f, 0.808864f, 3},
    {135.209213f, 0.811634f, 3},
    {135.209213f, 0.808864f, 3},
    {-132.673859f, 0.761773f, 3},
    {-132.673859f, 0.795014f, 3},
    {-132.673859f, 0.828255f, 3},
    {-132.673859f, 0.872576f, 3},
    {-135.238648f, 0.916898f, 3},
    {-135.123184f, 0.955679f, 3},
    {-135.939178f, 1.0f, 3},
    {-135.991501f, 1.0f, 3},
    {-136.469009f, 1.0f, 3},
    {131.867676f, 1.0f, 3},
    {132.949737f, 1.0f, 3},
    {133.953766f, 1.0f, 3},
    {133.953766f, 1.0f, 3},
    {134.249496f, 1.0f, 3},
    {134.39711f, 1.0f, 3},
    {134.776276f, 1.0f, 3},
    {135.0f, 1.0f, 3},
    {135.209213f, 1.0f, 3},
    {135.209213f, 0.966759f, 3},
    {135.209213f, 0.919668f, 3},
    {135.209213f, 0.883657f, 3},
    {-134.999802f, 0.903047f, 3},
    {-135.123184f, 0.944598f, 3},
    {-134.871643f, 0.98615f, 3},
    {-134.866272f, 1.0f, 3},
    {-136.469009f, 1.0f, 3},
    {-136.332504f, 1.0f, 3},
    {123.700058f, 1.0f, 3},
    {131.867676f, 1.0f, 3},
    {131.867676f, 1.0f, 3},
    {132.949737f, 1.0f, 3},
    {133.953766f, 1.0f, 3},
    {134.249496f, 1.0f, 3},
    {134.39711f, 1.0f, 3},
    {134.537918f, 1.0f, 3},
    {130.118942f, 1.0f, 3},
    {129.685669f, 0.966759f, 3},
    {129.436874f, 0.911357f, 3},
    {129.685669f, 0.880886f, 3},
}};

// Uses the same columns as the front style. The first row turns its strand by about -137 degrees,
// gives it about 0.74 of full length and picks style 2, the curl pictures. The size is fixed by
// kBackCount: a row too many won't compile, but a row too few does and leaves default-filled rows
// at the end. Style numbers have to stay within 1 to 3, the range strandPicture accepts.
constexpr std::array<StyleRow, kBackCount> kBackStyle = {{
    {-136.983627f, 0.736842f, 2}, {-136.983627f, 0.736842f, 2}, {-136.983627f, 0.753463f, 2},
    {-136.983627f, 0.745152f, 2}, {-144.883347f, 0.867036f, 2}, {-144.883347f, 0.891967f, 2},
    {-144.883347f, 0.914127f, 2}, {-144.883347f, 0.927978f, 2}, {-144.883347f, 1.025762f, 2},
    {-155.738434f, 0.994737f, 2}, {-155.738434f, 1.0f, 2},      {-155.738434f, 1.0f, 2},
    {-155.738434f, 1.0f, 2},      {-155.738434f, 1.0f, 2},      {-155.738434f, 1.0f, 1},
    {-155.738434f, 1.0f, 1},      {-155.738434f, 1.0f, 1},      {170.39241f, 1.0f, 1},
    {170.39241f, 1.0f, 1},        {170.554779f, 1.0f, 1},       {170.39241f, 1.0f, 1},
    {126.977837f, 0.808864f, 3},  {126.977837f, 0.783934f, 2},  {126.977837f, 0.956233f, 2},
    {126.977837f, 0.905817f, 2},  {126.977837f, 0.880886f, 2},  {126.977837f, 0.867036f, 2},
    {126.977837f, 0.853186f, 2},  {114.611015f, 0.795014f, 2},  {114.611015f, 0.781163f, 2},
    {114.611015f, 0.761773f, 2},  {114.611015f, 0.739612f, 2},  {114.905083f, 0.731302f, 2},
    {114.905083f, 0.717452f, 2},  {135.209213f, 0.836565f, 2},  {135.209213f, 0.819945f, 2},
    {135.209213f, 0.828255f, 3},  {135.209213f, 0.825485f, 3},  {135.209213f, 0.833795f, 3},
    {135.209213f, 0.853186f, 3},  {135.209213f, 0.855956f, 3},  {135.209213f, 0.878116f, 3},
    {135.209213f, 0.897507f, 3},  {132.949737f, 0.911357f, 3},  {130.118942f, 0.927978f, 3},
    {130.118942f, 0.975069f, 3},  {134.776276f, 1.0f, 3},       {134.537918f, 1.0f, 3},
    {134.39711f, 1.0f, 3},        {134.249496f, 1.0f, 3},       {133.953766f, 1.0f, 3},
    {132.949737f, 1.0f, 3},       {132.949737f, 1.0f, 3},       {131.867676f, 1.0f, 3},
    {-136.332504f, 1.0f, 3},      {-136.469009f, 1.0f, 3},      {-135.939178f, 1.0f, 3},
    {-135.123184f, 0.983379f, 3}, {-135.238648f, 0.930748f, 3}, {-133.986984f, 0.889197f, 3},
    {-132.673859f, 0.850416f, 3}, {-132.673859f, 0.811634f, 3}, {-135.680435f, 0.772853f, 3},
    {-136.983627f, 0.761773f, 3}, {-136.983627f, 0.742382f, 3}, {-136.983627f, 0.728532f, 3},
    {-136.983627f, 0.714681f, 2},
}};

// A row's position is the tool's number: it indexes tools_ and toolShadows_, is what kPages lists,
// and decides the number in the shadow picture's name, so reordering rows changes all of these.
// The flag is a separate numbering, used for activeFlags_ and kItemSounds; the comb is row 4 here,
// while comb.mp3 is entry 6 of the sounds. The last pair of each row is the landscape position,
// which toolHome scales by SX() and SY().
constexpr std::array<ToolSpec, kToolCount> kTools = {{
    {"shampoo",
     "hairsalon_panel_shampoo.png",
     ShampooFlag,
     {113, 0, 50, 156},
     {133, -20, 156, 50},
     {170, 216}},
    {"towel",
     "hairsalon_panel_towel.png",
     TowelFlag,
     {360, 0, 70, 90},
     {360, 0, 70, 90},
     {529, 125}},
    {"shower",
     "hairsalon_panel_shower.png",
     ShowerFlag,
     {683, 0, 40, 135},
     {683, -40, 135, -320},
     {887, 139}},
    {"grow stick",
     "hairsalon_panel_hairgrow.png",
     GrowStickFlag,
     {113, 0, 70, 120},
     {113, 0, 70, 120},
     {179, 224}},
    {"comb",
     "hairsalon_panel_comb.png",
     CombFlag,
     {370, 0, 70, 115},
     {370, 0, 70, 115},
     {526, 127}},
    {"dryer",
     "hairsalon_panelHairDryer.png",
     DryerFlag,
     {625, 0, 80, 100},
     {625, 0, 80, 100},
     {830, 127}},
    {"scissor",
     "hairsalon_panel_scissor.png",
     ScissorFlag,
     {150, 0, 80, 100},
     {150, 0, 80, 100},
     {231, 108}},
    {"trimmer",
     "hairsalon_panel_rimmer.png",
     TrimmerFlag,
     {390, 0, 80, 130},
     {390, 0, 80, 130},
     {538, 140}},
    {"straightener",
     "hairsalon_panel_hairtatner.png",
     StraightenerFlag,
     {175, 0, 80, 125},
     {175, 0, 80, 125},
     {225, 170}},
    {"curler",
     "hairsalon_panel_haircurler.png",
     CurlerFlag,
     {417, 0, 80, 125},
     {390, 25, 75, 130},
     {512, 116}},
    {"roll curler",
     "hairsalon_panelhairollcurler.png",
     RollCurlerFlag,
     {627, 0, 80, 125},
     {627, 0, 85, 125},
     {857, 113}},
    {"laser",
     "hairsalon_panel_lezar.png",
     LaserFlag,
     {617, 0, 70, 120},
     {617, 0, 65, 125},
     {848, 140}},
}};

// Six slots serve both bottle pages; callers take the bottle number modulo 6 to find one. The last
// number is the landscape x, in steps of 150 from 125 to 875; the landscape y is the same for all
// slots and is set in bottleHome.
constexpr std::array<BottleSlot, 6> kBottleSlots = {{
    {{93, 0, 80, 120}, {109, -20, 75, 45}, 125},
    {{208, 0, 80, 120}, {230, -20, 75, 45}, 275},
    {{323, 0, 80, 120}, {347, -20, 75, 45}, 425},
    {{438, 0, 80, 120}, {458, -20, 75, 45}, 575},
    {{553, 0, 80, 120}, {572, -20, 75, 45}, 725},
    {{668, 0, 80, 120}, {692, -20, 75, 45}, 875},
}};

// One entry per bottle: the first six go with page 5 and the rest with page 6. Entry 7, a near
// black, thus falls on the second slot of page 6. Choosing a bottle reads the sprite's colour, not
// this table.
constexpr std::array<engine::Rgb, kBottleCount> kBottleColours = {{
    {26, 159, 202},
    {6, 68, 185},
    {65, 0, 112},
    {76, 231, 41},
    {255, 240, 205},
    {255, 0, 0},
    {251, 81, 0},
    {10, 10, 10},
    {219, 0, 168},
    {204, 253, 76},
    {60, 14, 8},
    {250, 222, 130},
}};

// Row 0 is page 1. A tool page lists three tool numbers and enterPage activates the first, so page
// 3 opens with tool 6, the scissor, and the order within a row matters. A bottle page leaves that
// list empty and gives the first of its six bottles. Each tool number from 0 to 11 occurs once;
// showPage would never show a tool left out here.
constexpr std::array<PageSpec, kPageCount> kPages = {{
    {false, {0, 1, 2}, 0},
    {false, {3, 4, 5}, 0},
    {false, {6, 7, 11}, 0},
    {false, {8, 9, 10}, 0},
    {true, {}, 0},
    {true, {}, 6},
}};

// By flag index.
constexpr std::array<ItemSounds, kFlagCount> kItemSounds = {{
    {"NICE SHAMPOO .mp3", "shampoo rub.mp3"},
    {"NICE .mp3", "towel.mp3"},
    {"COOL SHOWER.mp3", "Shower1.mp3"},
    {nullptr, "hair restoration.mp3"},
    {"NICE HAIR CUT .mp3", "scissor cut.mp3"},
    {nullptr, "blower.mp3"},
    {"BEAUTIFUL HAIR .mp3", "comb.mp3"},
    {"I LOVE THE STRAIGHTEN THE HAIR.mp3", "hair straightener.mp3"},
    {"HEY CURLY HAIR .mp3", "hair design machine sound.mp3"},
    {nullptr, "hair design machine sound.mp3"},
    {"TRIM THE HAIR CAREFULLY .mp3", "hair trimmer.mp3"},
    {"NICE COLOR .mp3", "spray.mp3"},
    {nullptr, "lazer.mp3"},
}};

// "SO GOOD.mp3 " ends in a blank, as the sound file is named.
constexpr std::array<const char*, 12> kCompliments = {{
    "BEAUTIFUL .mp3",
    "GOOD JOB .mp3",
    "SUPER COOL .mp3",
    "SUPERB .mp3",
    "GREAT .mp3",
    "AMAZING .mp3",
    "GOOD 1.mp3",
    "VERY NICE .mp3",
    "SO GOOD.mp3 ",
    "WOW .mp3",
    "NICE .mp3",
    "TOO GOOD.mp3",
}};

// Rows follow the style numbers 1 to 3 used by StraightMethod, CurlMethod and SoftCurlMethod, and
// columns the frame numbers 1 and 2. Restyling a strand uses frame 1.
constexpr std::array<std::array<const char*, 2>, 3> kStrandPictures = {{
    {"Straight_Hair_1.png", "Straight_Hair_2.png"},
    {"Curl_Hair_1.png", "Curl_Hair_2.png"},
    {"Soft_Curl_Hair_1.png", "Soft_Curl_Hair_2.png"},
}};

}  // namespace

// These accessors return references to tables that last for the whole run, so callers can keep
// them without a copy. The roots come out unscaled and still need value().
const std::array<RootSpec, kFrontCount>& frontRoots() {
    return kFrontRoots;
}
const std::array<RootSpec, kBackCount>& backRoots() {
    return kBackRoots;
}
const std::array<StyleRow, kFrontCount>& frontStyle() {
    return kFrontStyle;
}
const std::array<StyleRow, kBackCount>& backStyle() {
    return kBackStyle;
}
const std::array<ToolSpec, kToolCount>& tools() {
    return kTools;
}
const std::array<BottleSlot, 6>& bottleSlots() {
    return kBottleSlots;
}
const std::array<engine::Rgb, kBottleCount>& bottleColours() {
    return kBottleColours;
}
// Expects 1 to kPageCount and doesn't check it; 0 would become -1 and turn into a huge index in
// the cast. pageAt keeps page_ in range by refusing a right turn on page 6 and a left turn on page
// 1.
const PageSpec& page(int number) {
    return kPages[static_cast<size_t>(number - 1)];
}
// Indexed by flag, not by tool number. firstUseLine can be null and needs a test before use;
// loopSound is set in each row.
const std::array<ItemSounds, kFlagCount>& itemSounds() {
    return kItemSounds;
}
const std::array<const char*, 12>& compliments() {
    return kCompliments;
}

// Style and frame both count from 1, so style 2 with frame 1 reads row 1, column 0, which is
// Curl_Hair_1.png. Numbers outside the table give null, which a caller with a variable style has
// to handle.
const char* strandPicture(int style, int frame) {
    if (style < 1 || style > 3 || frame < 1 || frame > 2) {
        return nullptr;
    }
    return kStrandPictures[static_cast<size_t>(style - 1)][static_cast<size_t>(frame - 1)];
}

// The number put into the name is one higher than the tool's, so the towel, tool 1, gets 2.
std::string toolShadowPicture(int tool) {
    char name[32];
    // Writes at most 31 characters and the terminator, so a longer name would be cut short instead
    // of running over the buffer. The return copies it into a string.
    std::snprintf(name, sizeof name, kToolShadowFormat, tool + 1);
    return name;
}

// The single pictures are listed by hand, so a new constant has to be added here, while tools,
// shadows and strand pictures come from the tables. With twelve tools the list has 30 + 8 + 24 + 6
// = 68 names.
std::vector<std::string> namedPictures() {
    std::vector<std::string> names = {
        kHomePicture,       kNextPicture,        kPreviousPicture,     kBackgroundPicture,
        kPanelPicture,      kEyeWhitesPicture,   kEyeBallsPicture,     kBodyPicture,
        kRightArrowPicture, kLeftArrowPicture,   kGrowStickPicture,    kHintHandPicture,
        kProbePicture,      kShampooHandPicture, kMovingTowelPicture,  kMovingShowerPicture,
        kBottlePicture,     kBottleCapPicture,   kBottleShadowPicture, kBottleOrnamentPicture,
        kBubblePicture,     kDropPicture,        kDabPicture,          kLeftEyeOpen,
        kLeftEyeClosed,     kRightEyeOpen,       kRightEyeClosed,      kBlowLips,
        kBlowEyebrows1,     kBlowEyebrows2,
    };
    for (const FacePictures& face : {kNormalFace, kHappyFace, kAngryFace, kSadFace}) {
        names.emplace_back(face.eyebrows);
        names.emplace_back(face.lips);
    }
    for (int k = 0; k < kToolCount; ++k) {
        names.emplace_back(kTools[static_cast<size_t>(k)].picture);
        names.push_back(toolShadowPicture(k));
    }
    // The limits must stay within the range strandPicture accepts, because a null from it would be
    // turned into a string, which is undefined behaviour.
    for (int style = 1; style <= 3; ++style) {
        names.emplace_back(strandPicture(style, 1));
        names.emplace_back(strandPicture(style, 2));
    }
    return names;
}

std::vector<std::string> namedParticles() {
    return {kSnowParticle, kShowerParticle, kDryerParticle, kOilParticle, kHintParticle};
}

std::vector<std::string> namedSounds() {
    std::vector<std::string> names = {kIntroLine, kCompletionLine, kTapButtonSound};
    for (const ItemSounds& item : kItemSounds) {
        // Some items have no spoken line, and building a string from null is undefined. The
        // thirteen rows give nine lines and thirteen loop sounds.
        if (item.firstUseLine) {
            names.emplace_back(item.firstUseLine);
        }
        names.emplace_back(item.loopSound);
    }
    // Repeats stay in the list: "NICE .mp3" is both an item's first line and a compliment, and two
    // items share the same loop sound.
    names.insert(names.end(), kCompliments.begin(), kCompliments.end());
    return names;
}

}  // namespace hairsalon
