/*
 * Turns requests from the game into calls of static Java methods, naming the platform class, the
 * method and its signature for callPlatform. Questions such as isAdcolonyAdAvailable are not put
 * to the platform: they are answered at once from the settings store. Two requests also work on
 * the running scene: the share sheet captures it into a file before the platform hears of it, and
 * the view scaling squeezes it and stores the ratio. Several requests have empty bodies and do
 * nothing.
 */
#include "platform/demoClass.h"

#include <string>

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/io/Files.h"
#include "engine/io/SettingsStore.h"
#include "engine/render/Renderer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "platform/PlatformCall.h"
#include "platform/PlatformClasses.h"
#include "platform/PlatformGlobals.h"

using Classes = PlatformClasses;

namespace {

// JNI signatures: no arguments, or one Java string, both returning nothing. The text has to match
// the Java method's declaration exactly, or the lookup finds no method.
constexpr const char* kNoArgs = "()V";
constexpr const char* kOneString = "(Ljava/lang/String;)V";

void callActivity(const char* method) {
    callPlatform(Classes::activity, method, kNoArgs);
}

void callAdActivity(const char* method) {
    callPlatform(Classes::adActivity, method, kNoArgs);
}

void resumeNotice() {
    callPlatform(Classes::bridge, Classes::resumeNoticeMethod, kNoArgs);
}

engine::SettingsStore& store() {
    return engine::SettingsStore::instance();
}

constexpr const char* kSharedPicture = "Image_Save.png";

// Draws the scene, as it stands, into a texture of its own orientation and saves it as an RGB
// PNG in the writable folder. False when nothing could be saved.
bool captureScene(engine::Scene* scene, const std::string& path) {
    engine::Renderer* renderer = engine::Renderer::current();
    engine::Size content = scene->contentSize();
    // The comparison is strict, so a square scene is captured in the tall 768 x 1024 shape.
    bool landscape = content.width > content.height;
    int width = landscape ? 1024 : 768;
    int height = landscape ? 768 : 1024;
    engine::RenderTexture* texture = engine::RenderTexture::create(width, height);
    if (!renderer || !texture) {
        return false;
    }
    texture->setPosition(width / 2.0f, height / 2.0f);
    texture->begin();
    scene->visit(*renderer, engine::AffineTransform::identity(), 0);
    texture->end();
    renderer->render();
    renderer->render();
    return texture->saveToFile(path, false);
}

}  // namespace

void demoClass::getInstance() {
    callActivity("getInstance");
}

void demoClass::LoadVekPromotion() {}

void demoClass::VekPromotion_ShowMoreButton() {
    callActivity("showMore");
}

void demoClass::VekPromotion_HideMoreButton() {
    callActivity("hideMore");
}

// The flag picks one of two method names, since neither Java method takes an argument.
void demoClass::VekPromotion_ShowHomeScreenPopup(bool shown) {
    callActivity(shown ? "mainScreenTrue" : "mainScreenFalse");
}

void demoClass::setMultiTouchOn(bool on) {
    callPlatform(Classes::drawingView, on ? "multitouchon" : "multitouchoff", kNoArgs);
}

void demoClass::ShowFullScreenAd() {
    callAdActivity("showInterstitialAd");
}

void demoClass::Initialize_AdmobBanner() {}

void demoClass::saveToGallry(const std::string& path) {
    callPlatform(Classes::bridge, "SaveImageToGallery", kOneString, {path});
}

void demoClass::Show_Banner() {
    callActivity("adshow");
}

void demoClass::Hide_Banner() {
    callActivity("adhide");
}

void demoClass::Show_Small_Ad() {
    callAdActivity("showRectAd");
}

void demoClass::Hide_Small_Ad() {
    callAdActivity("hideRectAd");
}

// The Java method takes a string, so code 3 is sent as the text "3".
void demoClass::My_LanguageCodeIs(int code) {
    callPlatform(Classes::activity, "call_multilang", kOneString, {std::to_string(code)});
}

