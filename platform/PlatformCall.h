#pragma once

#include <vector>

#include "engine/native/NativeMethods.h"

// One argument of a platform call: a Java string (from UTF-8), an int or a boolean.
using PlatformArg = engine::NativeValue;

// The standard call of a static void platform method: look it up by class, name and signature,
// then call it with the arguments in order. False, with nothing called, when the platform
// lacks the class or the method (the native-method helper logs its own line).
bool callPlatform(const char* className, const char* method, const char* signature,
                  std::vector<PlatformArg> args = {});
