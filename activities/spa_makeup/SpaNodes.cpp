/*
 * Creates sprites and particle systems under a parent and wraps the common node calls so that a
 * null node is accepted. The create functions return null on a failed load, and callers can store
 * that result and pass it on to the setters, which then do nothing. The queries answer a null node
 * with 0 or false, so game rules need no separate test. Nothing is kept here between calls.
 */
#include "activities/spa_makeup/SpaNodes.h"

#include "activities/spa_makeup/SpaViewTables.h"
#include "common/DesignScale.h"
#include "engine/render/Texture.h"  // ParticleSystem.h needs it complete
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"

namespace spa {

engine::Sprite* addSprite(engine::Node* parent, const char* file, engine::Vec2 at, int z) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    if (!sprite) {
        return nullptr;
    }
    sprite->setScale(S());
    sprite->setPosition(at);
    parent->addChild(sprite, z);
    return sprite;
}

engine::Sprite* addSprite(engine::Node* parent, const char* file, engine::Vec2 at) {
    return addSprite(parent, file, at, 0);
}

// Unlike the sprites, particles get no design scale. The parent must exist.
engine::ParticleSystem* addParticles(engine::Node* parent, const char* plist, engine::Vec2 at,
                                     int z) {
    engine::ParticleSystem* particles = engine::ParticleSystem::create(plist);
    if (!particles) {
        return nullptr;
    }
    particles->setPosition(at);
    parent->addChild(particles, z);
    return particles;
}

void park(engine::Node* node) {
    place(node, kParked);
}

void place(engine::Node* node, engine::Vec2 at) {
    if (node) {
        node->setPosition(at);
    }
}

void setShown(engine::Node* node, bool shown) {
    if (node) {
        node->setVisible(shown);
    }
}

void setOpacityOf(engine::Node* node, uint8_t opacity) {
    if (node) {
        node->setOpacity(opacity);
    }
}

int opacityOf(const engine::Node* node) {
    // With 0, a missing icon fails both a "not 0" test and a "fully opaque" test, so it cannot be
    // picked.
    return node ? node->opacity() : 0;
}

void setZ(engine::Node* node, int z) {
    if (node) {
        node->setLocalZOrder(z);
    }
}

void setScaleOf(engine::Node* node, float scale) {
    if (node) {
        node->setScale(scale);
    }
}

void stopActions(engine::Node* node) {
    if (node) {
        node->stopAllActions();
    }
}

bool isMoving(const engine::Node* node) {
    // Any running action counts, a pulse or a fade as much as a move.
    return node && node->runningActionCount() > 0;
}

bool isShown(const engine::Node* node) {
    return node && node->isVisible();
}

bool meets(const engine::Node* a, const engine::Node* b) {
    return a && b && a->boundingBox().intersectsRect(b->boundingBox());
}

}  // namespace spa
