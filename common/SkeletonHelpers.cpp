/*
 * Builds, queries and adjusts skeleton nodes. The two factories create a node, place it and add it
 * to a parent; callers then pass that node back to the queries and slot functions. Animation
 * lookups read the node's skeleton data, while hiding and showing write alpha straight into the
 * slots of its live skeleton. Given a null node, the functions do nothing or answer 0, false or
 * "NOTFOUND", so a failed load needs no check before each call.
 */
#include "common/SkeletonHelpers.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/skeleton/Animation.h"
#include "engine/skeleton/SkeletonNode.h"

namespace {

// The node is tested before the parent is touched, so a failed load adds nothing and the caller
// gets null. When there is a node, the parent must not be null.
engine::SkeletonNode* place(engine::Node* parent, engine::SkeletonNode* node, float scale,
                            engine::Vec2 point, int zOrder) {
    if (!node) {
        return nullptr;
    }
    node->setScale(scale);
    node->setPosition(point);
    parent->addChild(node, zOrder);
    return node;
}

void setSlotAlpha(engine::SkeletonNode* skeleton, const std::string& name, float alpha) {
    if (!skeleton) {
        return;
    }
    // A name that matches no slot is ignored without a log line, and the slot's other colour
    // channels keep their values.
    if (engine::Slot* slot = skeleton->findSlot(name)) {
        slot->color.a = alpha;
    }
}

// Sets the alpha of every slot whose name holds the text; returns how many.
int setSlotsAlpha(engine::SkeletonNode* skeleton, const std::string& text, float alpha) {
    int changed = 0;
    if (!skeleton) {
        return changed;
    }
    for (engine::Slot& slot : skeleton->skeleton().slots()) {
        // The match is case-sensitive, and an empty text is found in every name, so it changes all
        // slots.
        if (slot.name().find(text) != std::string::npos) {
            engine::log("Slot %s", slot.name().c_str());
            engine::log("Str %s", text.c_str());
            slot.color.a = alpha;
            ++changed;
        }
    }
    return changed;
}

std::string lowerCase(std::string text) {
    // The lambda takes unsigned char because std::tolower has undefined behaviour for negative
    // char values.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

engine::SkeletonNode* createSkeletonAnimation(engine::Node* parent, const std::string& skeletonFile,
                                              const std::string& atlasFile, float scale,
                                              engine::Vec2 point, int zOrder) {
    return place(parent, engine::SkeletonNode::create(skeletonFile, atlasFile, 1.0f), scale, point,
                 zOrder);
}

engine::SkeletonNode* createSkeletonAnimationWithData(engine::Node* parent,
                                                      engine::SkeletonData* data, float scale,
                                                      engine::Vec2 point, int zOrder) {
    // Null data and a failed creation both end in the null return below, before the parent is
    // used.
    engine::SkeletonNode* node = data ? engine::SkeletonNode::createWithData(data) : nullptr;
    if (!node) {
        return nullptr;
    }
    node->setScale(scale);
    node->setSlotsToSetupPose();
    node->setPosition(point);
    node->setAnimation(0, "Idle", true);
    parent->addChild(node, zOrder);
    return node;
}

float GetAnimationDuration(const engine::SkeletonNode* skeleton, const std::string& name) {
    if (!skeleton) {
        return 0;
    }
    for (const engine::Animation& animation : skeleton->data().animations()) {
        if (animation.name() == name) {
            return static_cast<float>(animation.duration());
        }
    }
    return 0;
}

bool CompareRunningAnimation(const engine::SkeletonNode* skeleton, const std::string& name) {
    // An empty track 0 or an entry without an animation counts as no match, whatever the name.
    const engine::TrackEntry* entry = skeleton ? skeleton->current(0) : nullptr;
    return entry && entry->animation && entry->animation->name() == name;
}

std::string GetRandomTapAnimation(const engine::SkeletonNode* skeleton) {
    std::vector<std::string> taps;
    if (skeleton) {
        for (const engine::Animation& animation : skeleton->data().animations()) {
            // "Tap_1" and "headtap" both qualify, and so does "Staple", since the text may stand
            // anywhere in the name.
            if (lowerCase(animation.name()).find("tap") != std::string::npos) {
                // The name is kept in its original case, because GetAnimationDuration and
                // CompareRunningAnimation compare exactly.
                taps.push_back(animation.name());
            }
        }
    }
    if (taps.empty()) {
        // This is an ordinary string, so callers must compare against it before using the result
        // as an animation name. Returning here also keeps the remainder below from dividing by
        // zero.
        return "NOTFOUND";
    }
    return taps[engine::Random::game().arc4random() % taps.size()];
}

void HideSlot(engine::SkeletonNode* skeleton, const std::string& slot) {
    setSlotAlpha(skeleton, slot, 0);
}

void ShowSlot(engine::SkeletonNode* skeleton, const std::string& slot) {
    setSlotAlpha(skeleton, slot, 1);
}

void HideSlotSubStr(engine::SkeletonNode* skeleton, const std::string& text) {
    // The call that hides the slots is an argument of the log call, so deleting this line as mere
    // logging would also stop the hiding. The per-slot log lines come out before the count.
    engine::log("Hidden %d", setSlotsAlpha(skeleton, text, 0));
}

void ShowSlotSubStr(engine::SkeletonNode* skeleton, const std::string& text) {
    engine::log("show %d", setSlotsAlpha(skeleton, text, 1));
}

void PrintAllAnimation(const engine::SkeletonNode* skeleton) {
    if (!skeleton) {
        return;
    }
    for (const engine::Animation& animation : skeleton->data().animations()) {
        engine::log("%s,%f", animation.name().c_str(), animation.duration());
    }
}

void PrintAllSlots(const engine::SkeletonNode* skeleton) {
    if (!skeleton) {
        return;
    }
    for (const engine::Slot& slot : skeleton->skeleton().slots()) {
        engine::log("%s", slot.name().c_str());
    }
}

void PrintAllBones(const engine::SkeletonNode* skeleton) {
    if (!skeleton) {
        return;
    }
    for (const engine::Bone& bone : skeleton->skeleton().bones()) {
        engine::log("%s", bone.name().c_str());
    }
}

void PrintAllBonesPosition(const engine::SkeletonNode* skeleton) {
    if (!skeleton) {
        return;
    }
    for (const engine::Bone& bone : skeleton->skeleton().bones()) {
        engine::log("X:%f,Y:%f", bone.x, bone.y);
    }
}
