/*
 * Connects the host to the game in three ways: a start hook, a table of game variables that can be
 * looked up by name, and a table of platform callbacks. Values go out through addresses or small
 * functions that are evaluated on request, and calls come in with generic arguments that are
 * converted here before PlatformNatives receives them. The names in both tables are the contract
 * with the caller, so they keep their spelling even where it is odd.
 */
#include "app/GlimmerwickEntry.h"

#include <string>

#include "activities/tattoo_piercing/BoddyPartScene.h"
#include "activities/tattoo_piercing/Peircing_Selection.h"
#include "activities/tattoo_piercing/TattooDrawScene.h"
#include "app/StartHook.h"
#include "common/GameGlobals.h"
#include "common/MakeoverLook.h"
#include "engine/base/Log.h"
#include "platform/PlatformNatives.h"

namespace engine {

GameEntry& gameEntry() {
    // Constructed on the first call and kept until the program ends, so the returned reference
    // stays valid and repeated calls give the same object.
    static GlimmerwickEntry entry;
    return entry;
}

}  // namespace engine

namespace {

using Natives = PlatformNatives;

// A bool argument as the platform's byte: "true"/"false" or a number.
unsigned char byteOf(const engine::NativeArgs& args) {
    std::string text = args.text(0);
    // Only these exact lower-case words are recognised; other text is read as a number.
    if (text == "true" || text == "false") {
        return text == "true" ? 1 : 0;
    }
    // The cast keeps the low eight bits: 1 stays 1 and 257 becomes 1, but 256 becomes 0 and would
    // read as false.
    return static_cast<unsigned char>(args.integer(0));
}

// Each entry pairs a variable's own name with its address, which gives access to the current value
// and not to a copy taken at registration. When a variable is renamed, its text here does not
// follow by itself; change it only together with the code that looks it up.
void registerLook(engine::GameGlobals& g) {
    g.add("hairNoSet", &hairNoSet);
    g.add("eyeColorSet", &eyeColorSet);
    g.add("eyeShadowNoSet", &eyeShadowNoSet);
    g.add("eyeLashNoSet", &eyeLashNoSet);
    g.add("blusherNoSet", &blusherNoSet);
    g.add("lipsticNoSet", &lipsticNoSet);
    g.add("earingNoSet", &earingNoSet);
    g.add("hetNoSet", &hetNoSet);
    g.add("SetDress", &SetDress);
    g.add("SetNeckless", &SetNeckless);
    g.add("SetBreslet", &SetBreslet);
    g.add("SetSoks", &SetSoks);
    g.add("SetShoes", &SetShoes);
    g.add("SetHairColor", &SetHairColor);
    g.add("SetEaringColor", &SetEaringColor);
    g.add("SetHetColor", &SetHetColor);
    g.add("SetnecklashColor", &SetnecklashColor);
    g.add("SetBracelateColor", &SetBracelateColor);
    g.add("SetDressColor", &SetDressColor);
    g.add("SetSocksColor", &SetSocksColor);
    g.add("SetshoesColor", &SetshoesColor);
    g.add("WhichHair", &WhichHair);
    g.add("WhichEyering", &WhichEyering);
    g.add("WhichNecles", &WhichNecles);
    g.add("WhichBreslet", &WhichBreslet);
    g.add("WhichDress", &WhichDress);
    g.add("WhichSoks", &WhichSoks);
    g.add("WhichShoes", &WhichShoes);
}

void registerShell(engine::GameGlobals& g) {
    g.add("PrenextCount", &PrenextCount);
    g.add("music", &music);
    g.add("effects", &effects);
    g.add("isIphone5", &isIphone5);
    g.add("I5_Height", &I5_Height);
    g.add("I5_Width", &I5_Width);
    g.add("BtnScaleY", &BtnScaleY);
    g.add("isIphone6", &isIphone6);
    g.add("isIphone", &isIphone);
    // Registered as a function because the path is obtained through get(); the call is made when
    // the value is asked for, so a path set after registration is seen.
    g.add("MoreAppPath", [] { return MoreAppPath.get(); });
    g.add("isMoreAppShowFromService", &isMoreAppShowFromService);
    g.add("isshowFullAdAtLevelScreenFromService", &isshowFullAdAtLevelScreenFromService);
    g.add("ScalePixels", &ScalePixels);
    g.add("LanguageID", &LanguageID);
    g.add("GlobalSizeX", &GlobalSizeX);
    g.add("GlobalSizeY", &GlobalSizeY);
    g.add("isMainScreen", &isMainScreen);
    g.add("viewscaleonce", &viewscaleonce);
    g.add("isVekPromotionExist", &isVekPromotionExist);
    g.add("whichLevel", &whichLevel);
    g.add("selectedPhase", &selectedPhase);
}

void registerActivities(engine::GameGlobals& g) {
    g.add("PHASE_NO", &PHASE_NO);
}

void registerTattoo(engine::GameGlobals& g) {
    // The running tattoo studio's mode and tool, 0 while no studio is shown.
    g.add("TattooMode", [] {
        // The studio is looked up again on each request, since it can open and close while the
        // table lives. Keeping the pointer from registration would leave it null or dangling.
        const TattooDrawScene* studio = TattooDrawScene::shown();
        // The result is text, as for MoreAppPath. A 0 does not prove that no studio is shown,
        // because a studio whose mode is 0 would give the same answer.
        return std::to_string(studio ? studio->mode() : 0);
    });
    g.add("TattooTool", [] {
        const TattooDrawScene* studio = TattooDrawScene::shown();
        return std::to_string(studio ? studio->tool() : 0);
    });
    g.add("myflag", &myflag);
}

}  // namespace

