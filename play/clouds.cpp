/*
 * Keeps a fixed set of cloud pictures moving leftward and brings each back in from the right.
 * init() builds them from kClouds, starts drift() on every frame and hides them until a delayed
 * check finds the drift still running. clouds_ and kClouds share their indexes, because drift()
 * takes each speed from the table.
 */
#include "play/clouds.hpp"

#include <array>

namespace zumbar {
namespace {

struct Cloud {
    Vec2 referencePoint;
    Vec2 position;
    float scale;
    float alpha;
    float speed; ///< Units a second.
};

constexpr std::array<Cloud, 5> kClouds{{
    {engine::kTopCentre, {20, 20}, 1, 0.85F, 15},
    {engine::kTopLeft, {120, 10}, 0.8F, 0.95F, 20},
    {engine::kTopLeft, {40, 50}, 1, 0.9F, 25},
    {engine::kTopLeft, {40, 65}, 1, 1, 5},
    {engine::kTopLeft, {40, 110}, 1, 1, 3},
}};
constexpr Duration kShowDelay = 1000ms;

} // namespace

void Clouds::init(Group& group) {
    // Stops the tasks of an earlier init() first, so that two drifts do not move the clouds at
    // once.
    clean();
    clouds_.clear();
    for (const Cloud& cloud : kClouds) {
        const std::string path =
            "commons/assets/images/clouds/cloud-" + std::to_string(clouds_.size() + 1) + ".png";
        const auto& image = clouds_.emplace_back(app_.engine.newImage(group, path, cloud.position));
        image->referencePoint = cloud.referencePoint;
        image->setScale(cloud.scale);
        image->alpha = cloud.alpha;
    }
    const engine::Task drifting = scope_.eachFrame([this] { drift(); });
    app_.gameState.clouds = drifting;
    setVisibility(false);
    // Whoever leaves the scene stops the drift, and the clouds must not pop up in the fade.
    scope_.after(kShowDelay, [this, drifting] {
        if (drifting.isRunning())
            setVisibility(true);
    });
}

void Clouds::setVisibility(bool isVisible) {
    for (const auto& cloud : clouds_)
        cloud->isVisible = isVisible;
}

void Clouds::drift() {
    for (std::size_t i = 0; i < clouds_.size(); ++i) {
        engine::Image& cloud = *clouds_[i];
        const float width = cloud.size().width * cloud.scale.x;
        const float x = cloud.x() - kClouds[i].speed / engine::kFramesPerSecond;
        // A cloud 100 wide at x = -101 has gone past the left edge and moves to kW + 99.
        cloud.setX(x + width < 0 ? x + kW + 2 * width : x);
    }
}

} // namespace zumbar
