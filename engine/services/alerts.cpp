/*
 * Queues alerts and lays out the front one as a modal dialog. show() presents an alert at once if
 * no other is waiting; a button press reaches answer(), which takes the front alert off, removes
 * its view and presents the next. The front of queue_ is therefore the alert on the screen, and
 * view_ is the group that draws it.
 */
#include "engine/services/alerts.hpp"

#include "engine/services/dialog.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kWidth = 290;
constexpr float kMargin = 22;
constexpr float kInnerWidth = kWidth - 2 * kMargin;
constexpr float kGap = 8;
constexpr float kWidestButton = 116;
constexpr TextStyle kTitle{16, dialog::kInk, FontWeight::bold};
constexpr TextStyle kMessage{12, dialog::kInk};

} // namespace

void Alerts::show(Alert alert) {
    queue_.push_back(std::move(alert));
    if (queue_.size() == 1)
        present(queue_.front());
}

void Alerts::present(const Alert& alert) {
    view_ = dialog::openModal(stage_, scope_);
    const Vec2 centre = stage_.area().centre();

    // The panel is as tall as its text, so the text is set first and moved into place afterwards.
    const Handle<Group> text = view_->add<Group>();
    float textHeight = 0;
    for (const auto& [words, style] : {std::pair(alert.title, kTitle), std::pair(alert.message, kMessage)}) {
        if (!words.empty())
            textHeight +=
                dialog::addParagraph(*text, font_, words, style, {centre.x, textHeight}, kInnerWidth) + kGap;
    }
    const float height = std::round(textHeight + kGap + dialog::kButtonHeight + 2 * kMargin);
    const Rect panel{centre.x - kWidth / 2, std::round(centre.y - height / 2), kWidth, height};
    dialog::addPanel(*view_, panel);
    text->setY(panel.y + kMargin);
    text->toFront();
    addButtons(alert.buttons, {centre.x, panel.bottom() - kMargin - dialog::kButtonHeight});
}

void Alerts::addButtons(const std::vector<std::string>& labels, Vec2 topCentre) {
    const auto count = static_cast<float>(labels.size());
    // One or two buttons get the full 116 units; more share the inner width of 246. Three give a
    // pitch of (246 + 8) / 3 = 84.7 and buttons 76.7 wide.
    const float pitch = std::min(kWidestButton + kGap, (kInnerWidth + kGap) / count);
    Rect area{topCentre.x - (count * pitch - kGap) / 2, topCentre.y, pitch - kGap, dialog::kButtonHeight};
    for (std::size_t button = 0; button < labels.size(); ++button, area.x += pitch)
        dialog::addButton(*view_, font_, area, labels[button],
                          button == 0 ? dialog::ButtonKind::main : dialog::ButtonKind::other,
                          [this, button] { answer(button); });
}

void Alerts::answer(std::size_t button) {
    // Moved out first, as popping destroys the entry and its callback is still needed.
    const Alert answered = std::move(queue_.front());
    queue_.pop_front();
    view_->remove();
    if (!queue_.empty())
        present(queue_.front());
    // Runs last because it may call show(). Run before the check above, a new alert on an emptied
    // queue would be presented twice.
    if (answered.onButton)
        answered.onButton(button);
}

} // namespace engine
