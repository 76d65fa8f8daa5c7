#pragma once

#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Object.h"
#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {

class Action;
class Renderer;

// The scene-graph node. A parent retains its children; `create()` returns an autoreleased node.
// Children are kept in draw order: by local z, equal z in the order they were added.
class Node : public Object {
  public:
    static constexpr int kInvalidTag = -1;
    static constexpr unsigned kRepeatForever = 0xffffffffu;
    // Where `toNodeSpace` sends every point when the transform cannot be inverted.
    static constexpr Vec2 kUnreachablePoint{-1e9f, -1e9f};

    static Node* create();
    virtual bool init();
    ~Node() override;

    // Geometry.
    Vec2 position() const { return position_; }
    virtual void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    float positionX() const { return position_.x; }
    float positionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    Size contentSize() const { return contentSize_; }
    virtual void setContentSize(Size size);
    Vec2 anchorPoint() const { return anchorPoint_; }
    virtual void setAnchorPoint(Vec2 anchor);
    Vec2 anchorPointInPoints() const { return anchorInPoints_; }
    bool isIgnoreAnchorForPosition() const { return ignoreAnchorForPosition_; }
    void setIgnoreAnchorForPosition(bool ignore);

    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    // The x scale; meaningful when both scales are equal.
    float scale() const { return scaleX_; }
    virtual void setScaleX(float sx);
    virtual void setScaleY(float sy);
    void setScale(float s) { setScale(s, s); }
    void setScale(float sx, float sy);
    // Degrees, positive clockwise on screen; stored as set.
    float rotation() const { return rotation_; }
    virtual void setRotation(float degrees);
    float skewX() const { return skewX_; }
    float skewY() const { return skewY_; }
    void setSkewX(float degrees);
    void setSkewY(float degrees);

    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible);

    // Order and identity.
    int localZOrder() const { return localZOrder_; }
    // Moves the node after the siblings of equal z, even when z does not change.
    virtual void setLocalZOrder(int z);
    // Handed to the renderer with the node's content, which it orders by global z first.
    float globalZOrder() const { return globalZOrder_; }
    void setGlobalZOrder(float z);
    // Bumped whenever any node's place in draw order may change (a child added or removed, a z
    // order set), so that whoever ranks nodes by draw order knows when to rank them again.
    static unsigned long orderGeneration() {
        return orderGeneration_.load(std::memory_order_relaxed);
    }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Colour and opacity. The displayed values include what cascades from the parents.
    Rgb color() const { return color_; }
    virtual void setColor(Rgb color);
    uint8_t opacity() const { return opacity_; }
    virtual void setOpacity(uint8_t opacity);
    Rgb displayedColor() const { return displayedColor_; }
    uint8_t displayedOpacity() const { return displayedOpacity_; }
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeColorEnabled(bool enabled);
    void setCascadeOpacityEnabled(bool enabled);
    // Recomputes the displayed values from the parent's displayed ones and passes them on.
    void updateDisplayedColor(Rgb parentColor);
    void updateDisplayedOpacity(uint8_t parentOpacity);

    // Children. `child` must not have a parent.
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    void addChild(Node* child, int localZOrder, int tag);
    void addChild(Node* child, int localZOrder, const std::string& name);
    // `cleanup` stops the child's actions, timers and listeners, recursively.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    // The same as child->setLocalZOrder(z).
    void reorderChild(Node* child, int localZOrder);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    const std::vector<Node*>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    Node* parent() const { return parent_; }

    // Transforms and conversions.
    const AffineTransform& nodeToParentTransform() const;
    AffineTransform parentToNodeTransform() const;
    AffineTransform nodeToWorldTransform() const;
    // A singular chain gives the map that sends every point to kUnreachablePoint.
    AffineTransform worldToNodeTransform() const;
    Vec2 toNodeSpace(Vec2 worldPoint) const;
    Vec2 toWorldSpace(Vec2 nodePoint) const;
    // Relative to the anchor point instead of the lower-left corner.
    Vec2 toNodeSpaceAR(Vec2 worldPoint) const;
    Vec2 toWorldSpaceAR(Vec2 nodePoint) const;
    // (0, 0, width, height) under the node-to-parent transform, in the parent's space.
    virtual Rect boundingBox() const;

    // Lifecycle. Overrides call the base version.
    virtual void onEnter();
    virtual void onEnterFinished();
    virtual void onExitStarting();
    virtual void onExit();
    // Stops actions, timers and listeners of this node and its descendants.
    virtual void cleanup();
    bool isRunning() const { return running_; }
    // Holds this node's actions, timers and listeners (not its children's).
    virtual void pause();
    virtual void resume();

    // Actions.
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopAllActions();
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    // Actions not yet finished.
    std::size_t runningActionCount() const;

    // Scheduling. One entry per (node, callback): scheduling it again replaces it.
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt);

    template <typename T>
    void schedule(void (T::*callback)(float), float interval = 0, unsigned repeat = kRepeatForever,
                  float delay = 0) {
        scheduleKeyed(bindMember(callback), memberKey(callback), interval, repeat, delay);
    }
    template <typename T>
    void scheduleOnce(void (T::*callback)(float), float delay) {
        scheduleKeyed(bindMember(callback), memberKey(callback), 0, 0, delay);
    }
    template <typename T>
    void unschedule(void (T::*callback)(float)) {
        unschedule(memberKey(callback));
    }
    template <typename T>
    bool isScheduled(void (T::*callback)(float)) const {
        return isScheduled(memberKey(callback));
    }
    void schedule(std::function<void(float)> callback, const std::string& key, float interval = 0,
                  unsigned repeat = kRepeatForever, float delay = 0);
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    // Timers and the per-frame update.
    void unscheduleAllCallbacks();

    // Drawing. `visit` draws the subtree: children with z < 0, then the node, then the rest.
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld, uint32_t flags);
    // The node's own content; nothing for a plain node.
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld);

    Node();

  protected:
    // Runs on every change of the displayed colour or opacity.
    virtual void updateColor() {}

  private:
    template <typename T>
    std::function<void(float)> bindMember(void (T::*callback)(float)) {
        T* self = static_cast<T*>(this);
        return [self, callback](float dt) { (self->*callback)(dt); };
    }
    template <typename T>
    static std::string memberKey(void (T::*callback)(float)) {
        std::string key(1 + sizeof callback, '\0');
        std::memcpy(key.data() + 1, &callback, sizeof callback);
        return key;
    }
    void scheduleKeyed(std::function<void(float)> callback, const std::string& key, float interval,
                       unsigned repeat, float delay);
    void insertChild(Node* child);
    void detachChild(Node* child, bool cleanup);
    void transformChanged() { transformDirty_ = true; }
    void updateAnchorInPoints();

    Vec2 position_;
    Size contentSize_;
    Vec2 anchorPoint_;
    Vec2 anchorInPoints_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    float skewX_ = 0;
    float skewY_ = 0;
    bool ignoreAnchorForPosition_ = false;
    bool visible_ = true;
    int localZOrder_ = 0;
    float globalZOrder_ = 0;
    int tag_ = kInvalidTag;
    std::string name_;
    Rgb color_;
    Rgb displayedColor_;
    uint8_t opacity_ = 255;
    uint8_t displayedOpacity_ = 255;
    bool cascadeColor_ = false;
    bool cascadeOpacity_ = false;
    bool running_ = false;
    bool enterFinished_ = false;
    std::vector<Node*> children_;
    Node* parent_ = nullptr;
    mutable AffineTransform transform_;
    mutable bool transformDirty_ = true;
    static inline std::atomic<unsigned long> orderGeneration_{0};
    static void orderChanged() { orderGeneration_.fetch_add(1, std::memory_order_relaxed); }
};

}  // namespace engine
