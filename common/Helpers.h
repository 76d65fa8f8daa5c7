#pragma once

// The helper functions that every scene uses.
#include "common/DesignScale.h"
#include "common/EffectHelpers.h"
#include "common/NodeHelpers.h"
#include "common/SettingsHelpers.h"
#include "common/SkeletonHelpers.h"
#include "common/SoundHelpers.h"
