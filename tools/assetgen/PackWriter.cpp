/*
 * Turns manifest entries into placeholder files: PNG pictures, XML property lists, skeleton JSON
 * with its atlas, a line of text for a sound, and copied fonts. write() picks the writer by the
 * entry's kind, and a writer that fails returns false with the reason in *error. Text formats are
 * built whole as strings and saved by writeText(); pictures are drawn on a Canvas, labelled by the
 * painter and saved as PNG. writeSkeleton() uses both routes, as its page is an ordinary picture.
 */
#include "tools/assetgen/PackWriter.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace assetgen {

namespace {

// Empty text gives no parts and a trailing separator adds none: "a,b," yields a and b. An empty
// part in the middle is kept.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, separator);) {
        parts.push_back(part);
    }
    return parts;
}

// Scales one colour byte to 0..1, so 51 becomes 0.2.
float unit(uint32_t rgba, int shift) {
    return static_cast<float>((rgba >> shift) & 0xff) / 255.0f;
}

// The stream's default format keeps six significant digits: 128 / 255 is written as 0.501961.
std::string plistEntry(const std::string& key, double value) {
    std::ostringstream out;
    out << "\t<key>" << key << "</key>\n\t<real>" << value << "</real>\n";
    return out.str();
}

std::string plistEntry(const std::string& key, const std::string& value) {
    return "\t<key>" + key + "</key>\n\t<string>" + value + "</string>\n";
}

std::string plistDocument(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n<dict>\n" +
           body + "</dict>\n</plist>\n";
}

// A bone timeline that sways the body: rotation out and back, and a small bounce.
nlohmann::ordered_json swayTimeline(double duration, double angle, double lift) {
    // The last key equals the first, so the animation can loop without a jump. A duration of 2
    // puts the peak at 1.
    double half = duration / 2.0;
    // In nlohmann's braces, a list made up wholly of pairs that start with a string becomes an
    // object, and other lists become arrays. Adding or dropping a brace level therefore changes
    // the JSON's shape.
    return {{"rotate",
             {{{"time", 0.0}, {"angle", 0.0}},
              {{"time", half}, {"angle", angle}},
              {{"time", duration}, {"angle", 0.0}}}},
            {"translate",
             {{{"time", 0.0}, {"x", 0.0}, {"y", 0.0}},
              {{"time", half}, {"x", 0.0}, {"y", lift}},
              {{"time", duration}, {"x", 0.0}, {"y", 0.0}}}}};
}

}  // namespace

bool PackWriter::write(const host::AssetEntry& entry, std::string* error) {
    const std::string& kind = entry.kind;
    // The three kinds share one writer, which tells them apart again by entry.kind.
    if (kind == "picture" || kind == "disc" || kind == "fade") {
        return writePicture(entry, error);
    }
    if (kind == "particles") {
        return writeParticles(entry, error);
    }
    if (kind == "skeleton") {
        return writeSkeleton(entry, error);
    }
    if (kind == "languages") {
        return writeLanguages(entry, error);
    }
    if (kind == "sound") {
        return writeSound(entry, error);
    }
    if (kind == "font") {
        return writeFont(entry, error);
    }
    *error = entry.name + ": unknown asset kind " + kind;
    return false;
}

bool PackWriter::writePicture(const host::AssetEntry& entry, std::string* error) {
    if (entry.width <= 0 || entry.height <= 0) {
        *error = entry.name + ": a picture needs a size";
        return false;
    }
    Canvas canvas(entry.width, entry.height);
    if (entry.kind == "disc") {
        canvas.fillEllipse(entry.colour);
    } else {
        canvas.fill(entry.colour);
    }
    if (entry.kind == "fade") {
        // The hole is cut after the fill, which would otherwise cover it again.
        canvas.clearDisc(static_cast<int>(entry.number("hole", 80)));
    } else if (entry.kind == "picture") {
        // A fortieth of the shorter side, but at least 2 pixels: 200 by 120 gives 3, while 64 by
        // 64 gives 1 and is raised to 2.
        canvas.frame(std::max(2, std::min(entry.width, entry.height) / 40),
                     shade(entry.colour, 0.6f));
    }
    // Drawn last so that the label lies over the fill and frame. Fades and pictures narrower than
    // 48 pixels get none.
    if (entry.kind != "fade" && entry.width >= 48) {
        painter_.drawCentred(canvas, entry.name, textColourOn(entry.colour));
    }
    return canvas.writePng(folder_ + "/" + entry.name, error);
}

