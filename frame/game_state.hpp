#pragma once

#include "engine/scope.hpp"
#include "frame/names.hpp"
#include "frame/save_record.hpp"

#include <optional>
#include <string>

namespace zumbar {

/// A switch is neither on nor off until it is first pressed, and that press turns it on.
enum class Switch : std::uint8_t { unset, on, off };

struct LevelTally {
    int totalStarConsumed = 0;
    bool excellent = false;
};

/// What scenes tell each other. It lives for the whole run; an empty text stands for "not set".
struct GameState {
    std::string currentlevel;     ///< The layout file of the level being played.
    std::string currentlevelfile; ///< The scene that a replay opens.
    std::string leveltoload;      ///< The scene that the loading scene opens.

    SaveRecord gameScores;
    /// The highest playable level when the save file was last loaded.
    int levels_cleared = 1;

    Switch music_state = Switch::unset;
    Switch sound_state = Switch::unset;
    /// The master volume that the main menu's sound switch returns to.
    float menuVolume = kDefaultVolume;
    static constexpr float kDefaultVolume = 0.5F;

    LevelTally scores;
    int scoreOfSweets = 0;
    bool isGorillaHit = false;
    bool levelFailed = false;
    /// Settled as lost: a later strike on the gorilla no longer wins. Unlike `levelFailed`, which the
    /// fifth lost coconut sets a second before its pop-up, while a strike may still win.
    bool isLevelLost = false;

    /// The running drift and sway, so that whoever leaves a scene can stop them.
    engine::Task clouds;
    engine::Task waterWaves;

    void chooseLevel(int level) {
        currentlevel = layoutFileName(level);
        currentlevelfile = levelSceneName(level);
    }
};

} // namespace zumbar
