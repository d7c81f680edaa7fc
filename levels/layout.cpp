/*
 * Turns an XML drawing into the images and collision outlines of a level. The parser walks the
 * children of the root's fourth child and hands each path or image to its own function, which
 * stores it or leaves it out. Outlines are kept as written and become corners only on request,
 * because the caller supplies the centre that they are measured from.
 */
#include "levels/layout.hpp"

#include "engine/numbers.hpp"

#include <algorithm>
#include <cmath>

namespace zumbar {
using engine::Polygon;
using engine::Vec2;

namespace {

// Drawing programs put their definitions, view settings and metadata first.
constexpr std::size_t kLevelLayer = 3;
constexpr double kLargestNumber = 1e6;
constexpr float kLargestSide = 4096;

struct Placement {
    Vec2 translation;
    float rotation = 0;
};

// Halves go up, also below zero: 2.5 gives 3 and -2.5 gives -2, where std::round would give -3.
float roundHalfUp(float value) {
    return std::floor(value + 0.5F);
}

std::optional<float> layoutNumber(std::string_view text) {
    const std::optional<double> value = engine::parseNumber(text);
    if (!value || std::abs(*value) > kLargestNumber)
        return std::nullopt;
    return static_cast<float>(*value);
}

// The view points into the attributes and must not outlive them.
std::string_view attributeOf(const engine::XmlAttributes& attributes, std::string_view key) {
    const auto found = attributes.find(key);
    return found == attributes.end() ? std::string_view() : found->second;
}

/// The comma-separated numbers in the parentheses at the start of `text`; none if one is unusable.
std::vector<float> argumentsOf(std::string_view text) {
    const auto open = text.find('(');
    const auto close = text.find(')');
    // This covers a missing opening parenthesis too, since npos is greater than any position
    // found.
    if (close == std::string_view::npos || open > close)
        return {};
    std::vector<float> values;
    // Each number ends at the next comma or at the closing parenthesis. In "(12,-5)" the ends are
    // 3 and 6, and the loop stops with `start` at 7.
    for (std::size_t start = open + 1; start <= close;) {
        const std::size_t end = std::min(text.find(',', start), close);
        const std::optional<float> value = layoutNumber(text.substr(start, end - start));
        if (!value)
            return {};
        values.push_back(*value);
        start = end + 1;
    }
    return values;
}

Placement placementOf(const engine::XmlElement& element) {
    const std::string_view transform = attributeOf(element.attributes, "transform");
    // Once the word "translate" is found, "matrix" is not looked for. Any count other than two
    // numbers gives the default placement.
    if (const auto word = transform.find("translate"); word != std::string_view::npos) {
        const std::vector<float> values = argumentsOf(transform.substr(word));
        return values.size() == 2 ? Placement{{values[0], values[1]}} : Placement{};
    }
    if (const auto word = transform.find("matrix"); word != std::string_view::npos) {
        const std::vector<float> values = argumentsOf(transform.substr(word));
        if (values.size() == 6) {
            // The first number of a rotation matrix is the cosine of its angle; the clamp keeps a
            // value just above 1 from making acos return NaN. For "matrix(0,1,-1,0,40,10)" the
            // angle is 90 degrees and the translation (40, 10).
            const float angle = std::acos(std::clamp(values[0], -1.0F, 1.0F)) / engine::kRadiansPerDegree;
            return {{values[4], values[5]}, roundHalfUp(angle)};
        }
    }
    return {};
}

/// Every "x,y" in the path data; nothing if one of them is not a pair of numbers.
std::optional<Polygon> pointsOf(std::string_view data) {
    const auto takeDigits = [&data] {
        const std::string_view run = data.substr(0, data.find_first_not_of("0123456789-."));
        data.remove_prefix(run.size());
        return run;
    };
    Polygon points;
    while (!data.empty()) {
        const std::string_view xText = takeDigits();
        const bool joined = data.starts_with(',');
        // One character goes after each run, comma or not, so every pass shortens the data and the
        // loop ends. In "m 10,20 5,-3 z" the letters and spaces drop out this way, leaving (10,
        // 20) and (5, -3).
        data.remove_prefix(std::min<std::size_t>(1, data.size()));
        if (xText.empty() || !joined)
            continue;
        const std::string_view yText = takeDigits();
        if (yText.empty())
            continue;
        const std::optional<float> x = layoutNumber(xText);
        const std::optional<float> y = layoutNumber(yText);
        if (!x || !y)
            return std::nullopt;
        points.push_back({*x, *y});
    }
    return points;
}

void addPath(Layout& layout, const engine::XmlElement& path, const engine::Console& console) {
    const std::string name(attributeOf(path.attributes, "name"));
    if (name.empty())
        return;
    // Parsed before the store is touched, so a skipped outline leaves no empty entry under its
    // name.
    std::optional<Polygon> points = pointsOf(attributeOf(path.attributes, "d"));
    if (!points) {
        console.print("Skipped an outline of \"" + name + "\": it holds an unusable number");
        return;
    }
    const Vec2 translation = placementOf(path).translation;
    // Paths of one name gather in one entry, which holds a single offset for them all, set by the
    // latest path.
    Outlines& outlines = layout.polygonStore[name];
    outlines.pointsTable.push_back(std::move(*points));
    outlines.xTransform = roundHalfUp(translation.x);
    outlines.yTransform = roundHalfUp(translation.y);
}

void addImage(Layout& layout, const engine::XmlElement& element, const engine::Console& console) {
    const std::string_view link = attributeOf(element.attributes, "href");
    if (link.empty())
        return;
    const Placement placement = placementOf(element);
    // A link without a slash is kept whole: rfind gives npos, and adding 1 wraps it to 0.
    LayoutImage image{.name = std::string(attributeOf(element.attributes, "name")),
                      .type = std::string(attributeOf(element.attributes, "type")),
                      .file = std::string(link.substr(link.rfind('/') + 1)),
                      .corner = placement.translation,
                      .rotation = placement.rotation,
                      .attributes = element.attributes};
    // A missing or unusable side counts as 0, which the test below rejects.
    image.size = {image.number("width").value_or(0), image.number("height").value_or(0)};

    // Both names refer into `image`, so they are read before the image is moved away.
    const auto [shorter, longer] = std::minmax(image.size.width, image.size.height);
    if (shorter <= 0 || longer > kLargestSide)
        console.print("Skipped the image \"" + image.name + "\" (" + image.file + "): its size is unusable");
    else
        layout.images.push_back(std::move(image));
}

} // namespace

// Adds up how far both turned sides reach along each axis, which gives the upright box, and goes
// half of that from the corner. A 40 by 20 picture turned by 90 degrees has a box 20 wide and 40
// high, so the corner (100, 50) gives the centre (110, 70).
Vec2 LayoutImage::centreAt(engine::Size shownSize) const {
    const Vec2 across = engine::rotated({shownSize.width, 0}, rotation);
    const Vec2 down = engine::rotated({0, shownSize.height}, rotation);
    return {roundHalfUp(corner.x + (std::abs(across.x) + std::abs(down.x)) / 2),
            roundHalfUp(corner.y + (std::abs(across.y) + std::abs(down.y)) / 2)};
}

std::string_view LayoutImage::text(std::string_view attribute) const {
    return attributeOf(attributes, attribute);
}

std::optional<float> LayoutImage::number(std::string_view attribute) const {
    return layoutNumber(text(attribute));
}

// An unknown name gives an empty list, from which polygonBody makes no body.
std::vector<Polygon> Layout::outlinesAbout(std::string_view name, Vec2 centre) const {
    std::vector<Polygon> polygons;
    if (const auto found = polygonStore.find(name); found != polygonStore.end())
        for (const Polygon& steps : found->second.pointsTable)
            polygons.push_back(calculateTransformedPoints(steps, centre, found->second));
    return polygons;
}

Layout parseLayout(std::string text, const engine::Console& console) {
    engine::XmlElement root;
    try {
        root = engine::parseXml(std::move(text));
    } catch (const engine::XmlError& error) {
        throw LayoutError(error.what());
    }
    if (root.children.size() <= kLevelLayer)
        throw LayoutError("the drawing has no fourth child to hold the level");

    Layout layout;
    for (const engine::XmlElement& element : root.children[kLevelLayer].children) {
        if (element.name == "path")
            addPath(layout, element, console);
        else if (element.name == "image")
            addImage(layout, element, console);
    }
    return layout;
}

Polygon calculateTransformedPoints(const Polygon& steps, Vec2 centre, const Outlines& outlines) {
    Polygon corners;
    // The start is the offset seen from the centre, and the steps add up from there. With offset
    // (0, 0) and centre (100, 50), the steps (90, 40), (20, 0) and (0, 20) give the corners (-10,
    // -10), (10, -10) and (10, 10).
    Vec2 corner = Vec2{outlines.xTransform, outlines.yTransform} - centre;
    for (const Vec2 step : steps) {
        corner = corner + step;
        corners.push_back(corner);
    }
    return corners;
}

} // namespace zumbar
