/*
 * Resets a bone's local pose from its shared data and combines it with the parent's world
 * transform.
 */
#include "engine/skeleton/Bone.h"

namespace engine {

void Bone::setToSetupPose() {
    x = data_->x;
    y = data_->y;
    rotation = data_->rotation;
    scaleX = data_->scaleX;
    scaleY = data_->scaleY;
}

void Bone::updateWorldTransform() {
    // The field is counter-clockwise and the factory clockwise, hence the minus.
    const AffineTransform local = AffineTransform::translation(x, y) *
                                  AffineTransform::rotationClockwise(-rotation) *
                                  AffineTransform::scale(scaleX, scaleY);
    world_ = parent_ ? parent_->world_ * local : local;
}

}  // namespace engine
