/*
 * Turns atlas text into pages and regions and gives every region its texture coordinates. Lines
 * are taken one at a time while a flag tells whether a page is open, and a "key: value" line goes
 * to the newest region or to the page, depending on whether that page has a region yet.
 * Coordinates wait for a second pass, because a region's keys arrive on the lines after its name
 * and the divisor is the page size. Any failure stops the parse with a message.
 */
#include "engine/skeleton/Atlas.h"

#include <charconv>

namespace engine {
namespace {

// The result is a view into the caller's text, so it lives only as long as that text. Including
// '\r' lets files with CRLF endings parse the same, since lines are split on '\n' alone.
std::string_view trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// Parses "a, b" or "a, b, c, d" into `count` integers.
bool parseInts(std::string_view text, int* out, int count) {
    for (int i = 0; i < count; ++i) {
        const std::string_view item = trim(text.substr(0, text.find(',')));
        const auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), out[i]);
        // The whole item must be digits with an optional minus sign, so "12px" and an empty item
        // both fail. Items before the bad one are already written to `out`.
        if (ec != std::errc() || end != item.data() + item.size()) {
            return false;
        }
        const auto comma = text.find(',');
        // A comma must follow each item except the last. With count 2, "1" fails on the first item
        // and "1, 2, 3" fails on the second.
        if ((comma == std::string_view::npos) != (i == count - 1)) {
            return false;
        }
        text.remove_prefix(comma == std::string_view::npos ? text.size() : comma + 1);
    }
    return true;
}

bool applyRegionKey(AtlasRegion& r, std::string_view key, std::string_view value) {
    int v[4] = {};
    if (key == "rotate") {
        r.rotated = value == "true" || value == "90";
        return value == "true" || value == "false" || value == "90" || value == "0";
    }
    // A known key with a bad value makes its condition false and falls through to the last branch,
    // which returns false for exactly those keys.
    if (key == "xy" && parseInts(value, v, 2)) {
        r.x = v[0], r.y = v[1];
    } else if (key == "size" && parseInts(value, v, 2)) {
        r.width = v[0], r.height = v[1];
    } else if (key == "orig" && parseInts(value, v, 2)) {
        r.originalWidth = v[0], r.originalHeight = v[1];
    } else if (key == "offset" && parseInts(value, v, 2)) {
        r.offsetX = v[0], r.offsetY = v[1];
    } else if (key == "bounds" && parseInts(value, v, 4)) {
        r.x = v[0], r.y = v[1], r.width = v[2], r.height = v[3];
    } else if (key == "offsets" && parseInts(value, v, 4)) {
        r.offsetX = v[0], r.offsetY = v[1], r.originalWidth = v[2], r.originalHeight = v[3];
    } else {
        // Unknown keys (index, split, pad, ...) carry nothing this runtime draws.
        return key != "xy" && key != "size" && key != "orig" && key != "offset" &&
               key != "bounds" && key != "offsets";
    }
    return true;
}

void finishRegion(AtlasRegion& r, const AtlasPage& page) {
    if (r.originalWidth == 0 && r.originalHeight == 0) {
        r.originalWidth = r.width;
        r.originalHeight = r.height;
    }
    // The stored size is unrotated, so a turned region covers a swapped box on the page. A 30 x 50
    // region at (10, 20) on a 100 x 200 page gets u 0.1, v 0.1, u2 (10 + 50) / 100 = 0.6 and v2
    // (20 + 30) / 200 = 0.25.
    const float packedW = static_cast<float>(r.rotated ? r.height : r.width);
    const float packedH = static_cast<float>(r.rotated ? r.width : r.height);
    r.u = static_cast<float>(r.x) / static_cast<float>(page.width);
    r.v = static_cast<float>(r.y) / static_cast<float>(page.height);
    r.u2 = (static_cast<float>(r.x) + packedW) / static_cast<float>(page.width);
    r.v2 = (static_cast<float>(r.y) + packedH) / static_cast<float>(page.height);
}

}  // namespace

bool Atlas::parse(std::string_view text, Atlas& out, std::string& error) {
    // Drops whatever `out` held before; after a failure it keeps the part parsed so far.
    out = Atlas();
    bool inPage = false;
    int lineNumber = 0;
    while (!text.empty()) {
        const auto newline = text.find('\n');
        const std::string_view raw = text.substr(0, newline);
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
        ++lineNumber;
        const std::string_view line = trim(raw);
        const auto colon = line.find(':');
        if (line.empty()) {
            inPage = false;
        } else if (!inPage) {
            // Tested before the colon, so a page name may contain one.
            out.pages_.push_back({std::string(line), 0, 0});
            inPage = true;
        } else if (colon == std::string_view::npos) {
            out.regions_.push_back({});
            out.regions_.back().name = std::string(line);
            out.regions_.back().page = static_cast<int>(out.pages_.size()) - 1;
        } else {
            const std::string_view key = trim(line.substr(0, colon));
            const std::string_view value = trim(line.substr(colon + 1));
            bool ok = true;
            // True until the newest page has a region of its own. When a second page opens, the
            // last region still has page 0, and 0 + 1 != 2 sends the keys to the page.
            if (out.regions_.empty() || out.regions_.back().page + 1 != int(out.pages_.size())) {
                int size[2] = {};
                if (key == "size") {
                    ok = parseInts(value, size, 2) && size[0] > 0 && size[1] > 0;
                    out.pages_.back().width = size[0];
                    out.pages_.back().height = size[1];
                }
            } else {
                ok = applyRegionKey(out.regions_.back(), key, value);
            }
            if (!ok) {
                error = "bad value for '" + std::string(key) + "' on line " +
                        std::to_string(lineNumber);
                return false;
            }
        }
    }
    if (out.pages_.empty()) {
        error = "no atlas page";
        return false;
    }
    for (AtlasRegion& r : out.regions_) {
        const AtlasPage& page = out.pages_[static_cast<size_t>(r.page)];
        // finishRegion divides by these sizes. A page that no region uses may lack one.
        if (page.width <= 0 || page.height <= 0) {
            error = "page '" + page.name + "' has no size";
            return false;
        }
        finishRegion(r, page);
    }
    return true;
}

// The first of several equal names wins. The pointer refers into this atlas's vector, so parsing
// into the atlas again invalidates it.
const AtlasRegion* Atlas::findRegion(std::string_view name) const {
    for (const AtlasRegion& r : regions_) {
        if (r.name == name) {
            return &r;
        }
    }
    return nullptr;
}

}  // namespace engine
