/*
 * Turns a finger position into a throw velocity and predicts the flight it would give. Both aim
 * functions scale the horizontal share from reach(); calculatePoints() then samples
 * getTrajectoryPoint() until the path leaves the screen. Screen y grows downward, so an upward
 * throw has a negative y.
 */
#include "play/aim.hpp"

#include "frame/names.hpp"

#include <algorithm>
#include <cmath>

namespace zumbar {
using engine::Vec2;

namespace {

constexpr Vec2 kPressSpeed{75, 90};
constexpr float kEdgeSpeed = kW * 0.75F;
constexpr float kSpeedPerUnitOfHeight = 6.5F;

/// Tuned so that the preview, which takes gravity in metres, follows the real flight.
constexpr Vec2 kPreviewScale{0.183F, -0.175F};
constexpr float kPreviewStep = 1.0F / 15;
constexpr float kUnitsPerPoint = 5;

/// The finger's distance as a share of `room`, signed by its side. Never quite zero.
float reach(Vec2 coconut, Vec2 finger, float room) {
    const float distance = finger.x == coconut.x ? 1 : std::abs(finger.x - coconut.x);
    // The floor of 1 keeps the division finite when the coconut is at the screen edge and room is
    // zero.
    const float share = distance / std::max(room, 1.0F) + 0.001F;
    return finger.x < coconut.x ? -share : share;
}

} // namespace

Vec2 aimOnPress(Vec2 coconut, Vec2 finger) {
    return {reach(coconut, finger, kW - coconut.x) * kPressSpeed.x, -(kH - finger.y) / kH * kPressSpeed.y};
}

Vec2 aimOnDrag(Vec2 coconut, Vec2 finger) {
    const float room = finger.x <= coconut.x ? coconut.x : kW - coconut.x;
    return {reach(coconut, finger, room) * kEdgeSpeed, (finger.y - coconut.y) * kSpeedPerUnitOfHeight};
}

Vec2 getTrajectoryPoint(Vec2 start, Vec2 velocity, Vec2 gravity, float n) {
    const float fall = 0.5F * (n * n + n) * kPreviewStep * kPreviewStep;
    return start + velocity * (n * kPreviewStep) + Vec2{gravity.x, -gravity.y} * fall;
}

engine::Polygon calculatePoints(Vec2 coconut, Vec2 aim, Vec2 gravity) {
    constexpr engine::Rect kScreen{0, 0, kW, kH};
    const Vec2 velocity{aim.x * kPreviewScale.x, aim.y * kPreviewScale.y};
    const int steps = static_cast<int>(std::floor((kW + kH - coconut.x) / kUnitsPerPoint)) + 1;

    engine::Polygon points{coconut};
    for (int k = 1; k <= steps; ++k) {
        // Samples fall at n = 0.5, 2, 3.5 and so on. Their y counts upward, so each is mirrored
        // about the coconut's height: with the coconut at 200, a point at 230 is drawn at 170.
        const Vec2 point = getTrajectoryPoint(coconut, velocity, gravity, 1.5F * static_cast<float>(k) - 1);
        points.push_back({point.x, 2 * coconut.y - point.y});
        if (!kScreen.contains(points.back()))
            break;
    }
    return points;
}

} // namespace zumbar
