#pragma once

#include "play/buttons.hpp"

namespace zumbar {

/// The strip along the top of a level. It keeps the coconut lives and the sweets score, and plays the
/// level's music.
class Hud {
public:
    static constexpr int kLives = 5;

    explicit Hud(App& app);

    void init(Group& group, bool isDay);

    /// One life is lost. The last one fails the level.
    void displayRemainingCoconuts();
    int getRemainingBalls() const { return remainingCoconuts_; }

    /// Adds to the sweets score at once; the text counts up to it by `step` a frame.
    void updateScore(int points, int step = 50);

private:
    void addButtons(Group& group);
    void leaveFor(std::string_view target);
    void setMusic(bool isOn);
    void countUp(int step);
    void finishCount();

    App& app_;
    engine::Scope scope_;
    Buttons buttons_;
    engine::Sound track_;
    float savedVolume_ = GameState::kDefaultVolume;

    int remainingCoconuts_ = kLives;
    std::vector<Handle<engine::Image>> coconutArray_;

    Handle<engine::BitmapText> scoreText_;
    engine::Task count_;
    int counted_ = 0;
};

} // namespace zumbar
