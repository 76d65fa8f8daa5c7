#pragma once

#include <string>

// The native callbacks through which the platform layer talks back to the game, named as the
// platform declares them. The platform may call them from any thread: values land in atomics
// or under a lock at once; whatever touches the director, a scene, the search paths or the
// settings store runs at the start of the next frame on the main loop. A bool byte counts as
// true when it is not 0. A text argument over 4096 bytes or holding a NUL byte is refused with
// one log line, changing nothing; so is a mount folder whose "Vek" folder is missing or empty.
class PlatformNatives {
  public:
    // The JNI bridge class.
    static void getMorePath(const std::string& path);
    static void isMoreAppShowFromService(unsigned char shown);
    static void isshowFullAdAtLevelScreenFromService(unsigned char shown);
    static void PauseView();
    static void ResumeView();
    static void FullAdClosedCallback();
    static void getMoreAppImgPath();
    static void getMoreAppBtnImgPath();
    static void getMoreAppExtras();
    static std::string GetAccessModifier();
    static void ScaleMyView(const std::string& number);
    static void getMountFilePath(const std::string& folder);
    static void isAdColonyAdAvailable();
    static void AdColonyVideoShown();
    static void saveShareCallback();
    static void isRewardedVideoAdDisplayFromService(unsigned char shown);
    static void getReward(int amount);
    static void videoFailCallback();
    static void isAdLoadFirstTimeAtLevelFromService(unsigned char loaded);

    // The expansion-file extractor class.
    static std::string getKeyValue();
};
