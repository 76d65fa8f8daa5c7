#pragma once

#include "engine/director/Application.h"

// The application object: brings the game up at launch and keeps sound and the director in
// step with the app going to the background and back.
class GameApp : public engine::Application {
  public:
    GameApp() = default;
    ~GameApp() override = default;

    engine::GLContextAttributes glContextAttributes() override;
    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;

    // Asks the engine's activity base class for an interstitial ad.
    virtual void ShowFullScreenAd();

    // Passes of the skeleton-cache key loop at most; a stored bound beyond it is cut short.
    static constexpr long long kMaxSkeletonKeyPasses = 10000;

  private:
    static void chooseLanguage();
    static void resetSkeletonCacheKeys();
    static void loadLanguageTable();
    static void detectScreenSize();
    static void writeAdLayout();
    static void forceTallLayout();
};
