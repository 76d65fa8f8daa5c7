/*
 * Builds the photoshoot scene and checks what stands on it: the picture and hue each piece takes
 * from the look globals, the places of figure and controls, the reports to the platform, and how
 * the scene copes with missing pictures or a filled texture cache. The first test is driven by a
 * table: a row resets the look, changes some globals, builds the scene again and compares every
 * Piece. The look lives in plain globals that outlast a scene, so a test has to set them before
 * build(), not after it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "engine/events/KeyListener.h"
#include "engine/events/TouchListener.h"
#include "engine/io/Files.h"
#include "engine/native/NativeMethods.h"
#include "support/TempFolder.h"
#include "tests/activities/dressup_shoes_photo/PhotoshootFixture.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/SpriteWithHue.h"

namespace {

using engine::Vec2;
using photoshoottest::PhotoshootFixture;
using Piece = PhotoshootView::Piece;

class PhotoshootBuildTest : public PhotoshootFixture {};

// One row of the rebuild table. look runs after the reset and before build(), so it sets only the
// globals that differ from the title state; an empty lambda keeps the reset look.
struct RebuildCase {
    const char* name;
    std::function<void()> look;
    // Picture of every shown piece; a piece missing here is hidden.
    std::map<Piece, const char*> shown;
    // Hue of every tinted piece; the others are untinted.
    std::map<Piece, float> hues;
};

// Merged into every row's map, so the rows list only what varies with the look. map::insert keeps
// a key that is already there, so a row naming one of these pieces itself would win over this
// table.
const std::map<Piece, const char*> kAlwaysShown = {
    {Piece::EyePart1, "dressup_EyePart1.png"},
    {Piece::Body, "dressup_Character.png"},
    {Piece::EyePart2, "dressup_EyePart2.png"},
};

// Makes a choice for every optional piece. Some picture numbers repeat (hair and bracelet are both
// 3), but the eight hues all differ, so a hue that lands on the wrong piece is noticed. Also used
// where no picture can be found, to request as many pieces as possible.
void fullOutfit() {
    hairNoSet = 3;
    eyeColorSet = 4;
    eyeShadowNoSet = 2;
    eyeLashNoSet = 5;
    blusherNoSet = 6;
    lipsticNoSet = 7;
    earingNoSet = 8;
    hetNoSet = 9;
    SetDress = 10;
    SetNeckless = 2;
    SetBreslet = 3;
    SetSoks = 4;
    SetShoes = 5;
    SetHairColor = 1.5f;
    SetEaringColor = 2.0f;
    SetHetColor = 3.0f;
    SetnecklashColor = 3.5f;
    SetBracelateColor = 4.0f;
    SetDressColor = 4.5f;
    SetSocksColor = 5.0f;
    SetshoesColor = 6.5f;
}

TEST_F(PhotoshootBuildTest, RebuildsTheGirlFromTheLookRecord) {
    // A chosen number becomes part of the picture name: eyeColorSet 4 gives dressup_EyeLence4.png
    // on both lenses. Lenses, lashes, lips, dress and hair fall back to a default picture when
    // nothing is chosen; the other optional pieces stay hidden. Names are compared exactly, so
    // their blanks and capitals must stay as they are.
    const RebuildCase cases[] = {
        {"nothing chosen since start",
         [] {},
         {{Piece::LeftLens, "dressup_EyeLence1.png"},
          {Piece::RightLens, "dressup_EyeLence1.png"},
          {Piece::Lashes, "dressup_EyeLsh1.png"},
          {Piece::Lips, "dressup_Default_Lips.png"},
          {Piece::Dress, "dressup_ Default_dress.png"},
          {Piece::Hair, "Dressup_Default_Hair.png"}},
         {}},
        {"a full outfit with hues",
         fullOutfit,
         {{Piece::LeftLens, "dressup_EyeLence4.png"},
          {Piece::RightLens, "dressup_EyeLence4.png"},
          {Piece::EyeShadow, "dressup_EyeShadow2.png"},
          {Piece::Lashes, "dressup_EyeLsh5.png"},
          {Piece::Blush, "dressup_blush6.png"},
          {Piece::Lips, "dressup_Lips7.png"},
          {Piece::Socks, "dressup_Soks _Use4.png"},
          {Piece::Shoes, "dressup_Shoe_Use5.png"},
          {Piece::Dress, "dressup_Dress _Use10.png"},
          {Piece::Hair, "dressup_Hair_Use3.png"},
          {Piece::Earrings, "dressup_Earing_Use8.png"},
          {Piece::Bracelet, "dressup_Bracelet_Use3.png"},
          {Piece::Necklace, "dressup_Neckless_Use2.png"},
          {Piece::Hat, "dressup_Het9.png"}},
         {{Piece::Hair, 1.5f},
          {Piece::Earrings, 2.0f},
          {Piece::Hat, 3.0f},
          {Piece::Necklace, 3.5f},
          {Piece::Bracelet, 4.0f},
          {Piece::Dress, 4.5f},
          {Piece::Socks, 5.0f},
          {Piece::Shoes, 6.5f}}},
        {"hair taken off in dress-up, its hue cleared",
         [] {
             // Only dress and bracelet are chosen. Hair keeps its reset value, so the default hair
             // has to appear untinted beside the chosen pieces.
             SetDress = 2;
             SetBreslet = 1;
         },
         {{Piece::LeftLens, "dressup_EyeLence1.png"},
          {Piece::RightLens, "dressup_EyeLence1.png"},
          {Piece::Lashes, "dressup_EyeLsh1.png"},
          {Piece::Lips, "dressup_Default_Lips.png"},
          {Piece::Dress, "dressup_Dress _Use2.png"},
          {Piece::Bracelet, "dressup_Bracelet_Use1.png"},
          {Piece::Hair, "Dressup_Default_Hair.png"}},
         {}},
        {"a hat tinted in makeup",
         [] {
             // The hue has to reach the hat alone, and the default hair stays visible together
             // with it.
             hetNoSet = 4;
             SetHetColor = 2.2f;
         },
         {{Piece::LeftLens, "dressup_EyeLence1.png"},
          {Piece::RightLens, "dressup_EyeLence1.png"},
          {Piece::Lashes, "dressup_EyeLsh1.png"},
          {Piece::Lips, "dressup_Default_Lips.png"},
          {Piece::Dress, "dressup_ Default_dress.png"},
          {Piece::Hair, "Dressup_Default_Hair.png"},
          {Piece::Hat, "dressup_Het4.png"}},
         {{Piece::Hat, 2.2f}}},
    };
    for (const RebuildCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this reset the full outfit of the second row would leak into the rows after it.
        resetLookAtTitle();
        c.look();
        ASSERT_NE(build(), nullptr);
        std::map<Piece, const char*> shown = c.shown;
        shown.insert(kAlwaysShown.begin(), kAlwaysShown.end());
        // Walks over every Piece instead of the row's own entries, so a piece shown by mistake
        // fails as well as a missing one.
        for (int i = 0; i < static_cast<int>(Piece::Count); ++i) {
            SCOPED_TRACE(i);
            const engine::Sprite* sprite = view_->piece(static_cast<Piece>(i));
            // Hidden pieces exist as sprites too, so null is an error here; the ASSERT ends the
            // test before the pointer is used.
            ASSERT_NE(sprite, nullptr);
            auto found = shown.find(static_cast<Piece>(i));
            EXPECT_EQ(sprite->isVisible(), found != shown.end());
            if (found != shown.end()) {
                EXPECT_EQ(picture(sprite), found->second);
            }
            // Pieces of another class, such as EyePart2, have no hue and skip this. A piece that
            // can be tinted but is absent from hues must read 0, even while hidden: in the hat row
            // only the hat has 2.2.
            if (const auto* hued = dynamic_cast<const SpriteWithHue*>(sprite)) {
                auto hue = c.hues.find(static_cast<Piece>(i));
                EXPECT_FLOAT_EQ(hued->getHue(), hue == c.hues.end() ? 0.0f : hue->second);
            }
        }
    }
}

TEST_F(PhotoshootBuildTest, FigureStandsWhereTheTallLayoutPutsIt) {
    build();
    // 110 in the tall layout, then 60 down.
    EXPECT_FLOAT_EQ(view_->figure()->positionY(), 50);
    EXPECT_EQ(view_->piece(Piece::Body)->position(), Vec2(379, 321));
    EXPECT_EQ(view_->piece(Piece::Hat)->position(), Vec2(378, 692));
    // Eye part 2 carries the common offset, so it sits on the body as in dress-up.
    EXPECT_EQ(view_->piece(Piece::EyePart2)->position(), Vec2(380, 322));
    // Helper-made pieces are scaled to the design space, the others keep scale 1; z as built.
    EXPECT_EQ(view_->piece(Piece::Hair)->localZOrder(), 2);
    EXPECT_EQ(view_->piece(Piece::EyePart2)->localZOrder(), 6);
    // The cast tells the two kinds of piece apart. Lips can carry a hue although no row of the
    // table tints them.
    EXPECT_NE(dynamic_cast<SpriteWithHue*>(view_->piece(Piece::Lips)), nullptr);
    EXPECT_EQ(dynamic_cast<SpriteWithHue*>(view_->piece(Piece::EyePart2)), nullptr);
    // The two factors multiply to 1 (0.8 * 1.25), so a backdrop drawn inside the squeezed layer
    // keeps its full height.
    EXPECT_FLOAT_EQ(view_->scaleY(), 0.8f);
    EXPECT_FLOAT_EQ(view_->backdrop()->scaleY(), 1.25f);
    EXPECT_EQ(picture(view_->backdrop()), "DV_Bg.png");
    // -1 goes with the starting backdrop; the photo tests rely on the same value to show that a
    // blocked tap on an icon picked nothing.
    EXPECT_EQ(view_->backdropIndex(), -1);
    EXPECT_EQ(view_->toggle()->tag(), 1);
    // Flash and camera area are there from the start but unseen, one by opacity and the other by
    // visibility. A photo switches them on only for a moment.
    EXPECT_EQ(view_->flash()->opacity(), 0);
    EXPECT_FALSE(view_->cameraArea()->isVisible());
    EXPECT_EQ(view_->homeButton()->position(), Vec2(60, 1074));
    EXPECT_EQ(view_->cameraButton()->position(), Vec2(641, 130));
    EXPECT_EQ(view_->icon(4)->position(), Vec2(64, 267));
    EXPECT_EQ(view_->celebration()->parent(), view_);
    EXPECT_EQ(view_->celebration()->localZOrder(), 100);
}

TEST_F(PhotoshootBuildTest, ReportsItselfAndOpensKeysAndVoiceAfterOneSecond) {
    build();
    EXPECT_EQ(platformCallCount("mainScreenFalse"), 1u);
    EXPECT_EQ(platformCallCount("hideMore"), 1u);
    bool reported = false;
    for (const engine::NativeCall& call : engine::NativeMethods::instance().calls()) {
        // Or-ed over all recorded calls, so neither the position of the report nor other
        // sendScreen calls matter.
        reported |=
            call.methodName == "sendScreen" &&
            call.arguments == engine::NativeArguments{std::string("Glimmerwick : PhotoshootView")};
    }
    EXPECT_TRUE(reported);
    // Touch works at once, while the Back key and the voice wait for the first second to pass.
    EXPECT_TRUE(view_->touchListener()->isEnabled());
    EXPECT_FALSE(view_->keyListener()->isEnabled());
    EXPECT_TRUE(playedEffects().empty());
    stepSeconds(1.0);
    EXPECT_TRUE(view_->keyListener()->isEnabled());
    // Compares the whole list, so one extra sound during the entry would fail too.
    EXPECT_EQ(playedEffects(), std::vector<std::string>{"its time for a photoshoot.mp3"});
    // The Back key does nothing.
    pressBack();
    EXPECT_EQ(engine::Director::instance().runningScene(), view_->parent());
}

TEST_F(PhotoshootBuildTest, WithoutItsPicturesTheSceneStillRunsAndNoPopupOpens) {
    test::TempFolder empty;
    // Has to come before build(): with an empty folder as the only search path, no picture can be
    // found while the scene is put together.
    engine::Files::instance().setSearchPaths({empty.path()});
    fullOutfit();
    ASSERT_NE(build(), nullptr);
    EXPECT_EQ(view_->cameraButton(), nullptr);
    EXPECT_EQ(view_->piece(Piece::Hat), nullptr);
    stepSeconds(1.1);
    // Fixed layer points are used because the sprites may be null here and have no position to ask
    // for. The first is where home normally stands, the last where the camera does.
    for (Vec2 at : {Vec2(60, 1074), Vec2(65, 970), Vec2(64, 578), Vec2(641, 130)}) {
        tapLayer(at);
    }
    // Only the pop-up's frame can close it again, so without one the pop-up stays shut.
    view_->show_Photo(0);
    EXPECT_FALSE(view_->isPopupOpen());
    // Goes past the moment, about 20.5 s after a touch, when the idle line is normally due, so
    // that stretch is lived through without pictures too.
    stepSeconds(21.0);
    EXPECT_EQ(engine::Director::instance().runningScene(), view_->parent());
}

TEST_F(PhotoshootBuildTest, StartsWithAnEmptyTextureCache) {
    // Plays the leftover of an earlier scene, put into the cache by hand.
    engine::TextureCache::instance().addImage("LS_Bg.png");
    build();
    // Both checks together fix the order: the cache is emptied first and the scene's own pictures
    // are loaded afterwards. Emptying it later would drop DV_Bg.png as well.
    EXPECT_EQ(engine::TextureCache::instance().textureForKey("LS_Bg.png"), nullptr);
    EXPECT_NE(engine::TextureCache::instance().textureForKey("DV_Bg.png"), nullptr);
}

}  // namespace
