#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/io/SettingsStore.h"
#include "engine/native/NativeMethods.h"
#include "engine/scene/Scene.h"
#include "platform/PlatformClasses.h"
#include "platform/PlatformGlobals.h"
#include "platform/demoClass.h"
#include "support/ShellFixture.h"

namespace {

using C = PlatformClasses;

class DemoClassTest : public shelltest::ShellFixture {};

// One table row: a label for failure messages, the call to make, and the full record it must
// leave. Class, method, signature and arguments are all part of the comparison.
struct Forward {
    const char* operation;
    std::function<void()> call;
    engine::NativeCall expected;
};

TEST_F(DemoClassTest, EachOperationCallsItsPlatformMethod) {
    // JNI signatures: no arguments, or one Java string, both returning void.
    const std::string none = "()V";
    const std::string text = "(Ljava/lang/String;)V";
    // Operations without parameters are stored directly, while those with a parameter are wrapped
    // in a lambda that fixes its value. Some rows share an expected call on purpose: both values
    // of MoreAppBTNOnClickListener reach the same method, and so do CheckInternetConnection and
    // isGameAvailable. Numbers travel as decimal text, so -2 is expected as "-2".
    const std::vector<Forward> table = {
        {"getInstance", demoClass::getInstance, {C::activity, "getInstance", none, {}}},
        {"ShowMore", demoClass::VekPromotion_ShowMoreButton, {C::activity, "showMore", none, {}}},
        {"HideMore", demoClass::VekPromotion_HideMoreButton, {C::activity, "hideMore", none, {}}},
        {"Popup(true)",
         [] { demoClass::VekPromotion_ShowHomeScreenPopup(true); },
         {C::activity, "mainScreenTrue", none, {}}},
        {"Popup(false)",
         [] { demoClass::VekPromotion_ShowHomeScreenPopup(false); },
         {C::activity, "mainScreenFalse", none, {}}},
        {"multiTouch(true)",
         [] { demoClass::setMultiTouchOn(true); },
         {C::drawingView, "multitouchon", none, {}}},
        {"multiTouch(false)",
         [] { demoClass::setMultiTouchOn(false); },
         {C::drawingView, "multitouchoff", none, {}}},
        {"ShowFullScreenAd",
         demoClass::ShowFullScreenAd,
         {C::adActivity, "showInterstitialAd", none, {}}},
        {"saveToGallry",
         [] { demoClass::saveToGallry("/w/a.png"); },
         {C::bridge, "SaveImageToGallery", text, {std::string("/w/a.png")}}},
        {"Show_Banner", demoClass::Show_Banner, {C::activity, "adshow", none, {}}},
        {"Hide_Banner", demoClass::Hide_Banner, {C::activity, "adhide", none, {}}},
        {"Show_Small_Ad", demoClass::Show_Small_Ad, {C::adActivity, "showRectAd", none, {}}},
        {"Hide_Small_Ad", demoClass::Hide_Small_Ad, {C::adActivity, "hideRectAd", none, {}}},
        {"language 13",
         [] { demoClass::My_LanguageCodeIs(13); },
         {C::activity, "call_multilang", text, {std::string("13")}}},
        {"language -2",
         [] { demoClass::My_LanguageCodeIs(-2); },
         {C::activity, "call_multilang", text, {std::string("-2")}}},
        {"ShowAdColonyAd",
         demoClass::ShowAdColonyAd,
         {C::videoAdActivity, "showAdColonyVideoAd", none, {}}},
        {"more apps (true)",
         [] { demoClass::MoreAppBTNOnClickListener(true); },
         {C::activity, "MoreAppBTNOnClickListenerF", none, {}}},
        {"more apps (false)",
         [] { demoClass::MoreAppBTNOnClickListener(false); },
         {C::activity, "MoreAppBTNOnClickListenerF", none, {}}},
        {"CheckInternetConnection",
         demoClass::CheckInternetConnection,
         {C::bridge, C::resumeNoticeMethod, none, {}}},
        {"isGameAvailable",
         [] { demoClass::isGameAvailable("x"); },
         {C::bridge, C::resumeNoticeMethod, none, {}}},
    };
    for (const Forward& f : table) {
        // Empties the record but keeps the methods registered, so the count of 1 below belongs to
        // this row alone.
        clearPlatformCalls();
        f.call();
        const auto& calls = engine::NativeMethods::instance().calls();
        // Must be an ASSERT: calls[0] on the next line may only be read when there is a record.
        ASSERT_EQ(calls.size(), 1u) << f.operation;
        EXPECT_EQ(calls[0], f.expected) << f.operation;
    }
}

TEST_F(DemoClassTest, OperationsWithoutPlatformWorkCallNothing) {
    // The braced list needs one common function type, so only operations with the same signature
    // fit here.
    for (auto call :
         {demoClass::LoadVekPromotion, demoClass::Initialize_AdmobBanner, demoClass::StartAnimation,
          demoClass::StopAnimation, demoClass::ConfigureAdColony}) {
        call();
    }
    EXPECT_TRUE(platformMethods().empty());
}

TEST_F(DemoClassTest, IsAdVisibleTellsTheChosenLanguage) {
    // LanguageID is a process-wide global. The value 5 differs from the 13 set at the end, so the
    // expected "5" shows that it is read when the call is made.
    LanguageID = 5;
    demoClass::isAdVisible();
    const auto& calls = engine::NativeMethods::instance().calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].arguments, engine::NativeArguments{std::string("5")});
    LanguageID = 13;
}

TEST_F(DemoClassTest, MissingPlatformIsSkippedAndChangesNothing) {
    // Undoes the registration done in SetUp. From here a platform call finds no method and leaves
    // no record, which is why the list must stay empty.
    removeAllPlatformMethods();
    engine::Log::clear();
    demoClass::getInstance();
    demoClass::VekPromotion_ShowHomeScreenPopup(true);
    demoClass::setMultiTouchOn(false);
    demoClass::My_LanguageCodeIs(13);
    demoClass::showVideoAd("x");
    EXPECT_TRUE(engine::NativeMethods::instance().calls().empty());
    // The video's item is remembered even though the platform has no video method.
    EXPECT_EQ(engine::SettingsStore::instance().getString("TempItem"), "x");
    // Closing the store drops what it holds in memory, so the second read proves that the value
    // was written to storage.
    reopenSettings();
    EXPECT_EQ(engine::SettingsStore::instance().getString("TempItem"), "x");
}

TEST_F(DemoClassTest, RewardAndAdColonyFlagsComeFromSettings) {
    // SetUp reopens the settings, so none of these keys has been set yet and each query must
    // answer false.
    EXPECT_FALSE(demoClass::isItemUnlock("hat"));
    EXPECT_FALSE(demoClass::isAdcolonyAdAvailable());
    EXPECT_FALSE(demoClass::isValidForAdColonyAd());
    // The item's name is itself the settings key.
    engine::SettingsStore::instance().setBool("hat", true);
    engine::SettingsStore::instance().setBool("isAdColonyAdAvailable", true);
    EXPECT_TRUE(demoClass::isItemUnlock("hat"));
    EXPECT_TRUE(demoClass::isAdcolonyAdAvailable());
    EXPECT_TRUE(demoClass::isValidForAdColonyAd());
}

}  // namespace
