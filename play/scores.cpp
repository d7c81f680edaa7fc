/*
 * Computes, saves and submits level scores. Only the sum of time, sweets and bonus is stored, so
 * getLevelLevelScore recovers the time part by subtraction. updateScores stores the new score
 * before it adds up the total, which therefore includes it.
 */
#include "play/scores.hpp"

#include <algorithm>

namespace zumbar {

void Scores::init() {
    // Falls from 300 by one a second and stays at 0 after five minutes.
    scope_.every(1s, [this] { timeScore_ = std::max(0, timeScore_ - 1); });
}

void Scores::updateScores() {
    GameState& state = app_.gameState;
    state.gameScores.setLevelScore(getLevel(state.currentlevel), levelScore());
    app_.util.saveScores();

    const int total = getTotalScores();
    if (const auto& gameNetwork = app_.engine.gameNetwork)
        gameNetwork->request("setHighScore", {app_.settings.leaderboardId, total, std::to_string(total)});
}

void Scores::updateScoresIfChanged() {
    if (levelScore() != getLevelScore(app_.gameState.currentlevel))
        updateScores();
}

int Scores::levelScore() const {
    const GameState& state = app_.gameState;
    return timeScore_ + state.scoreOfSweets + (state.scores.excellent ? kExcellentBonus : 0);
}

int Scores::getLevelScore(std::string_view layoutFile) const {
    return app_.gameState.gameScores.levelScore(getLevel(layoutFile));
}

int Scores::getLevelLevelScore(std::string_view layoutFile) const {
    const GameState& state = app_.gameState;
    // A saved 3920 with 3200 for sweets leaves 720, and without the bonus of 500 a time part of
    // 220. This holds only while the sweets and the excellent flag are as they were at the save.
    const int withoutSweets = getLevelScore(layoutFile) - state.scoreOfSweets;
    return state.scores.excellent ? std::max(0, withoutSweets - kExcellentBonus) : withoutSweets;
}

int Scores::getTotalScores() const {
    int total = 0;
    for (int level = 1; level <= kLevelCount; ++level)
        total += app_.gameState.gameScores.levelScore(level);
    return total;
}

} // namespace zumbar