bool PackWriter::writeParticles(const host::AssetEntry& entry, std::string* error) {
    uint32_t c = entry.colour;
    std::string body;
    // The texture name takes the string overload and becomes a <string>; the numbers below become
    // <real>.
    body += plistEntry("textureFileName", entry.option("texture"));
    body += plistEntry("emitterType", entry.number("emitter", 0));
    body += plistEntry("duration", entry.number("duration", -1));
    body += plistEntry("maxParticles", entry.number("count", 50));
    body += plistEntry("particleLifespan", entry.number("life", 2));
    // Life, speed and start size each vary by a quarter of their own value: a life of 2 gives 0.5.
    body += plistEntry("particleLifespanVariance", entry.number("life", 2) / 4);
    body += plistEntry("angle", entry.number("angle", 90));
    body += plistEntry("angleVariance", entry.number("angleVar", 30));
    body += plistEntry("speed", entry.number("speed", 100));
    body += plistEntry("speedVariance", entry.number("speed", 100) / 4);
    body += plistEntry("gravityx", entry.number("gravityX", 0));
    body += plistEntry("gravityy", entry.number("gravityY", 0));
    body += plistEntry("radialAcceleration", 0.0);
    body += plistEntry("radialAccelVariance", 0.0);
    body += plistEntry("tangentialAcceleration", 0.0);
    body += plistEntry("tangentialAccelVariance", 0.0);
    body += plistEntry("sourcePositionx", 0.0);
    body += plistEntry("sourcePositiony", 0.0);
    body += plistEntry("sourcePositionVariancex", entry.number("spreadX", 0));
    body += plistEntry("sourcePositionVariancey", entry.number("spreadY", 0));
    body += plistEntry("startParticleSize", entry.number("size", 24));
    body += plistEntry("startParticleSizeVariance", entry.number("size", 24) / 4);
    body += plistEntry("finishParticleSize", entry.number("endSize", 8));
    body += plistEntry("finishParticleSizeVariance", 0.0);
    body += plistEntry("rotationStart", 0.0);
    body += plistEntry("rotationStartVariance", 0.0);
    body += plistEntry("rotationEnd", 0.0);
    body += plistEntry("rotationEndVariance", 0.0);
    const char* channels[] = {"Red", "Green", "Blue", "Alpha"};
    for (int i = 0; i < 4; ++i) {
        // Shifts 24, 16, 8 and 0 match the order of the channel names.
        float value = unit(c, 24 - 8 * i);
        body += plistEntry(std::string("startColor") + channels[i], value);
        body += plistEntry(std::string("startColorVariance") + channels[i], 0.0);
        // The finish colour equals the start colour except for alpha 0, so particles fade out over
        // their life.
        body += plistEntry(std::string("finishColor") + channels[i], i == 3 ? 0.0f : value);
        body += plistEntry(std::string("finishColorVariance") + channels[i], 0.0);
    }
    body += plistEntry("blendFuncSource", 770.0);
    body += plistEntry("blendFuncDestination", 1.0);
    return writeText(entry.name, plistDocument(body), error);
}

