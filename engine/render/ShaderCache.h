#pragma once

#include <map>
#include <string>

#include "engine/base/Retained.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

// Programs by name; they live as long as the cache (the process). The standard programs are
// built on first use.
class ShaderCache {
  public:
    static constexpr const char* kPositionTextureColor = "position_texture_color";
    static constexpr const char* kPositionColor = "position_color";
    static constexpr const char* kPositionTextureColorAlphaTest =
        "position_texture_color_alpha_test";

    static ShaderCache& instance();

    // Null when no program has that name.
    ShaderProgram* program(const std::string& name);
    void addProgram(ShaderProgram* program, const std::string& name);

  private:
    void loadStandardPrograms();

    std::map<std::string, Retained<ShaderProgram>> programs_;
    bool standardLoaded_ = false;
};

}  // namespace engine
