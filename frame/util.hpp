#pragma once

#include "engine/engine.hpp"
#include "frame/game_state.hpp"
#include "frame/settings.hpp"

namespace zumbar {

/// The save file, and the odds and ends that several scenes share.
class Util {
public:
    Util(engine::Engine& engine, const Settings& settings, GameState& gameState)
        : engine_(engine), settings_(settings), gameState_(gameState) {}

    /// Without a usable file the record in memory stays in use.
    void loadScores();
    /// A record without progress is replaced by a fresh one first; the file that it displaces is kept.
    void saveScores();
    /// Makes the level after this one playable, unless it already is.
    void updateLevelsCleared(int level);

    /// A picture over the whole content area.
    engine::Handle<engine::Image> displayBackground(engine::Group& parent, const std::string& path);

    /// Whether there is a connection; if not, an alert says so. Blocks for two seconds at most.
    bool checkNetwork();

private:
    engine::Engine& engine_;
    const Settings& settings_;
    GameState& gameState_;
    bool mustSetFileAside_ = false;
    bool isFileBehind_ = false;
};

} // namespace zumbar
