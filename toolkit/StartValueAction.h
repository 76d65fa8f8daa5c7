#pragma once

#include <cstdint>
#include <new>

#include "engine/actions/TimedAction.h"

// A duration-0 action that applies one stored 32-bit value to its target when it starts, so the
// change lands at its place in a sequence (or inside runAction when run alone).
class StartValueAction : public engine::TimedAction {
  public:
    bool initWithValue(uint32_t value);
    // The address of the stored value.
    const uint32_t* getFileName() const { return &value_; }
    void startWithTarget(engine::Node* target) override;
    void update(float) override {}

  protected:
    template <typename T>
    static T* createWithValue(uint32_t value) {
        auto* action = new (std::nothrow) T();
        return engine::autoreleaseIfInitialised(action, action && action->initWithValue(value));
    }
    virtual void apply(engine::Node& target, uint32_t value) = 0;

  private:
    uint32_t value_ = 0;
};
