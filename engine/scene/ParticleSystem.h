#pragma once

#include <string>

#include "engine/base/Retained.h"
#include "engine/render/BlendFunc.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleEmitter.h"

namespace engine {

class Texture;

// A node that emits and draws particles as textured quads around its origin. It steps while
// running; a finished system stays in the tree unless auto-remove is on.
class ParticleSystem : public Node {
  public:
    // Autoreleased; null with one log line when the plist is missing or is not a particle file.
    // The texture comes from the file named in the plist (beside the plist or on the search
    // paths), else from its embedded image data; when neither gives a picture the system
    // has no texture and draws nothing.
    static ParticleSystem* create(const std::string& plistFile);
    static ParticleSystem* createWithConfig(const ParticleConfig& config, Texture* texture);

    ParticleSystem();
    ~ParticleSystem() override;
    virtual bool initWithFile(const std::string& plistFile);
    virtual bool initWithConfig(const ParticleConfig& config, Texture* texture);

    void startSystem() { emitter_.start(); }
    void stopSystem() { emitter_.stop(); }
    // Starts again from the beginning with no particles.
    void resetSystem() { emitter_.reset(); }
    bool isActive() const { return emitter_.isActive(); }
    size_t particleCount() const { return emitter_.particleCount(); }
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }
    // When on, the system leaves its parent once it has stopped and its last particle is gone.
    void setAutoRemoveOnFinish(bool remove) { autoRemoveOnFinish_ = remove; }

    // Sizes apply to particles emitted from now on.
    float startSize() const { return emitter_.config().startSize; }
    void setStartSize(float size) { emitter_.config().startSize = size; }
    float startSizeVar() const { return emitter_.config().startSizeVariance; }
    void setStartSizeVar(float variance) { emitter_.config().startSizeVariance = variance; }
    float endSize() const { return emitter_.config().endSize; }
    void setEndSize(float size) { emitter_.config().endSize = size; }
    float endSizeVar() const { return emitter_.config().endSizeVariance; }
    void setEndSizeVar(float variance) { emitter_.config().endSizeVariance = variance; }
    double duration() const { return emitter_.config().duration; }
    ParticleConfig::PositionType positionType() const { return emitter_.config().positionType; }
    void setPositionType(ParticleConfig::PositionType type) {
        emitter_.config().positionType = type;
    }

    Texture* texture() const { return texture_.get(); }
    void setTexture(Texture* texture);
    // The blend the file asks for; with a premultiplied texture a source factor of SRC_ALPHA is
    // drawn as ONE with premultiplied colours, which looks the same.
    BlendFunc blendFunc() const { return emitter_.config().blend; }
    void setBlendFunc(BlendFunc blend) { emitter_.config().blend = blend; }
    const std::string& fileName() const { return fileName_; }
    const ParticleEmitter& emitter() const { return emitter_; }

    // Where particles are anchored now, in the space they stay in (see ParticleEmitter): the
    // world for free particles, the parent for relative ones, the node itself when grouped.
    Vec2 currentOrigin() const;

    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

  private:
    ParticleEmitter emitter_;
    Retained<Texture> texture_;
    bool autoRemoveOnFinish_ = false;
    std::string fileName_;
};

}  // namespace engine
