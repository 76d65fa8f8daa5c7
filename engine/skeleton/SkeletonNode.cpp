/*
 * Loads a skeleton with its atlas, steps its animation tracks and draws the region attachments of
 * its slots as textured quads. Both create functions end in initWithData, which fills skeleton_
 * and state_; the methods that use these dereference them unchecked, so a successful init has to
 * come first. An update advances the tracks and applies them to the skeleton, and draw and
 * boundingBox then read the resulting pose.
 */
#include "engine/skeleton/SkeletonNode.h"

#include <array>
#include <filesystem>
#include <new>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/RegionAttachment.h"

namespace engine {
namespace {

// Loads the skeleton and its atlas with the page textures; null with the reason in `error`.
SkeletonData* loadData(const std::string& skeletonFile, const std::string& atlasFile, float scale,
                       std::string& error) {
    const Files& files = Files::instance();
    // The full path is kept because the page pictures are resolved against its folder further
    // down. An empty path skips the read and ends in the same "not found" error.
    const std::string atlasPath = files.fullPath(atlasFile);
    const std::optional<std::string> json = files.readFile(skeletonFile);
    const std::optional<std::string> atlasText =
        atlasPath.empty() ? std::nullopt : Files::readPath(atlasPath);
    if (!json || !atlasText) {
        // When both files are missing, the skeleton file is the one named.
        error = "\"" + (json ? atlasFile : skeletonFile) + "\" not found";
        return nullptr;
    }
    Atlas atlas;
    if (!Atlas::parse(*atlasText, atlas, error)) {
        error = "\"" + atlasFile + "\": " + error;
        return nullptr;
    }
    SkeletonData* data = SkeletonData::create(*json, std::move(atlas), scale, error);
    if (!data) {
        error = "\"" + skeletonFile + "\": " + error;
        return nullptr;
    }
    const std::filesystem::path folder = std::filesystem::path(atlasPath).parent_path();
    for (size_t i = 0; i < data->atlas().pages().size(); ++i) {
        // Page names are relative to the atlas: "ui/hero.atlas" with a page "hero.png" loads
        // "ui/hero.png".
        const std::string page = (folder / data->atlas().pages()[i].name).string();
        data->setPageTexture(i, TextureCache::instance().addImage(page));
    }
    return data;
}

// Slot channels count from 0 to 1, node channels from 0 to 255, and adding 0.5 rounds to nearest.
// With slot alpha 0.5, slot red 1, node red 200 and opacity 255, alpha becomes 128; red becomes
// 100 when premultiplied and stays 200 otherwise.
Rgba tint(const RgbaF& slot, Rgb node, uint8_t opacity, bool premultiplied) {
    const float a = slot.a * static_cast<float>(opacity) / 255.0f;
    const float k = premultiplied ? a : 1.0f;
    const auto channel = [k](float c, uint8_t n) {
        return static_cast<uint8_t>(c * static_cast<float>(n) * k + 0.5f);
    };
    return {channel(slot.r, node.r), channel(slot.g, node.g), channel(slot.b, node.b),
            static_cast<uint8_t>(a * 255.0f + 0.5f)};
}

Quad regionQuad(const RegionAttachment& r, const Vec2 (&corners)[4], Rgba color) {
    // Corners come bottom left, bottom right, top right, top left; v grows downwards in the
    // page. A rotated region is packed turned a quarter clockwise.
    using Uvs = std::array<Vec2, 4>;
    const Uvs uv = r.rotated ? Uvs{{{r.u, r.v}, {r.u, r.v2}, {r.u2, r.v2}, {r.u2, r.v}}}
                             : Uvs{{{r.u, r.v2}, {r.u2, r.v2}, {r.u2, r.v}, {r.u, r.v}}};
    const auto vertex = [&](size_t i) {
        return Vertex{corners[i].x, corners[i].y, uv[i].x, uv[i].y, color};
    };
    // The last two corners are swapped because the quad takes top left before top right.
    return {vertex(0), vertex(1), vertex(3), vertex(2)};
}

}  // namespace

SkeletonNode* SkeletonNode::create(const std::string& skeletonFile, const std::string& atlasFile,
                                   float scale) {
    auto* node = new (std::nothrow) SkeletonNode();
    return autoreleaseIfInitialised(node,
                                    node && node->initWithFiles(skeletonFile, atlasFile, scale));
}

SkeletonNode* SkeletonNode::createWithData(SkeletonData* data) {
    auto* node = new (std::nothrow) SkeletonNode();
    return autoreleaseIfInitialised(node, node && node->initWithData(data));
}

bool SkeletonNode::initWithFiles(const std::string& skeletonFile, const std::string& atlasFile,
                                 float scale) {
    std::string error;
    SkeletonData* data = loadData(skeletonFile, atlasFile, scale, error);
    if (!data) {
        log("SkeletonNode: cannot load a skeleton: %s", error.c_str());
        return false;
    }
    // Goes through the virtual initWithData, so an override of it also covers skeletons loaded
    // from files.
    return initWithData(data);
}

bool SkeletonNode::initWithData(SkeletonData* data) {
    if (!data || !init()) {
        return false;
    }
    skeleton_.emplace(data);
    state_.emplace(*data);
    // Scheduled only once both members are filled, because update dereferences them.
    scheduleUpdate();
    return true;
}

const TrackEntry* SkeletonNode::setAnimation(size_t track, const std::string& name, bool loop) {
    return state_->setAnimation(track, name, loop);
}

const TrackEntry* SkeletonNode::addAnimation(size_t track, const std::string& name, bool loop,
                                             float delay) {
    return state_->addAnimation(track, name, loop, delay);
}

std::vector<std::string> SkeletonNode::animationNames() const {
    std::vector<std::string> names;
    for (const Animation& a : data().animations()) {
        names.push_back(a.name());
    }
    return names;
}

double SkeletonNode::animationDuration(const std::string& name) const {
    const Animation* a = data().findAnimation(name);
    return a ? a->duration() : 0.0;
}

bool SkeletonNode::setAttachment(const std::string& slot, const std::string& name) {
    return skeleton_->setAttachment(slot, name);
}

void SkeletonNode::setToSetupPose() {
    skeleton_->setToSetupPose();
    // Draw places attachments by the bones' world transforms, so these are recomputed after the
    // bones were reset.
    skeleton_->updateWorldTransform();
}

void SkeletonNode::setBonesToSetupPose() {
    skeleton_->setBonesToSetupPose();
    skeleton_->updateWorldTransform();
}

void SkeletonNode::setSlotsToSetupPose() {
    // Resets slots but no bones, so the world transforms stay valid.
    skeleton_->setSlotsToSetupPose();
}

AffineTransform SkeletonNode::skeletonToParent() const {
    const Vec2 anchor = anchorPointInPoints();
    // The node's transform shifts by minus the anchor; adding the anchor first cancels that. With
    // an anchor of (50, 20) points, the skeleton's origin goes to (50, 20), which the node's
    // transform maps to the node's position.
    return nodeToParentTransform() * AffineTransform::translation(anchor.x, anchor.y);
}

Rect SkeletonNode::boundingBox() const {
    const Rect bounds = skeleton_->bounds();
    const AffineTransform toParent = skeletonToParent();
    if (bounds.isEmpty()) {
        return {toParent.apply({0, 0}), Size()};
    }
    return toParent.applyToRect(bounds);
}

void SkeletonNode::update(float dt) {
    // A time scale of 2 turns a step of 0.5 into 1, and 0 freezes the tracks.
    state_->update(static_cast<double>(dt) * timeScale_);
    state_->apply(*skeleton_);
}

void SkeletonNode::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const Vec2 anchor = anchorPointInPoints();
    // Cancels the anchor shift as skeletonToParent does, but towards world space.
    const AffineTransform toWorld = nodeToWorld * AffineTransform::translation(anchor.x, anchor.y);
    ShaderProgram* program = ShaderCache::instance().program(ShaderCache::kPositionTextureColor);
    for (const Slot& slot : skeleton_->slots()) {
        const Attachment* a = slot.attachment();
        // The kind check is what makes the static_cast below valid.
        if (!a || a->kind() != Attachment::Kind::Region) {
            continue;
        }
        const auto& region = static_cast<const RegionAttachment&>(*a);
        // A page whose picture did not load leaves its regions without a texture.
        if (!region.texture) {
            continue;
        }
        Vec2 corners[4];
        region.corners(toWorld * slot.bone().worldTransform(), corners);
        // One flag picks both the tint and the blend function. They must agree, or the alpha would
        // be applied to the colour twice or not at all.
        const bool premultiplied = region.texture->hasPremultipliedAlpha();
        const Rgba color = tint(slot.color, displayedColor(), displayedOpacity(), premultiplied);
        const BlendFunc blend = premultiplied ? BlendFunc::premultiplied() : BlendFunc::straight();
        renderer.drawQuad(regionQuad(region, corners, color),
                          QuadMaterial{region.texture, program, nullptr, blend}, globalZOrder());
    }
}

}  // namespace engine
