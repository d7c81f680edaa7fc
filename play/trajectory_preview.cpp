/*
 * Spreads a fixed set of 30 dots along a path and hides those beyond its end.
 */
#include "play/trajectory_preview.hpp"

namespace zumbar {
namespace {

constexpr int kDots = 30;
constexpr int kDotSizes = 3;
constexpr std::size_t kPointsPerDot = 5;

} // namespace

TrajectoryPreview::TrajectoryPreview(engine::Engine& engine, Group& group) {
    for (int dot = 1; dot <= kDots; ++dot)
        dots_.push_back(engine.newImage(
            group, "commons/assets/images/trajectory/size" + std::to_string(dot % kDotSizes) + ".png", {}));
    deleteLine();
}

void TrajectoryPreview::drawLine(const engine::Polygon& points) {
    std::size_t pointNumber = 0;
    for (const auto& dot : dots_) {
        pointNumber += kPointsPerDot;
        // Each dot takes every fifth point: with 12 points, two dots sit at indexes 4 and 9 and
        // the third, needing 15, is hidden. An empty path hides them all.
        dot->isVisible = pointNumber <= points.size();
        if (dot->isVisible)
            dot->setPosition(points[pointNumber - 1]);
    }
}

} // namespace zumbar