void GlimmerwickEntry::startHook() {
    gameStartHook(nullptr);
}

// The names in the four groups do not overlap, so the order of these calls has no effect. Keep a
// new name distinct from those in the other groups too.
void GlimmerwickEntry::registerGlobals(engine::GameGlobals& globals) {
    registerLook(globals);
    registerShell(globals);
    registerTattoo(globals);
    registerActivities(globals);
}

// Each lambda adapts one callback from the generic argument list to the typed function. Arguments
// are taken by position, and those used here are at position 0; callbacks without parameters
// ignore whatever was passed.
void GlimmerwickEntry::registerNatives(engine::NativeCallbacks& n) {
    using Args = engine::NativeArgs;
    n.add("getMorePath", [](const Args& a) { Natives::getMorePath(a.text(0)); });
    // Flags go through byteOf, so the caller may send "true", "false" or a number. The other flag
    // callbacks below do the same.
    n.add("isMoreAppShowFromService",
          [](const Args& a) { Natives::isMoreAppShowFromService(byteOf(a)); });
    n.add("isshowFullAdAtLevelScreenFromService",
          [](const Args& a) { Natives::isshowFullAdAtLevelScreenFromService(byteOf(a)); });
    n.add("PauseView", [](const Args&) { Natives::PauseView(); });
    n.add("ResumeView", [](const Args&) { Natives::ResumeView(); });
    n.add("FullAdClosedCallback", [](const Args&) { Natives::FullAdClosedCallback(); });
    n.add("getMoreAppImgPath", [](const Args&) { Natives::getMoreAppImgPath(); });
    n.add("getMoreAppBtnImgPath", [](const Args&) { Natives::getMoreAppBtnImgPath(); });
    n.add("getMoreAppExtras", [](const Args&) { Natives::getMoreAppExtras(); });
    // The key is returned to the platform, never shown.
    n.add("GetAccessModifier", [](const Args&) { (void)Natives::GetAccessModifier(); });
    n.add("ScaleMyView", [](const Args& a) { Natives::ScaleMyView(a.text(0)); });
    n.add("getMountFilePath", [](const Args& a) { Natives::getMountFilePath(a.text(0)); });
    n.add("isAdColonyAdAvailable", [](const Args&) { Natives::isAdColonyAdAvailable(); });
    n.add("AdColonyVideoShown", [](const Args&) { Natives::AdColonyVideoShown(); });
    n.add("saveShareCallback", [](const Args&) { Natives::saveShareCallback(); });
    n.add("isRewardedVideoAdDisplayFromService",
          [](const Args& a) { Natives::isRewardedVideoAdDisplayFromService(byteOf(a)); });
    // Takes the number as it is, without byteOf, so values above 255 are not cut to eight bits.
    n.add("getReward", [](const Args& a) { Natives::getReward(a.integer(0)); });
    n.add("videoFailCallback", [](const Args&) { Natives::videoFailCallback(); });
    n.add("isAdLoadFirstTimeAtLevelFromService",
          [](const Args& a) { Natives::isAdLoadFirstTimeAtLevelFromService(byteOf(a)); });
    // The cast to void marks the dropped result as intended: the function is called for what it
    // does, and its value goes nowhere from here.
    n.add("getKeyValue", [](const Args&) { (void)Natives::getKeyValue(); });
}
