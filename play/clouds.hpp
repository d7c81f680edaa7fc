#pragma once

#include "frame/app.hpp"

namespace zumbar {

/// Five clouds that drift across the top of the screen.
class Clouds {
public:
    explicit Clouds(App& app) : app_(app), scope_(app.engine.scheduler) {}

    /// Adds the clouds to the group and starts them. They show after a second.
    void init(Group& group);
    void setVisibility(bool isVisible);
    void clean() { scope_.cancelAll(); }

private:
    void drift();

    App& app_;
    engine::Scope scope_;
    std::vector<Handle<engine::Image>> clouds_;
};

} // namespace zumbar
