#pragma once

#include "engine/base/Retained.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/RegionAttachment.h"

// A region attachment showing one whole picture, which it keeps alive.
class SwapAttachment : public engine::RegionAttachment {
  public:
    // Texture coordinates 0 to 1, not rotated; region, unstripped and display sizes = the
    // picture's size in pixels. The caller sets the placement fields and calls updateOffset().
    SwapAttachment(std::string name, engine::Texture* picture);

  private:
    engine::Retained<engine::Texture> picture_;
};
