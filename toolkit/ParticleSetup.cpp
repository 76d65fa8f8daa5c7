/*
 * Plays delayed particle bursts on a layer laid over a scene. A request waits in fields until its
 * timer fires; the timer then picks the sound, effect file and position and hands over to one
 * helper that builds the particle node. The layer can also register itself in a caller's pointer,
 * which its destructor clears.
 */
#include "toolkit/ParticleSetup.h"

#include "common/DesignScale.h"
#include "common/SceneFactory.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/render/Texture.h"  // ParticleSystem.h needs it complete
#include "engine/scene/ParticleSystem.h"

namespace {

void playEffect(const char* file) {
    engine::AudioEngine::instance().playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

}  // namespace

ParticleSetup* ParticleSetup::create() {
    return createLayer<ParticleSetup>();
}

ParticleSetup* ParticleSetup::addTo(engine::Node* scene, int z, ParticleSetup** global) {
    ParticleSetup* layer = create();
    if (!layer) {
        return nullptr;
    }
    scene->addChild(layer, z);
    // The pointer variable itself must outlive the layer, because the destructor reads and may
    // write through its address.
    if (global) {
        *global = layer;
        layer->global_ = global;
    }
    return layer;
}

ParticleSetup::~ParticleSetup() {
    // A newer layer may have been stored in the same variable since; the comparison keeps this
    // one's destruction from wiping that pointer.
    if (global_ && *global_ == this) {
        *global_ = nullptr;
    }
}

engine::Scene* ParticleSetup::scene() {
    return createSceneWithLayer<ParticleSetup>();
}

bool ParticleSetup::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    setTouchEnabled(true);
    return true;
}

void ParticleSetup::ResetParticle(bool isComplete, engine::Vec2 position, float delay,
                                  bool withSound) {
    completionFlag_ = isComplete ? 1 : 0;
    burstPosition_ = position;
    withSound_ = withSound;
    scheduleOnce(&ParticleSetup::ResetTimer, delay);
}

void ParticleSetup::ResetTimer(float) {
    if (completionFlag_ != 0) {
        playEffect("completion particle.mp3");
        // A completion burst ignores the stored position and sound switch: in an 800 by 600 window
        // it plays at (400, 300), with its sound.
        const engine::Size window = engine::Director::instance().windowSize();
        addBurst("PhaseCompleteParticle.plist", {window.width / 2, window.height / 2},
                 kCompletionZ);
        scheduleOnce(&ParticleSetup::CongressScreen, 2.0f);
        return;
    }
    if (withSound_) {
        playEffect("particleSound.mp3");
    }
    addBurst("eventPartical1.plist", burstPosition_, kEventZ);
}

void ParticleSetup::addBurst(const char* plist, engine::Vec2 position, int z) {
    engine::ParticleSystem* system = engine::ParticleSystem::create(plist);
    if (system == nullptr) {
        return;  // the engine has logged the file
    }
    system->setScaleX(SX());
    system->setScaleY(SY());
    system->setPosition(position);
    // A finished burst leaves the layer instead of piling up for the life of the scene.
    system->setAutoRemoveOnFinish(true);
    addChild(system, z);
    system->resetSystem();
}

void ParticleSetup::CongressScreen(float) {}

void ParticleSetup::CallConclusion() {}
