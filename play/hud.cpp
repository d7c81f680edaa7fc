/*
 * Runs the strip at the top of a level: lives, sweets score, music and the buttons that lead out.
 * The constructor resets the level's part of the shared GameState, so it must run before anything
 * scores or fails. init builds the text and pictures that the other methods change, so it comes
 * before updateScore and displayRemainingCoconuts. Points reach GameState at once, while a
 * repeating task in scope_ lets the text catch up.
 */
#include "play/hud.hpp"

#include "play/leaving.hpp"
#include "play/level_image.hpp"

namespace zumbar {
namespace {

constexpr float kButtonY = 20;
constexpr float kScoreX = 150;
constexpr float kTextScale = 0.7F;
constexpr Vec2 kFirstLife{290, 10};
constexpr Vec2 kLifeSpacing{11, 0};

constexpr Duration kCountPeriod = 10ms;
constexpr Duration kSwellTime = 250ms;
constexpr Duration kShrinkDelay = 500ms;

} // namespace

Hud::Hud(App& app) : app_(app), scope_(app.engine.scheduler), buttons_(app) {
    GameState& state = app.gameState;
    state.levelFailed = false;
    state.isLevelLost = false;
    state.scoreOfSweets = 0;
    state.scores = {};
}

void Hud::init(Group& group, bool isDay) {
    track_ = app_.engine.audio.loadStream(isDay ? "levels_music_day.mp3" : "levels_music_night.mp3");
    setMusic(app_.gameState.music_state == Switch::on);

    const float textY = app_.shadowFont->lineHeight - 10;
    scoreText_ = app_.newText(group, "0", {kScoreX, textY}, kTextScale);
    app_.newText(group, "Level-" + std::to_string(getLevel(app_.gameState.currentlevel)), {kW / 2, textY},
                 kTextScale);
    addButtons(group);
    // Fills the row from left to right at x = 290, 301, 312, 323 and 334.
    for (Vec2 place = kFirstLife; coconutArray_.size() < kLives; place = place + kLifeSpacing)
        coconutArray_.push_back(
            app_.engine.newImage(group, levelPicture(kCoconutPicture), place, kCoconutSize));
}

void Hud::displayRemainingCoconuts() {
    --remainingCoconuts_;
    // The fifth loss hides index 0 and starts the failure. A further call takes the count below
    // zero, where there is no picture to hide and the failure is not started twice.
    if (remainingCoconuts_ >= 0)
        coconutArray_.at(static_cast<std::size_t>(remainingCoconuts_))->isVisible = false;
    if (remainingCoconuts_ == 0)
        failLevel(app_, scope_, [this] { return app_.gameState.isGorillaHit; });
}

void Hud::updateScore(int points, int step) {
    int& scoreOfSweets = app_.gameState.scoreOfSweets;
    // The old total is read before the points are added, as the count starts from it. If a count
    // is already running, it keeps its own step and simply gets a higher target.
    if (!count_.isRunning()) {
        counted_ = scoreOfSweets;
        count_ = scope_.every(kCountPeriod, [this, step] { countUp(step); });
    }
    scoreOfSweets += points;
}

void Hud::addButtons(Group& group) {
    buttons_.add(group, roundButton("btn_restart.png", {70, kButtonY}),
                 [this] { leaveFor(scene::kReloader); });
    buttons_.add(group, roundButton("btn_menu.png", {20, kButtonY}), [this] {
        setMusic(false);
        leaveFor(scene::kLevelSelect);
    });
    buttons_.addMusicSwitch(group, {kW - 60, kButtonY}, [this](bool isOn) { setMusic(isOn); });
    buttons_.addSoundSwitch(group, {kW - 20, kButtonY}, savedVolume_);
}

// Once the level is won or lost, its pop-up is the way out.
void Hud::leaveFor(std::string_view target) {
    // levelFailed is set as soon as the last coconut goes, so the buttons are already dead while
    // the pop-up is pending.
    if (!app_.gameState.isGorillaHit && !app_.gameState.levelFailed)
        leaveLevel(app_, target);
}

void Hud::setMusic(bool isOn) {
    app_.engine.audio.stop(engine::kMusicChannel);
    if (isOn)
        app_.engine.audio.play(track_, {.channel = engine::kMusicChannel, .loops = true});
}

void Hud::countUp(int step) {
    // Steps need not hit the total exactly: from 0 to 120 by 50 the text shows 0, 50 and 100, then
    // 150 is too high and finishCount writes 120.
    if (counted_ > app_.gameState.scoreOfSweets) {
        finishCount();
        return;
    }
    scoreText_->text = std::to_string(counted_);
    counted_ += step;
}

void Hud::finishCount() {
    count_.cancel();
    scoreText_->text = std::to_string(app_.gameState.scoreOfSweets);
    scope_.tween(scoreText_, {.time = kSwellTime, .scale = 1});
    scope_.after(kShrinkDelay,
                 [this] { scope_.tween(scoreText_, {.time = kSwellTime, .scale = kTextScale}); });
}

} // namespace zumbar
