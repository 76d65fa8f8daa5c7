/*
 * Defines the shared platform values and what they hold until written.
 */
#include "platform/PlatformGlobals.h"

LockedString MoreAppPath;
std::atomic<bool> isMoreAppShowFromService{false};
std::atomic<bool> isshowFullAdAtLevelScreenFromService{false};
std::atomic<float> ScalePixels{100.0f};

int LanguageID = 13;
