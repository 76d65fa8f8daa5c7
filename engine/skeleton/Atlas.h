#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AtlasPage {
    std::string name;  // the page picture's file name, relative to the atlas file
    int width = 0;
    int height = 0;
};

struct AtlasRegion {
    std::string name;
    int page = 0;  // index into Atlas::pages()
    int x = 0, y = 0;
    int width = 0, height = 0;                  // packed size, unrotated
    int originalWidth = 0, originalHeight = 0;  // size before whitespace was stripped
    int offsetX = 0, offsetY = 0;               // stripped margin, bottom left
    bool rotated = false;                       // packed turned by 90 degrees
    float u = 0, v = 0, u2 = 0, v2 = 0;
};

// Texture atlas text file: a page line (picture name) with "key: value" lines, then regions, each
// a name line with indented "key: value" lines (xy, size, orig, offset, rotate). A blank line
// starts a new page.
class Atlas {
  public:
    // Returns false and says why in `error` for text that is not an atlas.
    static bool parse(std::string_view text, Atlas& out, std::string& error);

    const std::vector<AtlasPage>& pages() const { return pages_; }
    const std::vector<AtlasRegion>& regions() const { return regions_; }
    const AtlasRegion* findRegion(std::string_view name) const;

  private:
    std::vector<AtlasPage> pages_;
    std::vector<AtlasRegion> regions_;
};

}  // namespace engine
