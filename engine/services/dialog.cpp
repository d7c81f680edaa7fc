/*
 * Builds dialogs out of plates, text and touch handlers. A caller opens a group with openModal()
 * and fills it with the other functions from back to front, since a later child covers an earlier
 * one. Every handler here returns true, which keeps the touch from what lies beneath.
 */
#include "engine/services/dialog.hpp"

#include "engine/rectangle.hpp"
#include "engine/word_wrap.hpp"

namespace engine::dialog {
using namespace std::chrono_literals;

namespace {

constexpr Duration kFadeInTime = 150ms;
constexpr Colour kDimming{0x18, 0x20, 0x4f, 150};
constexpr Colour kShade{0x20, 0x10, 0x08, 80};
constexpr Colour kPressedTint{205, 205, 205};
constexpr float kLineSpacing = 1.3F;

constexpr PlateStyle kFrame{{0xf3, 0xbb, 0x6d}, {0xb8, 0x6f, 0x30}, kInk, 1.5F, 16};
constexpr PlateStyle kPaper{{0xff, 0xfb, 0xec}, {0xff, 0xeb, 0xb8}, kSoftInk, 1, 10};
constexpr PlateStyle kMainButton{{0xb4, 0xe8, 0x6c}, {0x5a, 0xae, 0x3b}, kInk, 1.5F, 11};
constexpr PlateStyle kOtherButton{{0xff, 0xe9, 0x80}, {0xf5, 0xac, 0x26}, kInk, 1.5F, 11};
constexpr PlateStyle kGloss{.top = {255, 255, 255, 130}, .bottom = {255, 255, 255, 20}, .cornerRadius = 5};
constexpr TextStyle kLabel{12, kInk, FontWeight::bold};

Handle<Plate> addRaised(Group& parent, const Rect& area, const PlateStyle& style, float lift) {
    // The shadow goes in first, lower by the lift, so that the plate covers all but a strip of it.
    parent.add<Plate>(Rect{area.x, area.y + lift, area.width, area.height},
                      PlateStyle{.top = kShade, .bottom = kShade, .cornerRadius = style.cornerRadius});
    return parent.add<Plate>(area, style);
}

bool swallow(const Touch&) {
    return true;
}

} // namespace

Handle<Group> openModal(Stage& stage, Scope& scope) {
    stage.cancelTouch(scope.now());
    Handle<Group> view = stage.systemLayer->add<Group>();
    view->add<Rectangle>(stage.area(), kDimming)->onTouch(swallow);
    view->alpha = 0;
    scope.tween(view, {.time = kFadeInTime, .alpha = 1});
    return view;
}

Handle<DisplayObject> addPanel(Group& parent, const Rect& area) {
    const Handle<Plate> frame = addRaised(parent, area, kFrame, 4);
    frame->onTouch(swallow);
    parent.add<Plate>(area.inset(kFrameWidth), kPaper);
    return frame;
}

void addButton(Group& parent, SystemFont& font, const Rect& area, const std::string& label, ButtonKind kind,
               std::function<void()> onRelease) {
    const Handle<Plate> face =
        addRaised(parent, area, kind == ButtonKind::main ? kMainButton : kOtherButton, 2);
    parent.add<Plate>(Rect{area.x + 6, area.y + 3, area.width - 12, 10}, kGloss);
    parent.add<SystemText>(font, label, kLabel)->setPosition(area.centre());
    face->onTouch([face, onRelease = std::move(onRelease)](const Touch& touch) {
        // Worked out anew for each touch event: sliding off the button clears the tint, sliding
        // back restores it.
        const bool isOnButton = face->contains(touch.position);
        face->tint = isOnButton && !touch.isOver() ? kPressedTint : kWhite;
        if (isOnButton && touch.phase == TouchPhase::ended)
            onRelease();
        return true;
    });
}

float addParagraph(Group& parent, SystemFont& font, const std::string& text, const TextStyle& style, Vec2 top,
                   float width) {
    float height = 0;
    for (std::string line : wrapText(font, text, style, width)) {
        // Trailing spaces would push centred text to the left. For a line of spaces alone the
        // search gives npos, and npos + 1 is 0, so everything goes.
        line.erase(line.find_last_not_of(' ') + 1);
        const float lineHeight = style.size * kLineSpacing;
        // Text is placed by its centre. At size 12 a line is 15.6 high, so two lines are centred
        // at 7.8 and 23.4 and the result is 31.2.
        parent.add<SystemText>(font, line, style)->setPosition(top + Vec2{0, height + lineHeight / 2});
        height += lineHeight;
    }
    return height;
}

} // namespace engine::dialog
