#pragma once

#include "engine/scope.hpp"
#include "engine/services/plate.hpp"
#include "engine/stage.hpp"
#include "engine/system_text.hpp"

/// The parts that alerts, the leaderboard and web pages share, which gives them one look.
namespace engine::dialog {

inline constexpr Colour kInk{0x43, 0x22, 0x0f};
inline constexpr Colour kSoftInk{0x83, 0x4a, 0x24};
/// From a panel's edge to its paper.
inline constexpr float kFrameWidth = 7;
inline constexpr float kButtonHeight = 28;

enum class ButtonKind : std::uint8_t { main, other };

/// A group over the whole game, which it dims and keeps from being touched.
Handle<Group> openModal(Stage& stage, Scope& scope);

/// A sheet of paper in a wooden frame. The result is the frame, which takes every touch on the panel.
Handle<DisplayObject> addPanel(Group& parent, const Rect& area);

/// Released only if the touch ends on it.
void addButton(Group& parent, SystemFont& font, const Rect& area, const std::string& label, ButtonKind kind,
               std::function<void()> onRelease);

/// Centred lines, the first with the middle of its top edge at `top`. The result is their height.
float addParagraph(Group& parent, SystemFont& font, const std::string& text, const TextStyle& style, Vec2 top,
                   float width);

} // namespace engine::dialog
