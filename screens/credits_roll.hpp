#pragma once

#include "frame/app.hpp"

namespace zumbar {

/// The credits, rising from below the screen again and again.
class CreditsRoll {
public:
    enum class Look : std::uint8_t {
        overMenu, ///< All in the game's lettering.
        ownScreen ///< Smaller headings, with the names in black.
    };

    /// Hidden until it is started.
    CreditsRoll(App& app, Group& parent, Look look);

    /// Always from the first line.
    void start();
    void stop();

private:
    void step();

    engine::Scope scope_;
    Handle<Group> roll_;
    float height_ = 0;
};

} // namespace zumbar
