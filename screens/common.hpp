#pragma once

#include "play/buttons.hpp"

/// What the front-end screens have in common.
namespace zumbar {

inline constexpr Vec2 kBackButtonCentre{50, kH - 30};

/// The back button of the credits and of the more-games page.
ButtonLook backButton();

/// The rolling sea along the bottom of the screen, from the frames PREFIX1.png onward.
void addOcean(App& app, Group& parent, std::string_view framePrefix);

/// Leaves music that is already playing alone.
void playMenuMusic(App& app, Duration fadeIn);

} // namespace zumbar
