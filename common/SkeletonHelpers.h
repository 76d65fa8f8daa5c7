#pragma once

#include <string>

#include "engine/base/Vec2.h"

namespace engine {
class Node;
class SkeletonData;
class SkeletonNode;
}  // namespace engine

// Skeleton helpers. The node arguments may be null (a skeleton that failed to load); the
// queries then answer as for an empty skeleton.

// Loads the skeleton (atlas at scale 1.0), scales and places it and adds it to the parent.
// Starts no animation. Null when the files cannot be loaded.
engine::SkeletonNode* createSkeletonAnimation(engine::Node* parent, const std::string& skeletonFile,
                                              const std::string& atlasFile, float scale,
                                              engine::Vec2 point, int zOrder);
// A node sharing loaded data, in its setup pose, looping "Idle" on track 0.
engine::SkeletonNode* createSkeletonAnimationWithData(engine::Node* parent,
                                                      engine::SkeletonData* data, float scale,
                                                      engine::Vec2 point, int zOrder);
// Seconds of the first animation of exactly that name; 0 when there is none.
float GetAnimationDuration(const engine::SkeletonNode* skeleton, const std::string& name);
// Whether track 0 currently plays the named animation.
bool CompareRunningAnimation(const engine::SkeletonNode* skeleton, const std::string& name);
// A random animation whose lower-cased name holds "tap", or "NOTFOUND".
std::string GetRandomTapAnimation(const engine::SkeletonNode* skeleton);

void HideSlot(engine::SkeletonNode* skeleton, const std::string& slot);
void ShowSlot(engine::SkeletonNode* skeleton, const std::string& slot);
// Every slot whose name contains the text.
void HideSlotSubStr(engine::SkeletonNode* skeleton, const std::string& text);
void ShowSlotSubStr(engine::SkeletonNode* skeleton, const std::string& text);

// Debug listings.
void PrintAllAnimation(const engine::SkeletonNode* skeleton);
void PrintAllSlots(const engine::SkeletonNode* skeleton);
void PrintAllBones(const engine::SkeletonNode* skeleton);
void PrintAllBonesPosition(const engine::SkeletonNode* skeleton);
