#pragma once

#include <cstdint>
#include <numbers>
#include <vector>

namespace engine {

/// A point or a direction in content units: x grows to the right, y downward.
struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 v, float factor) { return {v.x * factor, v.y * factor}; }
};

struct Size {
    float width = 0;
    float height = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr float right() const { return x + width; }
    constexpr float bottom() const { return y + height; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    constexpr Rect inset(float margin) const {
        return {x + margin, y + margin, width - 2 * margin, height - 2 * margin};
    }
    constexpr bool contains(Vec2 p) const {
        return p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom();
    }
};

using Polygon = std::vector<Vec2>;

struct Colour {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;
    std::uint8_t alpha = 255;

    friend constexpr bool operator==(Colour, Colour) = default;
};

inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kBlack{0, 0, 0};

inline constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

/// Turns a direction clockwise on the screen.
Vec2 rotated(Vec2 v, float degrees);

Polygon cornersOf(const Rect& rect);
Rect boundsOf(const Polygon& points);

/// Where and how strongly something is drawn: scaled, then turned, then moved.
struct Transform {
    Vec2 offset;
    Vec2 scale{1, 1};
    float rotation = 0;
    float alpha = 1;

    Vec2 apply(Vec2 local) const;
    Vec2 undo(Vec2 outer) const;
    /// The transform of a child. Knows no shear, so a stretched parent should not hold turned children.
    Transform then(const Transform& child) const;
};

} // namespace engine
