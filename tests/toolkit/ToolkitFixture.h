#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/io/Files.h"
#include "engine/io/SettingsStore.h"
#include "engine/native/NativeMethods.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "support/DirectorFixture.h"
#include "support/GLTestContext.h"
#include "support/ShellFixture.h"
#include "support/TempFolder.h"

namespace toolkittest {

// A fresh director with a running scene, the GL context, the placeholder asset pack (and the
// engine's skeleton fixtures) on the search path, a fresh writable folder and settings store,
// the platform's methods registered (recording, doing nothing), and empty audio and log records.
class ToolkitFixture : public gwtest::DirectorFixture {
  protected:
    void SetUp() override {
        gwtest::DirectorFixture::SetUp();
        testsupport::glContext();
        saved_ = engine::Files::instance().searchPaths();
        engine::Files::instance().setSearchPaths(
            {std::string(GW_ASSET_PACK) + "/Vek", std::string(GW_TEST_FIXTURES) + "/skeleton"});
        engine::Files::instance().setWritablePath(writable_.path());
        engine::SettingsStore::closeInstance();
        engine::NativeMethods::instance().clear();
        shelltest::registerPlatformMethods();
        engine::AudioEngine::instance().reset();
        engine::Log::clear();
        scene_ = runNewScene();
    }
    void TearDown() override {
        gwtest::DirectorFixture::TearDown();
        engine::SettingsStore::closeInstance();
        engine::NativeMethods::instance().clear();
        engine::Files::instance().setSearchPaths(saved_);
        engine::TextureCache::instance().removeAll();
    }

    static engine::AudioEngine& audio() { return engine::AudioEngine::instance(); }

    engine::Scene* scene_ = nullptr;

    const test::TempFolder& writable() const { return writable_; }

  private:
    std::vector<std::string> saved_;
    test::TempFolder writable_;
};

}  // namespace toolkittest
