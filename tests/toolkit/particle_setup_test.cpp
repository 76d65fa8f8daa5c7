/*
 * Checks a layer that starts particle bursts on request, after a delay. ResetParticle only
 * schedules; a later tick creates the particle system as a child of the layer and plays the sound,
 * and a finished burst is gone from the layer again. The tests read the result from outside: the
 * layer's children, the recorded audio calls and the scheduler. They must step at least one frame
 * after a request before a burst can be seen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Texture.h"  // ParticleSystem.h needs it complete
#include "engine/scene/ParticleSystem.h"
#include "support/Observations.h"
#include "tests/toolkit/ToolkitFixture.h"
#include "toolkit/ParticleSetup.h"

namespace {

class ParticleSetupTest : public toolkittest::ToolkitFixture {
  protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        layer_ = ParticleSetup::create();
        ASSERT_NE(layer_, nullptr);
        scene_->addChild(layer_, 100);
    }

    std::vector<engine::ParticleSystem*> bursts() const {
        std::vector<engine::ParticleSystem*> systems;
        for (engine::Node* child : layer_->children()) {
            // Children of other kinds are passed over, so the count is of particle systems alone.
            if (auto* system = dynamic_cast<engine::ParticleSystem*>(child)) {
                systems.push_back(system);
            }
        }
        return systems;
    }
    std::vector<std::string> effectsPlayed() const { return testsupport::effectsPlayed(); }

    ParticleSetup* layer_ = nullptr;
};

TEST_F(ParticleSetupTest, IsAWindowSizedLayerAtTheOrigin) {
    EXPECT_EQ(layer_->position(), engine::Vec2(0, 0));
    EXPECT_EQ(layer_->contentSize(), engine::Size(768, 1024));
    EXPECT_TRUE(layer_->isTouchEnabled());
    EXPECT_TRUE(bursts().empty());
}

TEST_F(ParticleSetupTest, EachKindHasItsFileZOrderPlaceAndSound) {
    struct Case {
        bool complete;
        bool withSound;
        const char* plist;
        int z;
        engine::Vec2 position;
        std::vector<std::string> sounds;
    };
    // The completion burst ignores two arguments: it sits at the window centre instead of (100,
    // 200) and plays its sound even when withSound is false.
    const Case cases[] = {
        {false, true, "eventPartical1.plist", 10000, {100, 200}, {"particleSound.mp3"}},
        {false, false, "eventPartical1.plist", 10000, {100, 200}, {}},
        {true, false, "PhaseCompleteParticle.plist", 9990, {384, 512}, {"completion particle.mp3"}},
        {true, true, "PhaseCompleteParticle.plist", 9990, {384, 512}, {"completion particle.mp3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.plist) + (c.withSound ? " with sound" : " silent"));
        // Bursts and audio calls from the row before would otherwise be counted again.
        layer_->removeAllChildren();
        audio().reset();
        layer_->ResetParticle(c.complete, {100, 200}, 0, c.withSound);
        stepFrames(1);
        ASSERT_EQ(bursts().size(), 1u);
        engine::ParticleSystem* system = bursts()[0];
        // Only part of the name is compared, so a folder in front of it does not matter.
        EXPECT_NE(system->fileName().find(c.plist), std::string::npos) << system->fileName();
        EXPECT_EQ(system->localZOrder(), c.z);
        EXPECT_EQ(system->position(), c.position);
        EXPECT_TRUE(system->isActive());
        EXPECT_EQ(effectsPlayed(), c.sounds);
        // Of the two kinds, only the completion one leaves CongressScreen scheduled, and it is
        // still pending one frame after the request.
        EXPECT_EQ(layer_->isScheduled(&ParticleSetup::CongressScreen), c.complete);
    }
}

TEST_F(ParticleSetupTest, DelayZeroStartsOnTheNextTickNeverInsideTheCall) {
    layer_->ResetParticle(false, {10, 10}, 0, true);
    EXPECT_TRUE(bursts().empty());
    EXPECT_TRUE(audio().calls().empty());
    stepFrames(1);
    EXPECT_EQ(bursts().size(), 1u);
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"particleSound.mp3"});
}

// One pending start per layer: a second request replaces the first and restarts the delay.
TEST_F(ParticleSetupTest, ALaterRequestReplacesThePendingOneAndRestartsItsDelay) {
    struct Case {
        bool firstComplete;
        bool secondComplete;
        const char* expectedSound;
    };
    const Case cases[] = {
        {false, true, "completion particle.mp3"},
        {true, false, "particleSound.mp3"},
        {false, false, "particleSound.mp3"},
    };
    for (const Case& c : cases) {
        layer_->removeAllChildren();
        audio().reset();
        layer_->ResetParticle(c.firstComplete, {50, 60}, 1.0f, true);
        stepFrames(30);
        layer_->ResetParticle(c.secondComplete, {70, 80}, 1.0f, true);
        // The first request, had it stayed, would fall due during these 60 frames, which are its
        // frames 31 to 90. The second is due at its own frame 61, the single step that follows.
        stepFrames(60);  // 1.0 s after the first request, 0.983 s after the second
        EXPECT_TRUE(bursts().empty());
        stepFrames(1);
        ASSERT_EQ(bursts().size(), 1u);
        EXPECT_EQ(effectsPlayed(), std::vector<std::string>{c.expectedSound});
        if (!c.secondComplete) {
            EXPECT_EQ(bursts()[0]->position(), engine::Vec2(70, 80));
        }
        stepFrames(120);
        EXPECT_EQ(effectsPlayed().size(), 1u);  // the replaced request never plays
    }
}

TEST_F(ParticleSetupTest, FinishedBurstsLeaveTheLayer) {
    for (int i = 0; i < 5; ++i) {
        layer_->ResetParticle(i % 2 == 0, {100.0f * i, 300}, 0, false);
        // One frame per request lets each burst start before the next call would replace it.
        stepFrames(1);
    }
    EXPECT_EQ(bursts().size(), 5u);
    stepSeconds(3);
    EXPECT_TRUE(bursts().empty());
}

TEST_F(ParticleSetupTest, BurstsAreScaledByTheDesignFactorsOfTheWindow) {
    struct Case {
        engine::Size window;
        float sx;
        float sy;
        engine::Vec2 centre;
    };
    // 1000 / 1024 = 0.9765625 on both axes; a 768 by 1024 window gives 1 whether upright or on its
    // side.
    const Case cases[] = {
        {{768, 1024}, 1, 1, {384, 512}},
        {{1024, 768}, 1, 1, {512, 384}},
        {{1536, 2048}, 2, 2, {768, 1024}},
        {{1000, 1000}, 0.9765625f, 0.9765625f, {500, 500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window.width);
        // The layer was made under another window size, yet its bursts fit the new one, so the
        // factors are taken at the request or later, not when the layer is made.
        engine::Director::instance().setDesignResolution(c.window);
        for (bool complete : {false, true}) {
            layer_->removeAllChildren();
            layer_->ResetParticle(complete, {10, 20}, 0, false);
            stepFrames(1);
            ASSERT_EQ(bursts().size(), 1u);
            EXPECT_FLOAT_EQ(bursts()[0]->scaleX(), c.sx);
            EXPECT_FLOAT_EQ(bursts()[0]->scaleY(), c.sy);
            EXPECT_EQ(bursts()[0]->position(), complete ? c.centre : engine::Vec2(10, 20));
        }
    }
}

TEST_F(ParticleSetupTest, AMissingParticleFileSkipsTheBurst) {
    engine::Files::instance().setSearchPaths({});
    layer_->ResetParticle(true, {}, 0, false);
    stepFrames(1);
    EXPECT_TRUE(bursts().empty());
    // The sound does not depend on the file: it plays though no burst was added, and though
    // withSound is false.
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"completion particle.mp3"});
}

TEST_F(ParticleSetupTest, LeavingTheSceneDropsThePendingBurst) {
    layer_->ResetParticle(false, {}, 0.5f, true);
    layer_->removeFromParent();
    // Twice the delay passes, so a start that survived the removal would show in the audio log.
    // layer_ is not used again, as the scene may have held its last reference.
    stepSeconds(1);
    EXPECT_TRUE(audio().calls().empty());
}

TEST_F(ParticleSetupTest, SceneFactoryHoldsOneLayer) {
    engine::Scene* scene = ParticleSetup::scene();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->childCount(), 1u);
    EXPECT_NE(dynamic_cast<ParticleSetup*>(scene->children()[0]), nullptr);
}

}  // namespace
