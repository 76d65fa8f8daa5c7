#pragma once

#include <string_view>

// Build settings of the game. Each can be replaced at build time with -D<NAME>="...".

// The analytics tracker identifier, in the service's standard form (XX-#########-#).
#ifndef GW_TRACKER_ID
#define GW_TRACKER_ID "UA-000000000-1"
#endif

// The key that the platform's key callbacks return. Never logged.
#ifndef GW_ACCESS_KEY
#define GW_ACCESS_KEY "517"
#endif

// The address the title screen's privacy label opens.
#ifndef GW_PRIVACY_POLICY_URL
#define GW_PRIVACY_POLICY_URL "https://glimmerwick.example/privacy-policy"
#endif

// The store page of the maker's other apps, opened by the exit popup.
#ifndef GW_MORE_APPS_STORE_URL
#define GW_MORE_APPS_STORE_URL "https://glimmerwick.example/more-apps"
#endif

struct BuildSettings {
    static constexpr std::string_view trackerId = GW_TRACKER_ID;
    static constexpr std::string_view accessKey = GW_ACCESS_KEY;
    static constexpr std::string_view privacyPolicyUrl = GW_PRIVACY_POLICY_URL;
    static constexpr std::string_view moreAppsStoreUrl = GW_MORE_APPS_STORE_URL;
};

namespace build_settings_check {

constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
constexpr bool isCapital(char c) {
    return c >= 'A' && c <= 'Z';
}
constexpr bool isTrackerForm(std::string_view id) {
    if (id.size() != 14 || !isCapital(id[0]) || !isCapital(id[1]) || id[2] != '-' ||
        id[12] != '-' || !isDigit(id[13])) {
        return false;
    }
    for (size_t i = 3; i < 12; ++i) {
        if (!isDigit(id[i])) {
            return false;
        }
    }
    return true;
}
static_assert(isTrackerForm(BuildSettings::trackerId), "tracker id must look like XX-#########-#");
static_assert(BuildSettings::accessKey.size() == 3 && isDigit(BuildSettings::accessKey[0]) &&
                  isDigit(BuildSettings::accessKey[1]) && isDigit(BuildSettings::accessKey[2]),
              "the access key is three decimal digits");

}  // namespace build_settings_check
