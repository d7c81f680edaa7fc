#include "play/scores.hpp"

#include <algorithm>

namespace zumbar {

void Scores::init() {
    scope_.every(1s, [this] { timeScore_ = std::max(0, timeScore_ - 1); });
}

void Scores::updateScores() {
    GameState& state = app_.gameState;
    const int score = timeScore_ + state.scoreOfSweets + (state.scores.excellent ? kExcellentBonus : 0);
    state.gameScores.setLevelScore(getLevel(state.currentlevel), score);
    app_.util.saveScores();

    const int total = getTotalScores();
    if (const auto& gameNetwork = app_.engine.gameNetwork)
        gameNetwork->request("setHighScore", {app_.settings.leaderboardId, total, std::to_string(total)});
}

int Scores::getLevelScore(std::string_view layoutFile) const {
    return app_.gameState.gameScores.levelScore(getLevel(layoutFile));
}

int Scores::getLevelLevelScore(std::string_view layoutFile) const {
    const GameState& state = app_.gameState;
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
