#pragma once

#include "frame/app.hpp"

namespace zumbar {

/// The trail of dots that shows where a throw will go.
class TrajectoryPreview {
public:
    /// Makes the dots, hidden.
    TrajectoryPreview(engine::Engine& engine, Group& group);

    void drawLine(const engine::Polygon& points);
    void deleteLine() { drawLine({}); }

private:
    std::vector<Handle<engine::Image>> dots_;
};

} // namespace zumbar