// Writes three files that must agree: the JSON attaches `region`, the atlas lists `region` on
// `page`, and the picture is saved under the name `page`.
bool PackWriter::writeSkeleton(const host::AssetEntry& entry, std::string* error) {
    std::string atlas = entry.option("atlas");
    std::string page = entry.option("page");
    std::string region = entry.option("region", "body");
    if (atlas.empty() || page.empty()) {
        *error = entry.name + ": a skeleton needs atlas= and page=";
        return false;
    }
    double w = entry.width;
    double h = entry.height;
    nlohmann::ordered_json animations = nlohmann::ordered_json::object();
    for (const std::string& item : split(entry.option("animations"), ',')) {
        std::vector<std::string> nameAndTime = split(item, ':');
        // "idle:2" lasts 2 seconds; a bare "idle" has one part and lasts 1.
        double duration = nameAndTime.size() == 2 ? std::stod(nameAndTime[1]) : 1.0;
        // Each new animation moves more than the one before, which tells them apart on screen: the
        // first has angle 2 and lift 4, the second 3.5 and 8. In C++17 the right side of the
        // assignment below is evaluated first, so its size() does not yet count the entry that the
        // left side creates.
        double sway = 2.0 + animations.size() * 1.5;
        animations[nameAndTime[0]] = {
            {"bones", {{"body", swayTimeline(duration, sway, 4.0 * (animations.size() + 1))}}}};
    }
    // The attachment is placed by its centre, so a y of h / 2 stands the picture on the bone's
    // origin: a height of 200 gives 100. The parent bone is listed before its child.
    nlohmann::ordered_json skeleton = {
        {"skeleton", {{"width", w}, {"height", h}}},
        {"bones", {{{"name", "root"}}, {{"name", "body"}, {"parent", "root"}}}},
        {"slots", {{{"name", region}, {"bone", "body"}, {"attachment", region}}}},
        {"skins",
         {{{"name", "default"},
           {"attachments",
            {{region, {{region, {{"x", 0.0}, {"y", h / 2}, {"width", w}, {"height", h}}}}}}}}}},
        {"animations", animations}};
    // One region fills the whole page, hence offset 0 and the same width and height three times.
    std::ostringstream atlasText;
    atlasText << "\n"
              << page << "\nsize: " << entry.width << "," << entry.height
              << "\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n"
              << region << "\n  rotate: false\n  xy: 0, 0\n  size: " << entry.width << ", "
              << entry.height << "\n  orig: " << entry.width << ", " << entry.height
              << "\n  offset: 0, 0\n  index: -1\n";
    // The copy keeps the size, colour and options. With its kind left at "skeleton",
    // writePicture() would draw it without a frame.
    host::AssetEntry pagePicture = entry;
    pagePicture.name = page;
    pagePicture.kind = "picture";
    // Stops at the first failure and leaves the files already written. The size is checked only in
    // writePicture(), so an entry without one fails after both text files exist.
    return writeText(entry.name, skeleton.dump(1) + "\n", error) &&
           writeText(atlas, atlasText.str(), error) && writePicture(pagePicture, error);
}

bool PackWriter::writeLanguages(const host::AssetEntry& entry, std::string* error) {
    std::string body;
    for (const std::string& pair : split(entry.option("languages"), ',')) {
        std::vector<std::string> idAndName = split(pair, ':');
        // A pair without exactly one colon between two texts is skipped and no error is raised:
        // "en:English,de" writes only en.
        if (idAndName.size() == 2) {
            body += plistEntry(idAndName[0], idAndName[1]);
        }
    }
    return writeText(entry.name, plistDocument(body), error);
}

bool PackWriter::writeSound(const host::AssetEntry& entry, std::string* error) {
    // Never decoded: the audio engine only records what is played.
    return writeText(entry.name, "placeholder sound: " + entry.name + "\n", error);
}

bool PackWriter::writeFont(const host::AssetEntry& entry, std::string* error) {
    std::error_code failure;
    // With overwrite_existing a second run into the same folder succeeds, and the error_code
    // argument makes a failed copy come back as a value instead of an exception.
    std::filesystem::copy_file(fontFolder_ + "/" + entry.option("source"),
                               folder_ + "/" + entry.name,
                               std::filesystem::copy_options::overwrite_existing, failure);
    if (failure) {
        *error = entry.name + ": cannot copy the font: " + failure.message();
        return false;
    }
    return true;
}

// Creates no folders, so a subfolder in `name` must exist already. Binary mode keeps line ends as
// plain \n on every platform.
bool PackWriter::writeText(const std::string& name, const std::string& text, std::string* error) {
    std::ofstream out(folder_ + "/" + name, std::ios::binary);
    out << text;
    // Flushing first brings out write errors that buffering would hide; a failed open has already
    // set the stream's fail state and ends here too.
    if (!out.flush()) {
        *error = "cannot write " + folder_ + "/" + name;
        return false;
    }
    return true;
}

}  // namespace assetgen
