/*
 * Tracks the live application object and stores requested URLs and message boxes in process-wide
 * lists.
 */
#include "engine/director/Application.h"

namespace engine {
namespace {

Application* live = nullptr;

struct Records {
    std::vector<std::string> urls;
    std::vector<MessageBoxRecord> messages;
};

Records& records() {
    static Records r;
    return r;
}

}  // namespace

Application::Application() {
    live = this;
}

Application::~Application() {
    // If a later object has already taken over as the live one, destroying this one must leave it
    // in place.
    if (live == this) {
        live = nullptr;
    }
}

Application* Application::instance() {
    return live;
}

void Application::openURL(const std::string& url) {
    records().urls.push_back(url);
}

void Application::showMessageBox(const std::string& title, const std::string& text) {
    records().messages.push_back({title, text});
}

const std::vector<std::string>& Application::openedUrls() {
    return records().urls;
}

const std::vector<MessageBoxRecord>& Application::messageBoxes() {
    return records().messages;
}

void Application::clearRecords() {
    // The lists are emptied in place, so references handed out earlier by openedUrls() and
    // messageBoxes() stay valid.
    records() = {};
}

}  // namespace engine
