/*
 * Stacks a fixed table of text lines into one group and scrolls it up the screen again and again.
 * The constructor picks the lines and lettering for the given look, lays them out once and records
 * the height, leaving the group hidden. After that start, step and stop only move, show or hide
 * the group, and step uses the height to tell when the last line has gone.
 */
#include "screens/credits_roll.hpp"

namespace zumbar {
namespace {

using Look = CreditsRoll::Look;

constexpr float kSpeed = 30; // Units a second.
constexpr float kNameSize = 16;
// From one line's top to the next one's, in heights of the upper line.
constexpr float kWideGap = 2;
constexpr float kNarrowGap = 1.2F;
// On its own screen the roll is a column that shifts left as it gets wider.
constexpr float kColumnX = kW / 2 + 110;

/// How a kind of line is set in each look: a scale of the game's lettering, or else the system font.
struct Kind {
    float gapAbove;
    std::optional<float> scaleOverMenu;
    std::optional<float> scaleOnOwnScreen;
};

constexpr Kind kTitle{kWideGap, 0.9F, 0.8F};
constexpr Kind kHeading{kWideGap, 0.8F, 0.6F};
constexpr Kind kName{kNarrowGap, 0.6F, std::nullopt};
constexpr Kind kAddress{kNarrowGap, 0.5F, std::nullopt};
constexpr Kind kClosing{kWideGap, 0.6F, 0.2F};

struct Line {
    Kind kind;
    const char* text;
    // Empty for a line that appears in both looks.
    std::optional<Look> onlyIn;
};

constexpr const char* kTeam = "Team vantorix";

constexpr Line kLines[]{
    {kTitle, "Dorvel Kambu", Look::overMenu},
    {kTitle, "Snarvy Zumbar", Look::ownScreen},
    {kHeading, "Credits"},
    {kHeading, "Idea"},
    {kName, kTeam},
    {kHeading, "Developers"},
    {kName, kTeam},
    {kName, "with libcurl, gumbo, CLI11,"},
    {kName, "pugixml and nlohmann-json"},
    {kHeading, "Game Engine"},
    {kName, "Built on SDL2 and Box2D"},
    {kHeading, "Graphics"},
    {kName, kTeam},
    {kName, "with librsvg & cairo"},
    {kHeading, "Level Designers"},
    {kName, kTeam},
    {kName, "with plenty of coconuts"},
    {kHeading, "Sounds"},
    {kName, kTeam},
    {kName, "with LAME", Look::ownScreen},
    {kHeading, "Support"},
    {kName, kTeam},
    {kHeading, "Website"},
    {kAddress, "No signal on this island"},
    {kHeading, "Thanks"},
    {kClosing, "(c) Team vantorix"},
};

Handle<engine::DisplayObject> addLine(App& app, Group& roll, const Line& line, Look look) {
    // An empty scale selects the system font: a name is set at 0.6 of the game's lettering over
    // the menu, but in size 16 system type on its own screen.
    if (const auto scale = look == Look::overMenu ? line.kind.scaleOverMenu : line.kind.scaleOnOwnScreen)
        return app.newText(roll, line.text, {}, *scale);
    return roll.add<engine::SystemText>(app.engine.systemFont, line.text, kNameSize, engine::kBlack);
}

} // namespace

CreditsRoll::CreditsRoll(App& app, Group& parent, Look look)
    : scope_(app.engine.scheduler), roll_(parent.add<Group>()) {
    engine::Rect above;
    for (const Line& line : kLines) {
        // Without onlyIn, value_or returns the current look, so the line is kept.
        if (line.onlyIn.value_or(look) != look)
            continue;
        const auto text = addLine(app, *roll_, line, look);
        text->referencePoint = engine::kTopCentre;
        // Gaps run from top to top: below a line at 40 that is 20 high, a heading starts at 40 +
        // 20 * 2 = 80 and a name at 40 + 20 * 1.2 = 64.
        text->setY(above.y + above.height * line.kind.gapAbove);
        above = text->bounds();
    }
    height_ = above.bottom();
    // Needs all lines in place, since it uses the full width. The lines are centred on the group's
    // x, so moving it left by half the width keeps the right edge at kColumnX.
    roll_->setX(look == Look::overMenu ? kW / 2 : kColumnX - roll_->bounds().width / 2);
    roll_->isVisible = false;
}

void CreditsRoll::start() {
    // Without this a second start would add another frame task and the roll would move twice as
    // fast.
    scope_.cancelAll();
    roll_->setY(kH);
    roll_->isVisible = true;
    scope_.eachFrame([this] { step(); });
}

void CreditsRoll::stop() {
    scope_.cancelAll();
    roll_->isVisible = false;
}

void CreditsRoll::step() {
    const float top = roll_->y() - kSpeed / engine::kFramesPerSecond;
    // top + height_ is the lower edge of the last line; once that is above the screen, the roll
    // comes in again from the bottom.
    roll_->setY(top + height_ < 0 ? kH : top);
}

} // namespace zumbar
