/*
 * Turns keyframe descriptions in JSON into posed SVG pictures. Loading lays each description over
 * its base, then the Clip parses the rig once and makes a track for every channel of every part. A
 * frame is posed on a fresh copy of the rig, so frames can be asked for in any order.
 */
#include "clip.hpp"

#include "bakery.hpp"
#include "svg_source.hpp"

#include <array>
#include <iomanip>
#include <numeric>
#include <set>
#include <sstream>

namespace baker {
namespace fs = std::filesystem;
using nlohmann::json;
namespace {

// These are combined into one transform attribute. Any other channel except "visible" sets the
// attribute of its own name.
const std::set<std::string> kTransformChannels = {"x", "y", "rotate", "scale", "scaleX", "scaleY"};

json readJson(const fs::path& file) {
    return json::parse(readFile(file), nullptr, true, /*ignore_comments=*/true);
}

/// Lays a description over the one it names as its base, and makes the rig's path complete.
json withBase(json description, const fs::path& file) {
    // Done before merging, so a rig named by a base is found from the base's folder, not from that
    // of the file built on it.
    if (description.contains("rig"))
        description["rig"] = file.parent_path() / description["rig"].get<std::string>();
    if (!description.contains("base")) {
        // "walk.json" gets "walk.svg" unless it names a rig, as emplace leaves an existing key
        // alone.
        description.emplace("rig", fs::path{file}.replace_extension(".svg"));
        return description;
    }
    const fs::path baseFile = file.parent_path() / description["base"].get<std::string>();
    // A base may have a base of its own, but each must be a single description, not a list.
    json merged = withBase(readJson(baseFile), baseFile);
    // Objects merge key by key, arrays are replaced whole, and a null removes the key from the
    // base.
    merged.merge_patch(description);
    return merged;
}

void setAttribute(pugi::xml_node node, const std::string& name, const std::string& value) {
    node.remove_attribute(name.c_str());
    node.append_attribute(name.c_str()).set_value(value.c_str());
}

// `view` is x, y, width and height. The last two also become the picture's size, so the crop is
// not stretched.
void crop(pugi::xml_node root, const std::array<double, 4>& view) {
    std::string viewBox;
    for (const double number : view)
        viewBox += std::to_string(number) + ' ';
    setAttribute(root, "viewBox", viewBox);
    setAttribute(root, "width", std::to_string(view[2]));
    setAttribute(root, "height", std::to_string(view[3]));
}

} // namespace

Clip::Clip(const json& description)
    : output_(description.at("output")), firstNumber_(description.value("first", 1)),
      frames_(description.value("frames", 1)) {
    std::optional<double> period;
    // Taken before "pick" is applied, so a loop keeps its full length however few frames are
    // picked.
    if (description.value("loop", false))
        period = frameCount();
    // Keyframe time counts from 1. With 8 frames and a pick of [1, 3, 5], the clip has three
    // frames, at times 1, 3 and 5.
    std::iota(frames_.begin(), frames_.end(), 1.0);
    frames_ = description.value("pick", frames_);

    const fs::path rigFile = description.at("rig").get<std::string>();
    rig_ = parseSvgSource(readFile(rigFile), rigFile);
    if (description.contains("view"))
        crop(rig_.document_element(), description["view"]);

    const json parts = description.value("parts", json::object());
    for (const auto& [id, channels] : parts.items()) {
        // Checked once here, so posing can count on finding every part.
        if (!findById(rig_, id))
            throw std::runtime_error("the rig has no part " + id);
        for (const auto& [name, keys] : channels.items())
            parts_[id].emplace(name, Track{keys, period});
    }
}

Svg Clip::frame(int index) const {
    pugi::xml_document posed;
    posed.reset(rig_);
    for (const auto& [id, channels] : parts_)
        pose(findById(posed, id), channels, frames_.at(index));
    return Svg{posed};
}

std::string Clip::frameName(int index, int digits) const {
    const auto place = output_.find("{}");
    if (place == std::string::npos)
        return output_;
    // "walk-{}.png" with first 1, index 4 and two digits gives "walk-05.png". Without the braces
    // every frame gets the same name, which suits a clip of one frame.
    std::ostringstream name;
    name << output_.substr(0, place) << std::setfill('0') << std::setw(digits) << firstNumber_ + index
         << output_.substr(place + 2);
    return name.str();
}

void Clip::pose(pugi::xml_node part, const Channels& channels, double frame) {
    for (const auto& [name, track] : channels) {
        if (name == "visible")
            setAttribute(part, "display", track.textAt(frame) == "true" ? "inline" : "none");
        else if (!kTransformChannels.contains(name))
            setAttribute(part, name, track.textAt(frame));
    }

    // The resting values, 0 for moves and turns and 1 for scales, leave the part as the rig has
    // it.
    const auto channel = [&](const std::string& name, double atRest) {
        return channels.contains(name) ? channels.at(name).numberAt(frame) : atRest;
    };
    double pivotX = 0;
    double pivotY = 0;
    // Without a data-pivot both stay 0, and the part turns about its origin.
    std::istringstream{part.attribute("data-pivot").value()} >> pivotX >> pivotY;

    std::ostringstream transform;
    // SVG applies the list from right to left: the pivot goes to the origin, the part is scaled
    // and turned there, the pivot goes back, then come the rig's own transform and the move by x
    // and y. With the move outermost, x and y are not turned or scaled by the rest.
    transform << "translate(" << channel("x", 0) << ' ' << channel("y", 0) << ") "
              << part.attribute("transform").value() << " translate(" << pivotX << ' ' << pivotY << ')'
              << " rotate(" << channel("rotate", 0) << ')' << " scale(" << channel("scale", 1) << ')'
              << " scale(" << channel("scaleX", 1) << ' ' << channel("scaleY", 1) << ')' << " translate("
              << -pivotX << ' ' << -pivotY << ')';
    setAttribute(part, "transform", transform.str());
}

std::vector<Clip> loadClips(const fs::path& file) {
    try {
        const json content = readJson(file);
        std::vector<Clip> clips;
        // A lone description is wrapped in a list, so both forms take the same path.
        for (const json& description : content.is_array() ? content : json::array({content}))
            clips.emplace_back(withBase(description, file));
        return clips;
    } catch (const std::exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

} // namespace baker
