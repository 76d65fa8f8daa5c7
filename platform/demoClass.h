#pragma once

#include <string>

// Requests to the platform layer. Each one calls a static method of a platform class through
// the native-method helper; a class or method the platform lacks is skipped without a word.
class demoClass {
  public:
    demoClass() = delete;

    static void getInstance();
    static void LoadVekPromotion();
    static void VekPromotion_ShowMoreButton();
    static void VekPromotion_HideMoreButton();
    static void VekPromotion_ShowHomeScreenPopup(bool shown);
    static void setMultiTouchOn(bool on);
    static void ShowFullScreenAd();
    static void Initialize_AdmobBanner();
    static void saveToGallry(const std::string& path);
    static void Show_Banner();
    static void Hide_Banner();
    static void Show_Small_Ad();
    static void Hide_Small_Ad();
    static void My_LanguageCodeIs(int code);
    // Captures the running scene, unscaled, into "Image_Save.png" in the writable folder and
    // hands the file's bare name to the platform; the more-apps button comes back 2.0 s later
    // unless the scene changed.
    static void Open_Share_Sheet();
    static void StartAnimation();
    static void StopAnimation();
    static void ConfigureAdColony();
    static void ShowAdColonyAd();
    static bool isAdcolonyAdAvailable();
    // Remembers the item the next rewarded video is for, then asks for the video.
    static void showVideoAd(const std::string& item);
    static bool isItemUnlock(const std::string& item);
    // The flag is not passed on.
    static void MoreAppBTNOnClickListener(bool fromMainScreen);
    // Squeezes the running scene vertically by ScalePixels to leave room for a banner.
    static void ScaleMyView_Global();

    // No caller.
    static void isAdVisible();
    static bool isValidForAdColonyAd();
    static void CheckInternetConnection();
    static void isGameAvailable(const std::string& name);
};
