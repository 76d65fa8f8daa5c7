/*
 * Reads skeleton JSON into a SkeletonData in the order bones, slots, skins, animations. Each
 * section refers to earlier ones by name, and the names are resolved to indexes at once, so an
 * unknown name is caught during loading. Lengths are multiplied by the scale on the way in, while
 * angles and scale factors are not. Errors are thrown, which may leave the target half filled, so
 * the caller has to discard it.
 */
#include "engine/skeleton/SkeletonJson.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/skeleton/RegionAttachment.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what);
}

// Only an absent key gives the fallback; a null or a string under that key is an error.
float number(const Json& object, const char* key, float fallback) {
    const auto it = object.find(key);
    if (it == object.end()) {
        return fallback;
    }
    if (!it->is_number()) {
        fail(std::string("'") + key + "' is not a number");
    }
    return it->get<float>();
}

double seconds(const Json& object) {
    const auto it = object.find("time");
    if (it != object.end() && !it->is_number()) {
        fail("'time' is not a number");
    }
    return it == object.end() ? 0.0 : it->get<double>();
}

// Absent and null both read as empty. Any other value that is not a string makes the JSON library
// throw.
std::string text(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it == object.end() || it->is_null() ? std::string() : it->get<std::string>();
}

const Json& member(const Json& object, const char* key) {
    // Static because a reference to it is returned. An absent section then simply loops zero
    // times.
    static const Json empty = Json::object();
    const auto it = object.find(key);
    if (it == object.end()) {
        return empty;
    }
    if (!it->is_object() && !it->is_array()) {
        fail(std::string("'") + key + "' is neither an object nor an array");
    }
    return *it;
}

