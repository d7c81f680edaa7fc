#pragma once

#include "play/level_pop_up.hpp"

#include <array>

namespace zumbar {

/// Opened when the gorilla has woken: a badge, and four score lines that count up.
class LevelCompletePopUp : public LevelPopUp {
public:
    LevelCompletePopUp(App& app, const Handle<Group>& view);

private:
    struct ScoreLine {
        float y;
        std::size_t digits;
        int step;
        int value;
        int counter = 0;
        Handle<engine::BitmapText> text;

        /// Shows the next number; true once that is the line's own value.
        bool advance();
        void show(int number) const;
    };

    void showBadge(bool isExcellent);
    void startCount();
    void count();

    Handle<Group> view_;
    /// Time, bonus and sweets count one after the other; the total counts alongside.
    std::array<ScoreLine, 3> parts_;
    ScoreLine total_;
    engine::Task count_;
};

} // namespace zumbar
