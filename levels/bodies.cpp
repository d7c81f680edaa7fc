/*
 * Turns an object of the layout into a body definition, or into nothing if its attributes call for
 * none. Names that start with "irregular" get polygon bodies from their outlines; other names get
 * a circle or a plain body. On both ways the level profile can overrule what the image's own type
 * says.
 */
#include "levels/bodies.hpp"

#include <algorithm>

namespace zumbar {
using engine::BodyDef;
using engine::BodyType;

namespace {

constexpr std::size_t kMostOutlines = 8;
// One to four outlines get the heavy material, five to eight the light one.
constexpr std::size_t kMostOutlinesOfHeavy = 4;
constexpr engine::Material kHeavy{.density = 1.6F, .friction = 0.5F, .bounce = 0.2F};
constexpr engine::Material kLight{.density = 0.5F, .friction = 0.5F, .bounce = 0.5F};

BodyDef circle(BodyType type, const RoundBody& body) {
    return {type, body.material, engine::Circle{body.radius}};
}

std::optional<BodyType> plainTypeOf(const LayoutImage& image) {
    if (image.type == "static")
        return BodyType::Static;
    if (image.type == "dynamic")
        return BodyType::Dynamic;
    if (image.type == "kinematic")
        return BodyType::Kinematic;
    return std::nullopt;
}

// A key in the profile wins over the image's type. Without a match, everything but "dynamic"
// becomes static, "kinematic" included.
BodyType polygonTypeOf(const LayoutImage& image, const LevelProfile& profile) {
    if (std::ranges::any_of(profile.polygonTypeMap, [&image](const Key& key) { return matches(image, key); }))
        return BodyType::Kinematic;
    return image.type == "dynamic" ? BodyType::Dynamic : BodyType::Static;
}

std::optional<BodyDef> polygonBody(const LayoutImage& image, std::vector<engine::Polygon> outlines,
                                   const LevelProfile& profile) {
    const std::size_t count = outlines.size();
    if (count == 0 || count > kMostOutlines ||
        (count == 2 && profile.twoShapeSpikesOnly && image.type != "spikes"))
        return std::nullopt;

    BodyDef body{polygonTypeOf(image, profile), count <= kMostOutlinesOfHeavy ? kHeavy : kLight,
                 std::move(outlines)};
    // The first matching rule counts, and only for a single outline. It replaces type and bounce;
    // density and friction stay those of the heavy material.
    const auto rule = std::ranges::find_if(
        profile.oneShapeRule, [&image](const TypeRule& each) { return matches(image, each.key); });
    if (count == 1 && rule != profile.oneShapeRule.end()) {
        body.type = rule->bodyType;
        body.material.bounce = rule->bounce;
    }
    return body;
}

std::optional<BodyDef> plainBody(const LayoutImage& image, const LevelProfile& profile) {
    const std::optional<BodyType> type = plainTypeOf(image);
    // Props come before the check for a missing type, so with `whateverItsType` even an image of
    // some other type gets its circle.
    for (const PropCircle& prop : profile.propCircles)
        if (matches(image, prop.key) && (prop.whateverItsType || type == prop.bodyType))
            return circle(prop.bodyType, prop.body);
    if (!type)
        return std::nullopt;

    engine::Material material = kPlainMaterial;
    material.friction = profile.plainFriction;
    // A loose coconut brings its own material, so it returns before the profile's bounce is set,
    // and the profile's friction does not reach it either.
    if (type == BodyType::Dynamic) {
        if (image.name == "coconut" && profile.looseCoconutBody)
            return circle(*type, *profile.looseCoconutBody);
        material.bounce = profile.plainDynamicBounce;
    }
    if (type == BodyType::Kinematic && image.name.starts_with("spacetube") && profile.tubeBodyRadius)
        return circle(*type, {*profile.tubeBodyRadius, material});
    return BodyDef{*type, material};
}

} // namespace

std::optional<BodyDef> bodyFor(const LevelObject& object, const Layout& layout, const LevelProfile& profile) {
    const LayoutImage& image = object.layout;
    if (image.name.starts_with("irregular"))
        return polygonBody(image, layout.outlinesAbout(image.name, object.position()), profile);
    return plainBody(image, profile);
}

} // namespace zumbar
