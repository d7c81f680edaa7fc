#pragma once

#include "engine/services/game_network.hpp"

namespace engine {

/// Fills the view with a panel of the first few scores, and a button that removes the view.
void buildLeaderboardView(const Handle<Group>& view, SystemFont& font, Vec2 centre,
                          const std::string& gameName, const std::vector<HighScore>& scores);

} // namespace engine
