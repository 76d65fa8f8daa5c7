#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/native/NativeMethods.h"
#include "host/PlatformLayer.h"
#include "platform/PlatformClasses.h"
#include "support/TempFolder.h"

namespace {

class PlatformLayerTest : public ::testing::Test {
  protected:
    // The registry is emptied before install() so that methods left by an earlier test cannot
    // answer a lookup here. The log is emptied so that contains() sees lines of this test alone.
    void SetUp() override {
        engine::NativeMethods::instance().clear();
        engine::Log::clear();
        platform_.install();
    }
    // TearDown runs before the fixture's members are destroyed, so the registry is emptied while
    // platform_ still exists.
    void TearDown() override { engine::NativeMethods::instance().clear(); }

    // Calls the method as the game does: find it, then call it; false when it is missing.
    bool call(const char* className, const char* method, const char* signature,
              engine::NativeArguments arguments = {}) {
        auto& methods = engine::NativeMethods::instance();
        engine::StaticMethod found;
        // The && stops at a failed lookup, so the call is not tried with a found that was never
        // filled in.
        return methods.findStaticMethod(found, className, method, signature) &&
               methods.callStaticVoidMethod(found, std::move(arguments));
    }

    // Members are built in the order they are declared, so both folders must stay above platform_,
    // which takes their paths.
    test::TempFolder writable_;
    test::TempFolder output_;
    host::PlatformLayer platform_{engine::NativeMethods::instance(),
                                  {writable_.path(), output_.path()}};
};

TEST_F(PlatformLayerTest, EveryMethodTheGameCallsIsThereAndRecorded) {
    struct Case {
        const char* className;
        const char* method;
        const char* signature;
        engine::NativeArguments arguments;
    } cases[] = {
        {PlatformClasses::activity, "getInstance", "()V", {}},
        {PlatformClasses::activity, "showMore", "()V", {}},
        {PlatformClasses::activity, "hideMore", "()V", {}},
        {PlatformClasses::activity, "mainScreenTrue", "()V", {}},
        {PlatformClasses::activity, "mainScreenFalse", "()V", {}},
        {PlatformClasses::activity, "adshow", "()V", {}},
        {PlatformClasses::activity, "adhide", "()V", {}},
        {PlatformClasses::activity, "call_multilang", "(Ljava/lang/String;)V", {"13"}},
        {PlatformClasses::activity, "MoreAppBTNOnClickListenerF", "()V", {}},
        {PlatformClasses::engineActivity, "showInterstitialAd", "()V", {}},
        {PlatformClasses::adActivity, "showInterstitialAd", "()V", {}},
        {PlatformClasses::adActivity, "showRectAd", "()V", {}},
        {PlatformClasses::adActivity, "hideRectAd", "()V", {}},
        {PlatformClasses::adActivity, "showVideoAd", "()V", {}},
        {PlatformClasses::videoAdActivity, "showAdColonyVideoAd", "()V", {}},
        {PlatformClasses::bridge, "SaveImageToGallery", "(Ljava/lang/String;)V", {"a.png"}},
        {PlatformClasses::bridge, PlatformClasses::resumeNoticeMethod, "()V", {}},
        {PlatformClasses::drawingView, "multitouchon", "()V", {}},
        {PlatformClasses::drawingView, "multitouchoff", "()V", {}},
        {PlatformClasses::analytics,
         "setTrackerWithTrackingId",
         "(Ljava/lang/String;)V",
         {"UA-123456789-1"}},
        {PlatformClasses::analytics, "sendScreen", "(Ljava/lang/String;)V", {"Glimmerwick : X"}},
        {PlatformClasses::analytics,
         "sendEvent",
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
         {"a", "b", "c", 4}},
        {PlatformClasses::analytics, "setCustomDimension", "(ILjava/lang/String;)V", {1, "v"}},
        {PlatformClasses::analytics, "setDispatchInterval", "(I)V", {30}},
        {PlatformClasses::analytics, "setTrackUncaughtExceptions", "(Z)V", {true}},
    };
    for (const Case& c : cases) {
        // The count is taken before each call to show that one call adds exactly one record, not
        // none and not two.
        size_t before = platform_.calls().size();
        ASSERT_TRUE(call(c.className, c.method, c.signature, c.arguments)) << c.method;
        // ASSERT ends the test here, because back() on an empty list would be undefined.
        ASSERT_EQ(platform_.calls().size(), before + 1) << c.method;
        const engine::NativeCall& recorded = platform_.calls().back();
        EXPECT_EQ(recorded, (engine::NativeCall{c.className, c.method, c.signature, c.arguments}));
        EXPECT_TRUE(platform_.wasCalled(c.method));
    }
    // showMoreApps begins with showMore, which was called above, so this fails if wasCalled
    // matches by prefix and not by the whole name.
    EXPECT_FALSE(platform_.wasCalled("showMoreApps"));
}

TEST_F(PlatformLayerTest, MultiTouchSwitchStartsOnAndFollowsTheCalls) {
    EXPECT_TRUE(platform_.multiTouchEnabled());
    call(PlatformClasses::drawingView, "multitouchoff", "()V");
    EXPECT_FALSE(platform_.multiTouchEnabled());
    call(PlatformClasses::drawingView, "multitouchon", "()V");
    EXPECT_TRUE(platform_.multiTouchEnabled());
}

TEST_F(PlatformLayerTest, InterstitialAndScreenViewsAreShownAndLogged) {
    call(PlatformClasses::adActivity, "showInterstitialAd", "()V");
    EXPECT_EQ(platform_.notice(), "Interstitial ad shown");
    call(PlatformClasses::analytics, "sendScreen", "(Ljava/lang/String;)V",
         {"Glimmerwick : MainScreen"});
    EXPECT_EQ(platform_.screenViews(), std::vector<std::string>{"Glimmerwick : MainScreen"});
    EXPECT_TRUE(engine::Log::contains("screen view: Glimmerwick : MainScreen"));
}

TEST_F(PlatformLayerTest, SharedPictureIsCopiedIntoTheOutputFolder) {
    // The bridge is given a bare file name. It is looked up in the writable folder and the copy
    // keeps that name in the output folder.
    writable_.write("Image_Save.png", "picture bytes");
    call(PlatformClasses::bridge, "SaveImageAndroidJNI", "(Ljava/lang/String;)V",
         {"Image_Save.png"});
    EXPECT_EQ(output_.read("Image_Save.png"), "picture bytes");
}

TEST_F(PlatformLayerTest, SharingRefusesPathsAndLogsAMissingPicture) {
    // This file exists, so the refusal of sub/x.png below comes from the form of the name and not
    // from a missing picture.
    writable_.write("sub/x.png", "x");
    for (const char* name : {"../x.png", "sub/x.png", "/etc/passwd", ".."}) {
        // Cleared for each name; otherwise the first refusal would satisfy the check for the rest.
        engine::Log::clear();
        call(PlatformClasses::bridge, "SaveImageAndroidJNI", "(Ljava/lang/String;)V", {name});
        EXPECT_TRUE(engine::Log::contains("refused")) << name;
    }
    // x.png is the last part of two refused names; the empty read shows that neither was copied
    // under it.
    EXPECT_EQ(output_.read("x.png"), "");
    // A bare name gets past the refusal, but no such picture was written in this test, so a
    // different message is expected.
    call(PlatformClasses::bridge, "SaveImageAndroidJNI", "(Ljava/lang/String;)V",
         {"Image_Save.png"});
    EXPECT_TRUE(engine::Log::contains("cannot share \"Image_Save.png\""));
}

TEST_F(PlatformLayerTest, UninstallLeavesTheGameWithoutMethods) {
    platform_.uninstall();
    // With the methods gone the lookup fails, so call() returns false and nothing reaches the
    // layer's records.
    EXPECT_FALSE(call(PlatformClasses::activity, "showMore", "()V"));
    EXPECT_TRUE(platform_.calls().empty());
}

}  // namespace
