/*
 * Holds the face painting tables to the asset pack: every picture and sound they list must exist
 * there, and a few colours and file names must keep their exact values.
 */
#include <gtest/gtest.h>

#include "activities/face_painting/FacePaintingTables.h"
#include "engine/io/Files.h"
#include "support/ShellFixture.h"

namespace {

class FacePaintingTablesTest : public shelltest::ShellFixture {};

TEST_F(FacePaintingTablesTest, EveryPictureAndSoundIsInTheAssetPack) {
    for (const std::string& name : facepaint::allPictures()) {
        EXPECT_TRUE(engine::Files::instance().exists(name)) << name;
    }
    for (const std::string& name : facepaint::allSounds()) {
        EXPECT_TRUE(engine::Files::instance().exists(name)) << name;
    }
}

TEST_F(FacePaintingTablesTest, PaintColoursKeepTheirNumbers) {
    // Looked up by index, so an entry added or dropped ahead of these shifts them and fails.
    const auto& colors = facepaint::paintColors();
    EXPECT_EQ(colors[1], (engine::Rgb{114, 9, 158}));
    EXPECT_EQ(colors[14], (engine::Rgb{255, 215, 165}));
    EXPECT_EQ(colors[30], (engine::Rgb{192, 192, 192}));
}

TEST_F(FacePaintingTablesTest, TwoVoicesDifferOnlyByTheBlankBeforeTheExtension) {
    // The blanks belong to the file names; tidying them up would name a different recording.
    EXPECT_STREQ(facepaint::phaseVoice(2), "TIME TO DO SOME FACE PAINTING.mp3");
    EXPECT_STREQ(facepaint::toolVoice(501), "TIME TO DO SOME FACE PAINTING .mp3");
    EXPECT_STREQ(facepaint::capPrompts()[0], "Choose the cap for the  Frostfeast party.mp3");
}

}  // namespace
