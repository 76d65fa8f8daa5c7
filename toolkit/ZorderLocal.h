#pragma once

#include "toolkit/StartValueAction.h"

// Sets the target's local z order, the value taken as a signed 32-bit number.
class ZorderLocal : public StartValueAction {
  public:
    static ZorderLocal* create(const uint32_t& value) {
        return createWithValue<ZorderLocal>(value);
    }

  protected:
    void apply(engine::Node& target, uint32_t value) override;
};
