/*
 * Keeps a local leaderboard in one JSON document. An accepted request reads the list, adds the
 * entry, sorts, trims and writes it back, so no scores are cached between calls;
 * showLeaderboards() draws from the same document.
 */
#include "engine/services/game_network.hpp"

#include "engine/json.hpp"
#include "engine/services/dialog.hpp"
#include "engine/services/leaderboard_view.hpp"

#include <algorithm>

namespace engine {
namespace {

void keepBest(std::vector<HighScore>& scores) {
    // Stable, so that of equal scores the earlier one stays ahead; in a full list, a newcomer
    // equal to the last is dropped.
    std::ranges::stable_sort(scores, std::greater(), &HighScore::score);
    scores.resize(std::min(scores.size(), GameNetwork::kMostScores));
}

} // namespace

void GameNetwork::request(std::string_view name, const HighScore& entry) const {
    if (!account_ || name != "setHighScore")
        return;
    std::vector<HighScore> scores = highScores();
    // An entry equal in all three fields is already listed, and a second copy would take another
    // score's place.
    if (std::ranges::count(scores, entry) > 0)
        return;
    scores.push_back(entry);
    keepBest(scores);

    Json list = Json::array();
    for (const auto& [leaderboardID, score, displayText] : scores)
        list.push_back({{"leaderboardID", leaderboardID}, {"score", score}, {"displayText", displayText}});
    files_.writeDocument(kFile, list.dump());
}

std::vector<HighScore> GameNetwork::highScores() const {
    std::vector<HighScore> scores;
    for (Json& entry : parseJson(files_.readDocument(kFile).value_or(""))) {
        // A missing field reads as null and fails its check, so a malformed entry is skipped and
        // the others are kept.
        if (entry.is_object() && entry["leaderboardID"].is_string() && entry["score"].is_number_integer() &&
            entry["displayText"].is_string())
            scores.push_back({entry["leaderboardID"], entry["score"], entry["displayText"]});
    }
    keepBest(scores);
    return scores;
}

void GameNetwork::showLeaderboards() {
    if (view_)
        return;
    view_ = dialog::openModal(stage_, scope_);
    buildLeaderboardView(view_, font_, stage_.area().centre(), account_ ? account_->displayName : "",
                         highScores());
}

} // namespace engine
