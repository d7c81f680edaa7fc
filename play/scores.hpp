#pragma once

#include "frame/app.hpp"

namespace zumbar {

inline constexpr int kExcellentBonus = 500;

/// The score rules: a level is worth the time left, its sweets, and a bonus for all three stars.
class Scores {
public:
    explicit Scores(App& app) : app_(app), scope_(app.engine.scheduler) {}

    /// Starts the countdown of the time score.
    void init();
    void stopScores() { scope_.cancelAll(); }
    /// Saves the score of the level being played, better or worse than before, and submits the total.
    void updateScores();
    void updateScoresIfChanged();

    int getLevelScore(std::string_view layoutFile) const;
    /// The time part of the score that the level being played has just saved.
    int getLevelLevelScore(std::string_view layoutFile) const;
    int getTotalScores() const;

private:
    static constexpr int kFullTimeScore = 300;

    int levelScore() const;

    App& app_;
    engine::Scope scope_;
    int timeScore_ = kFullTimeScore;
};

} // namespace zumbar
