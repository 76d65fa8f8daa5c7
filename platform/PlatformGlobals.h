#pragma once

#include <atomic>

#include "platform/LockedString.h"

// Written by the platform's callbacks, possibly from another thread.
extern LockedString MoreAppPath;
extern std::atomic<bool> isMoreAppShowFromService;
extern std::atomic<bool> isshowFullAdAtLevelScreenFromService;
extern std::atomic<float> ScalePixels;

// The language the game shows; the platform is told its code.
extern int LanguageID;
