#pragma once

#include "engine/scope.hpp"
#include "engine/stage.hpp"
#include "engine/system_text.hpp"

#include <deque>

namespace engine {

struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
    /// Told which button closed the alert, counted from 0.
    std::function<void(std::size_t button)> onButton;
};

/// Shows alerts over the game, one at a time and in the order they came. The game runs on beneath an
/// alert but gets no touches.
class Alerts {
public:
    Alerts(Scheduler& scheduler, Stage& stage, SystemFont& font)
        : stage_(stage), font_(font), scope_(scheduler) {}

    void show(Alert alert);
    /// The alert that is shown; null if there is none.
    const Alert* current() const { return queue_.empty() ? nullptr : &queue_.front(); }

private:
    void present(const Alert& alert);
    void addButtons(const std::vector<std::string>& labels, Vec2 topCentre);
    void answer(std::size_t button);

    Stage& stage_;
    SystemFont& font_;
    std::deque<Alert> queue_;
    Handle<Group> view_;
    Scope scope_;
};

} // namespace engine
