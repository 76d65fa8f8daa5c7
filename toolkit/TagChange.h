#pragma once

#include "toolkit/StartValueAction.h"

// Sets the target's tag, the value taken as a signed 32-bit number.
class TagChange : public StartValueAction {
  public:
    static TagChange* create(const uint32_t& value) { return createWithValue<TagChange>(value); }

  protected:
    void apply(engine::Node& target, uint32_t value) override;
};
