/*
 * Checks particle systems as scene nodes: loading from a plist with its texture, running under the
 * director's frames, removing themselves, and drawing. The fixture points the shared file search
 * paths at the particle fixtures and restores them afterwards. Tests call running to load a system
 * and hang it in the scene, step time, then look at the node or at the emitter inside it. A clean
 * load must log nothing, so several tests end by counting the log records.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "support/DirectorFixture.h"
#include "support/GLTestContext.h"

using namespace engine;

namespace {

class ParticleSystemTest : public gwtest::DirectorFixture {
  protected:
    void SetUp() override {
        DirectorFixture::SetUp();
        testsupport::glContext();
        saved_ = Files::instance().searchPaths();
        Files::instance().setSearchPaths({std::string(GW_TEST_FIXTURES) + "/particles"});
        // Cleared last, so that lines logged during the set-up do not count in tests that expect
        // an empty log.
        Log::clear();
    }
    void TearDown() override {
        Files::instance().setSearchPaths(saved_);
        DirectorFixture::TearDown();
        // The texture cache is shared by the whole process, so it is emptied to keep textures from
        // reaching the next test.
        TextureCache::instance().removeAll();
    }
    // Returns null when the file cannot be loaded, and then adds nothing to the scene, so callers
    // assert on the result first.
    ParticleSystem* running(const char* file) {
        ParticleSystem* system = ParticleSystem::create(file);
        if (system) {
            scene()->addChild(system);
        }
        return system;
    }
    // The scene is made on first use and then kept, so tests that just load a file never start
    // one, and several systems in a test share the same scene.
    Scene* scene() {
        if (!scene_) {
            scene_ = runNewScene();
        }
        return scene_;
    }

  private:
    std::vector<std::string> saved_;
    Scene* scene_ = nullptr;
};

TEST_F(ParticleSystemTest, BurstCountsUpStopsAfterItsDurationAndStays) {
    ParticleSystem* burst = running("burst.plist");
    ASSERT_NE(burst, nullptr);
    ASSERT_NE(burst->texture(), nullptr);
    EXPECT_EQ(burst->duration(), 0.3);
    stepSeconds(0.1);
    const size_t early = burst->particleCount();
    // The bounds leave a margin of one particle, as the count depends on where the frames fall.
    EXPECT_GE(early, 4u);
    EXPECT_LE(early, 5u);
    // The time run is now 0.35 s, past the duration of 0.3 s, while the particles are still alive.
    stepSeconds(0.25);
    EXPECT_FALSE(burst->isActive());
    EXPECT_GE(burst->particleCount(), 14u);
    EXPECT_LE(burst->particleCount(), 15u);
    stepSeconds(1.0);
    EXPECT_EQ(burst->particleCount(), 0u);
    EXPECT_EQ(burst->parent(), scene());  // auto-remove is off by default

    // Because the system stayed in the tree, it can be started again without loading it anew.
    burst->resetSystem();
    EXPECT_TRUE(burst->isActive());
    stepSeconds(0.1);
    EXPECT_GE(burst->particleCount(), 4u);
    EXPECT_EQ(Log::records().size(), 0u);
}

TEST_F(ParticleSystemTest, AutoRemoveTakesAFinishedSystemOutOfTheTree) {
    ParticleSystem* burst = running("burst.plist");
    ASSERT_NE(burst, nullptr);
    burst->setAutoRemoveOnFinish(true);
    stepSeconds(0.5);
    EXPECT_EQ(burst->parent(), scene());  // stopped, particles still alive
    stepSeconds(1.0);
    // The test looks at the scene's children and no longer at the burst pointer, since a system
    // that has left the tree may be gone.
    EXPECT_TRUE(scene()->children().empty());
}

TEST_F(ParticleSystemTest, EndlessRadiusSystemKeepsGoingWithItsEmbeddedTexture) {
    ParticleSystem* orbit = running("orbit.plist");
    ASSERT_NE(orbit, nullptr);
    EXPECT_NE(orbit->texture(), nullptr);  // the named file is missing; the embedded data decodes
    EXPECT_EQ(orbit->duration(), ParticleConfig::kEndless);
    stepSeconds(10);
    EXPECT_TRUE(orbit->isActive());
    EXPECT_GE(orbit->particleCount(), 25u);
    for (const Particle& p : orbit->emitter().particles()) {
        // Radius mode: every particle is on its circle, shrinking from 120 towards 10.
        EXPECT_NEAR((p.position - p.start).length(), p.radius, 1e-2);
        EXPECT_LE(p.radius, 120.0f);
        EXPECT_GE(p.radius, 10.0f - 1e-3f);
    }
    // Stopping ends the births but not the lives: the particles alive at that moment run out
    // within the next 2.1 s.
    orbit->stopSystem();
    stepSeconds(2.1);
    EXPECT_EQ(orbit->particleCount(), 0u);
    EXPECT_EQ(Log::records().size(), 0u);
}

TEST_F(ParticleSystemTest, UndecodableEmbeddedImageGivesASystemWithoutTexture) {
    ParticleSystem* system = running("bad_texture.plist");
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->texture(), nullptr);
    EXPECT_EQ(Log::count("bad_texture.plist"), 1u);
    // A missing texture stops the drawing and not the simulation, so the count still grows.
    stepSeconds(0.5);
    EXPECT_GT(system->particleCount(), 0u);
    Renderer& renderer = testsupport::glRenderer();
    renderer.beginFrame();
    // The node is visited directly with an identity transform, so a draw call could come from this
    // system alone.
    system->visit(renderer, AffineTransform::identity(), 0);
    renderer.flush();
    EXPECT_EQ(renderer.drawCalls(), 0);
}

TEST_F(ParticleSystemTest, MissingOrMalformedPlistGivesNullWithOneLogLine) {
    // The inputs fail in different ways, but the caller sees the same result: null and a single
    // record. Since both counts are 1, that record is the one naming the file.
    for (const char* file : {"nothing.plist", "truncated.plist", "array.plist", "spark.png"}) {
        Log::clear();
        EXPECT_EQ(ParticleSystem::create(file), nullptr) << file;
        EXPECT_EQ(Log::records().size(), 1u) << file;
        EXPECT_EQ(Log::count(file), 1u) << file;
    }
}

TEST_F(ParticleSystemTest, SizeSettersShapeNewParticles) {
    ParticleSystem* burst = running("burst.plist");
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->startSize(), 16.0f);
    EXPECT_EQ(burst->startSizeVar(), 4.0f);
    EXPECT_EQ(burst->endSize(), 4.0f);
    EXPECT_EQ(burst->endSizeVar(), 0.0f);
    // The setters run before a frame is stepped, so the particles checked below are born with the
    // new sizes. Start and end are both 32 without variance, so the size change per second is 0.
    burst->setStartSize(burst->startSize() * 2);
    burst->setStartSizeVar(0);
    burst->setEndSize(32);
    burst->setEndSizeVar(burst->endSizeVar() * 2);
    stepFrames(3);
    ASSERT_GT(burst->particleCount(), 0u);
    for (const Particle& p : burst->emitter().particles()) {
        EXPECT_NEAR(p.size, 32.0f, 1e-3);
        EXPECT_NEAR(p.deltaSize, 0.0f, 1e-3);
    }
}

TEST_F(ParticleSystemTest, PositionTypeDecidesWhetherLiveParticlesFollowTheNode) {
    struct Case {
        ParticleConfig::PositionType type;
        float shift;  // how far a live particle moves in the node's space when the node moves 100
    };
    // A shift of -100 in the node's own space cancels the node's move of +100, so the particle
    // stays where it was in the world. Relative gives the same here because it follows the parent,
    // and the scene does not move. Grouped particles travel with the node.
    for (const Case c : {Case{ParticleConfig::PositionType::Free, -100},
                         Case{ParticleConfig::PositionType::Relative, -100},
                         Case{ParticleConfig::PositionType::Grouped, 0}}) {
        ParticleSystem* system = running("orbit.plist");
        ASSERT_NE(system, nullptr);
        system->setPositionType(c.type);
        system->setPosition(200, 200);
        stepFrames(10);
        ASSERT_GT(system->particleCount(), 0u);
        // No frame is stepped after the move, so the difference comes from the origin used for
        // drawing and not from the particle's own motion.
        system->setPosition(300, 200);
        const Particle& p = system->emitter().particles().front();
        const Vec2 drawn = system->emitter().drawPosition(p, system->currentOrigin());
        EXPECT_NEAR(drawn.x - p.position.x, c.shift, 1e-3) << static_cast<int>(c.type);
        EXPECT_NEAR(drawn.y - p.position.y, 0, 1e-3) << static_cast<int>(c.type);
        // Removed so that the next case starts with a single system in the shared scene.
        system->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, DrawsTexturedQuadsAroundItsPosition) {
    ParticleSystem* burst = running("burst.plist");
    ASSERT_NE(burst, nullptr);
    burst->setPosition(384, 512);
    burst->setPositionType(ParticleConfig::PositionType::Grouped);
    stepFrames(3);  // one young particle, next to the emitter
    Renderer& renderer = testsupport::glRenderer();
    // The design size is set so that the particle's scene coordinates can be used as pixel
    // coordinates below.
    renderer.setDesignSize(Size(768, 1024));
    renderer.beginFrame();
    scene()->visit(renderer, AffineTransform::identity(), 0);
    const Particle& p = burst->emitter().particles().front();
    // A grouped particle's position is relative to the node, so the node's place is added to find
    // it on the screen.
    const Vec2 at = Vec2(384, 512) + p.position;
    // Scene y grows upwards while the pixel rows count from the top, hence 1024 - y.
    const Rgba lit = testsupport::framePixel(static_cast<int>(at.x), 1024 - static_cast<int>(at.y));
    EXPECT_GT(lit.r, 100);
    EXPECT_EQ(testsupport::framePixel(10, 10), (Rgba{0, 0, 0, 255}));
}

TEST_F(ParticleSystemTest, AssetPackSystemsLoad) {
    // Replaces the fixture's folder for this test; TearDown puts the saved paths back.
    Files::instance().setSearchPaths({std::string(GW_ASSET_PACK) + "/Vek"});
    for (const char* file : {"newSnowPartical.plist", "SkyParticle.plist", "eventPartical1.plist",
                             "PhaseCompleteParticle.plist"}) {
        ParticleSystem* system = ParticleSystem::create(file);
        ASSERT_NE(system, nullptr) << file;
        EXPECT_NE(system->texture(), nullptr) << file;
    }
    // Checked once after the loop, so a line logged by one of the files is enough to fail.
    EXPECT_EQ(Log::records().size(), 0u);
}

}  // namespace
