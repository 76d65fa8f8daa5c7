#pragma once

// Build settings: the fully qualified names under which the native-method helper knows the
// platform layer's classes. The game names the classes through these constants only.
struct PlatformClasses {
    // The app's main activity.
    static constexpr const char* activity = "org/glimmerwick/app/AppActivity";
    // The engine's Android activity base class (the application object's interstitial call).
    static constexpr const char* engineActivity = "org/glimmerwick/engine/EngineActivity";
    static constexpr const char* adActivity = "org/glimmerwick/app/AdActivity";
    static constexpr const char* videoAdActivity = "org/glimmerwick/app/VideoAdActivity";
    // The class that declares the native callbacks.
    static constexpr const char* bridge = "org/glimmerwick/app/JniBridge";
    // The engine's GL view on the platform side.
    static constexpr const char* drawingView = "org/glimmerwick/engine/EngineGLSurfaceView";
    static constexpr const char* analytics = "org/glimmerwick/app/GoogleAnalyticsBridge";
    // The bridge's resume notice ("()V").
    static constexpr const char* resumeNoticeMethod = "resumeNotice";
};
