/*
 * Resolves a static Java method and calls it; the lookup fills the handle that the call uses, so a
 * failed lookup returns first.
 */
#include "platform/PlatformCall.h"

#include "engine/native/NativeMethods.h"

bool callPlatform(const char* className, const char* method, const char* signature,
                  std::vector<PlatformArg> args) {
    engine::NativeMethods& natives = engine::NativeMethods::instance();
    engine::StaticMethod found;
    if (!natives.findStaticMethod(found, className, method, signature)) {
        return false;
    }
    natives.callStaticVoidMethod(found, std::move(args));
    return true;
}
