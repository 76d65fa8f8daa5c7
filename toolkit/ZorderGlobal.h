#pragma once

#include "toolkit/StartValueAction.h"

// Sets the target's global z order to the value as a float.
class ZorderGlobal : public StartValueAction {
  public:
    static ZorderGlobal* create(const uint32_t& value) {
        return createWithValue<ZorderGlobal>(value);
    }

  protected:
    void apply(engine::Node& target, uint32_t value) override;
};