void demoClass::Open_Share_Sheet() {
    VekPromotion_HideMoreButton();
    engine::Scene* scene = engine::Director::instance().runningScene();
    if (!scene) {
        engine::log("Open_Share_Sheet: no running scene to capture");
        return;
    }
    // The squeeze set by ScaleMyView_Global is lifted for the capture only. It is put back before
    // the result is looked at, so a failed save leaves the scene scaled as before.
    float keptScaleY = scene->scaleY();
    scene->setScaleY(1.0f);
    std::string path = engine::Files::instance().writablePath() + kSharedPicture;
    bool saved = captureScene(scene, path);
    scene->setScaleY(keptScaleY);
    // Queued before the save is checked, so the button also returns after a failed save. The
    // action belongs to the captured scene and runs only while that scene does.
    scene->runAction(engine::Sequence::create(
        {engine::Delay::create(2.0f), engine::Call::create(VekPromotion_ShowMoreButton)}));
    // The platform must not share an older picture left under the same name.
    if (!saved) {
        engine::log("Open_Share_Sheet: could not save %s", path.c_str());
        return;
    }
    callPlatform(Classes::bridge, "SaveImageAndroidJNI", kOneString, {std::string(kSharedPicture)});
}

void demoClass::StartAnimation() {}

void demoClass::StopAnimation() {}

void demoClass::ConfigureAdColony() {}

void demoClass::ShowAdColonyAd() {
    callPlatform(Classes::videoAdActivity, "showAdColonyVideoAd", kNoArgs);
}

bool demoClass::isAdcolonyAdAvailable() {
    return store().getBool("isAdColonyAdAvailable");
}

// The item is stored and flushed before the video is requested, so its name is already in the
// store whenever the platform answers.
void demoClass::showVideoAd(const std::string& item) {
    store().setString("TempItem", item);
    store().flush();
    callAdActivity("showVideoAd");
}

// The item's own name is the settings key.
bool demoClass::isItemUnlock(const std::string& item) {
    return store().getBool(item);
}

void demoClass::MoreAppBTNOnClickListener(bool /*fromMainScreen*/) {
    callActivity("MoreAppBTNOnClickListenerF");
}

// Sends the language code to the platform; it reports nothing about an ad.
void demoClass::isAdVisible() {
    My_LanguageCodeIs(LanguageID);
}

bool demoClass::isValidForAdColonyAd() {
    return isAdcolonyAdAvailable();
}

void demoClass::CheckInternetConnection() {
    resumeNotice();
}

void demoClass::isGameAvailable(const std::string& /*name*/) {
    resumeNotice();
}

void demoClass::ScaleMyView_Global() {
    engine::Scene* scene = engine::Director::instance().runningScene();
    if (!scene) {
        return;
    }
    bool gravityBottom = store().getBool("Ad_Gravity_Bottom");
    float ratio = ScalePixels / 100.0f;
    engine::log("Scale : %f", ratio);
    // ScalePixels is a percentage, less two points: 90 gives 0.90 - 0.02 = 0.88. A value of 103
    // gives 1.01 and 0 gives -0.02, and both are refused below. The test there is written as a
    // negation so that NaN is refused too.
    float scale = static_cast<float>(static_cast<double>(ratio) - 0.02);
    // A scale outside (0, 1] would collapse or flip the game; such a request is refused.
    if (!(scale > 0 && scale <= 1)) {
        engine::log("ScaleMyView: scale %f refused, the view keeps its scale", scale);
        return;
    }
    // The anchor is the edge that stays in place while the height shrinks: the top edge for bottom
    // gravity, which frees a strip at the bottom, and otherwise the bottom edge.
    scene->setAnchorPoint(gravityBottom ? engine::Vec2(0.5f, 1.0f) : engine::Vec2(0.5f, 0.0f));
    scene->setScaleY(scale);
    // Reached only by an accepted scale, so a refused request also keeps the stored ratio.
    store().setFloat("Scale_Ratio", scale);
    store().flush();
}
