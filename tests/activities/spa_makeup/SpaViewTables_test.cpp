/*
 * Checks the spa's data tables without building a scene: the listed pictures, particle files and
 * sounds must be in the packed manifest, and the page-three icons must land on exact points.
 */
#include <gtest/gtest.h>

#include <string>

#include "activities/spa_makeup/SpaViewTables.h"
#include "common/GameGlobals.h"
#include "host/AssetManifest.h"

namespace {

TEST(SpaViewTables, EveryPictureParticleFileAndSoundIsInTheAssetManifest) {
    std::string error;
    auto manifest = host::AssetManifest::load(std::string(GW_ASSET_PACK) + "/manifest.tsv", &error);
    ASSERT_TRUE(manifest) << error;
    for (const auto& names : {spa::allPictures(), spa::allParticles(), spa::allSounds()}) {
        for (const char* name : names) {
            EXPECT_TRUE(manifest->contains(name)) << name;
        }
    }
}

TEST(SpaViewTables, PageThreeIconsStandApartAndInReach) {
    // I5_Height is a global that other code reads, so it is restored; EXPECT does not return
    // early, so a failed check still reaches the restore.
    const int saved = I5_Height;
    I5_Height = 120;
    const engine::Vec2 remover = spa::removerIconPosition();
    const engine::Vec2 tweezers = spa::tweezersIconPosition();
    EXPECT_FLOAT_EQ(remover.x, 230);
    EXPECT_FLOAT_EQ(remover.y, 100);
    EXPECT_FLOAT_EQ(tweezers.x, 370);
    EXPECT_FLOAT_EQ(tweezers.y, 100);
    I5_Height = saved;
}

}  // namespace