RgbaF parseColor(const std::string& hex) {
    if (hex.empty()) {
        return {};
    }
    uint32_t value = 0;
    const auto [end, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    // The length check is needed because from_chars would accept a short value such as "FF".
    // "FF8000FF" gives red 1, green 128 / 255 = 0.502, blue 0 and alpha 1.
    if (hex.size() != 8 || ec != std::errc() || end != hex.data() + hex.size()) {
        fail("bad colour '" + hex + "'");
    }
    const auto channel = [value](int shift) { return float((value >> shift) & 0xffu) / 255.0f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

template <typename Key>
void sortKeys(std::vector<Key>& keys) {
    // Stable, so keys with equal times stay in file order.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
}

}  // namespace

void SkeletonJson::read(std::string_view source) {
    const Json root = Json::parse(source);
    if (!root.is_object()) {
        fail("the skeleton is not a JSON object");
    }
    for (const Json& b : member(root, "bones")) {
        BoneData bone{text(b, "name"),
                      -1,
                      number(b, "x", 0) * scale_,
                      number(b, "y", 0) * scale_,
                      number(b, "rotation", 0),
                      number(b, "scaleX", 1),
                      number(b, "scaleY", 1)};
        const std::string parent = text(b, "parent");
        // The search covers only the bones stored so far, so a bone that names itself or a later
        // bone as parent is rejected. Skeleton's constructor relies on this when it takes the
        // parent's address.
        if (!parent.empty() && (bone.parent = data_.findBone(parent)) < 0) {
            fail("bone '" + bone.name + "' names an unknown parent '" + parent + "'");
        }
        data_.bones_.push_back(std::move(bone));
    }
    if (data_.bones_.empty()) {
        fail("the skeleton has no bones");
    }
    for (const Json& s : member(root, "slots")) {
        const int bone = data_.findBone(text(s, "bone"));
        if (bone < 0) {
            fail("slot '" + text(s, "name") + "' names an unknown bone");
        }
        data_.slots_.push_back({text(s, "name"), static_cast<size_t>(bone), text(s, "attachment"),
                                parseColor(text(s, "color"))});
    }
    readSkins(member(root, "skins"));
    for (const auto& [name, animation] : member(root, "animations").items()) {
        readAnimation(name, animation);
    }
}

void SkeletonJson::readSkins(const Json& skins) {
    // Both the object form (name -> slots) and the array form ([{name, attachments}]).
    for (const auto& [key, value] : skins.items()) {
        const bool array = skins.is_array();
        // In the array form the key is just the element's index, so the name has to come from the
        // element itself.
        readSkin(array ? text(value, "name") : key, array ? member(value, "attachments") : value);
    }
    if (data_.skins_.empty()) {
        // defaultSkin() dereferences an entry of this list, so the list must not stay empty.
        data_.skins_.push_back(std::make_unique<Skin>("default", data_.slots_.size()));
    }
    for (size_t i = 0; i < data_.skins_.size(); ++i) {
        if (data_.skins_[i]->name() == "default") {
            data_.defaultSkin_ = i;
            break;
        }
    }
}

void SkeletonJson::readSkin(const std::string& name, const Json& slots) {
    auto skin = std::make_unique<Skin>(name, data_.slots_.size());
    for (const auto& [slotName, attachments] : slots.items()) {
        const int slot = data_.findSlot(slotName);
        if (slot < 0) {
            fail("skin '" + name + "' names an unknown slot '" + slotName + "'");
        }
        for (const auto& [attachmentName, a] : attachments.items()) {
            skin->add(static_cast<size_t>(slot), readAttachment(attachmentName, a));
        }
    }
    data_.skins_.push_back(std::move(skin));
}

std::unique_ptr<Attachment> SkeletonJson::readAttachment(const std::string& name, const Json& a) {
    const std::string type = a.contains("type") ? text(a, "type") : "region";
    // Other kinds return before the atlas lookup and therefore need no region.
    if (type != "region") {
        return std::make_unique<Attachment>(name, Attachment::Kind::Other);
    }
    const std::string path = a.contains("path") ? text(a, "path") : text(a, "name");
    // The region name is "path", else "name", else the attachment's own key: "head" with neither
    // field looks up the region "head".
    const AtlasRegion* region = data_.atlas_.findRegion(path.empty() ? name : path);
    if (!region) {
        fail("attachment '" + name + "' has no region in the atlas");
    }
    auto r = std::make_unique<RegionAttachment>(name);
    r->setRegion(*region);
    r->x = number(a, "x", 0) * scale_;
    r->y = number(a, "y", 0) * scale_;
    r->rotation = number(a, "rotation", 0);
    r->scaleX = number(a, "scaleX", 1);
    r->scaleY = number(a, "scaleY", 1);
    // The default is the size before stripping, in atlas pixels, and it is scaled like an explicit
    // one: an original width of 100 at scale 0.5 gives 50.
    r->width = number(a, "width", float(region->originalWidth)) * scale_;
    r->height = number(a, "height", float(region->originalHeight)) * scale_;
    // Has to follow the assignments above, since the corners are computed from those fields.
    r->updateOffset();
    return r;
}

void SkeletonJson::readAnimation(const std::string& name, const Json& animation) {
    std::vector<BoneTimeline> bones;
    for (const auto& [boneName, timelines] : member(animation, "bones").items()) {
        const int bone = data_.findBone(boneName);
        if (bone < 0) {
            fail("animation '" + name + "' names an unknown bone '" + boneName + "'");
        }
        for (const auto& [kind, keys] : timelines.items()) {
            bones.push_back(readBoneTimeline(static_cast<size_t>(bone), kind, keys));
        }
    }
    std::vector<AttachmentTimeline> attachments;
    for (const auto& [slotName, timelines] : member(animation, "slots").items()) {
        const int slot = data_.findSlot(slotName);
        if (slot < 0) {
            fail("animation '" + name + "' names an unknown slot '" + slotName + "'");
        }
        // Only "attachment" keys are read for a slot. A slot without them still adds a timeline,
        // with no keys.
        AttachmentTimeline timeline{static_cast<size_t>(slot), {}};
        for (const Json& k : member(timelines, "attachment")) {
            // A missing or null name is stored as an empty one.
            timeline.keys.push_back({seconds(k), text(k, "name")});
        }
        sortKeys(timeline.keys);
        attachments.push_back(std::move(timeline));
    }
    data_.animations_.emplace_back(name, std::move(bones), std::move(attachments));
}

BoneTimeline SkeletonJson::readBoneTimeline(size_t bone, const std::string& kind,
                                            const Json& keys) {
    BoneTimeline timeline{bone, BoneTimeline::Property::Rotate, {}};
    const bool rotate = kind == "rotate";
    const bool translate = kind == "translate";
    if (!rotate && !translate && kind != "scale") {
        fail("unknown bone timeline '" + kind + "'");
    }
    if (!rotate) {
        timeline.property =
            translate ? BoneTimeline::Property::Translate : BoneTimeline::Property::Scale;
    }
    // A missing component takes the neutral value, so a scale key with only x 2 becomes (2, 1).
    const float fallback = kind == "scale" ? 1.0f : 0.0f;
    // Only translation is a length. At scale 0.5 a translate key with x 10 and no y becomes (5,
    // 0).
    const float unit = translate ? scale_ : 1.0f;
    for (const Json& k : keys) {
        BoneKey key{seconds(k), 0, 0};
        if (rotate) {
            // "angle" wins over "value", and 0 stands in when both are absent. The inner call runs
            // first, so a "value" that is not a number fails even beside a valid "angle". The
            // key's y stays 0.
            key.x = number(k, "angle", number(k, "value", 0));
        } else {
            key.x = number(k, "x", fallback) * unit;
            key.y = number(k, "y", fallback) * unit;
        }
        timeline.keys.push_back(key);
    }
    sortKeys(timeline.keys);
    return timeline;
}

}  // namespace engine
