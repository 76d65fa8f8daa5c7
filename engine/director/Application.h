#pragma once

#include <string>
#include <vector>

#include "engine/render/GLContext.h"

namespace engine {

struct MessageBoxRecord {
    std::string title;
    std::string text;
};

// The game's application object: the host calls its hooks. Only one lives at a time;
// `instance()` is the live one or null. Opening a URL and showing a message box are recorded
// (nothing is opened or shown) so tests and scripts can read them.
class Application {
  public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* instance();

    // Called before the view is made; the host records what it returns.
    virtual GLContextAttributes glContextAttributes() { return {}; }
    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() {}
    virtual void willEnterForeground() {}

    void openURL(const std::string& url);
    void showMessageBox(const std::string& title, const std::string& text);

    // Records, process-wide (they outlive the application object).
    static const std::vector<std::string>& openedUrls();
    static const std::vector<MessageBoxRecord>& messageBoxes();
    static void clearRecords();
};

}  // namespace engine
