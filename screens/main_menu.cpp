#include "screens/main_menu.hpp"

#include "screens/common.hpp"

namespace zumbar {
namespace {

constexpr Duration kMusicFadeIn = 3000ms;

constexpr Vec2 kSunCentre{kW / 2 + 78, kH / 2 + 18};
// Degrees a frame.
constexpr float kRaysTurn = 0.1F;
constexpr float kOuterSunTurn = 0.3F;

constexpr float kButtonColumn = kW - 75;

std::string asset(const char* name) {
    return std::string("commons/assets/images/backgrounds/") + name;
}

} // namespace

MainMenu::MainMenu(App& app, const Handle<Group>& view)
    : app_(app), scope_(app.engine.scheduler), buttons_(app), clouds_(app),
      click_(app.engine.audio.loadSound("click.mp3")) {
    addScenery(*view);
    addMenuButtons(*view);
    credits_.emplace(app, *view, CreditsRoll::Look::overMenu);
    addIslandAndTitle(*view);
    addSwitches(*view);
    creditsBack_ = buttons_.add(*view, backButton(), [this] { hideCredits(); });
    moreGamesBack_ = buttons_.add(*view, backButton(), [this] { hideMoreGames(); });
    creditsBack_->isVisible = moreGamesBack_->isVisible = false;

    if (app.gameState.music_state == Switch::on)
        playMenuMusic(app, kMusicFadeIn);
}

void MainMenu::addScenery(Group& view) {
    engine::Engine& engine = app_.engine;
    app_.util.displayBackground(view, asset("bg-main-menu.png"));
    rays_ = engine.newImage(view, asset("rays.png"), {kW - 165, kH / 2 + 15}, Size{756, 754});
    outerSun_ = engine.newImage(view, asset("sun-outer.png"), kSunCentre, Size{45, 46});
    engine.newImage(view, asset("sun-inner.png"), kSunCentre, Size{32, 31});
    scope_.eachFrame([this] { rotateSunlight(); });

    addOcean(app_, view, asset("ocean/bg_main-ocean-"));
    clouds_.init(view);
    clouds_.setVisibility(true);
}

void MainMenu::addMenuButtons(Group& view) {
    const auto add = [&](const ButtonLook& look, void (MainMenu::*onRelease)()) {
        menuButtons_.push_back(buttons_.add(view, look, std::bind_front(onRelease, this)));
    };
    add(roundButton("btn_fb.png", {kW - 100, 30}), &MainMenu::openSocialPage);
    add({asset("more_games.png"), {98, 54}, {kButtonColumn, 210}}, &MainMenu::showMoreGames);
    add({asset("btn_credits.png"), {98, 43}, {kButtonColumn, 160}}, &MainMenu::showCredits);
    add(roundButton("btn-open-fient.png", {kW - 130, 29}), &MainMenu::showLeaderboards);
    add({asset("start_game.png"), {98, 43}, {kButtonColumn, 120}}, &MainMenu::changeScene);
}

void MainMenu::addIslandAndTitle(Group& view) {
    app_.engine.newImage(view, asset("island.png"), {185, 200}, Size{274, 179});
    const auto title = app_.engine.newImage(view, asset("game-name.png"), {50, 5}, Size{272, 105});
    title->referencePoint = engine::kTopLeft;
}

void MainMenu::addSwitches(Group& view) {
    menuButtons_.push_back(
        buttons_.addMusicSwitch(view, {kW - 70, 32}, [this](bool isOn) { bgMusic(isOn); }));
    menuButtons_.push_back(buttons_.addSoundSwitch(view, {kW - 40, 30}, app_.gameState.menuVolume));
}

void MainMenu::rotateSunlight() {
    rays_->setRotation(rays_->rotation() + kRaysTurn);
    outerSun_->setRotation(outerSun_->rotation() + kOuterSunTurn);
}

void MainMenu::changeScene() {
    click();
    clouds_.clean();
    app_.fadeTo(scene::kLevelSelect);
}

void MainMenu::showCredits() {
    credits_->start();
    setMenuVisible(false);
    creditsBack_->isVisible = true;
}

void MainMenu::hideCredits() {
    credits_->stop();
    setMenuVisible(true);
    creditsBack_->isVisible = false;
}

void MainMenu::showMoreGames() {}

void MainMenu::hideMoreGames() {
    moreGamesBack_->isVisible = false;
}

void MainMenu::openSocialPage() {
    click();
}

void MainMenu::showLeaderboards() {
    click();
}

void MainMenu::bgMusic(bool isOn) {
    if (isOn)
        playMenuMusic(app_, kMusicFadeIn);
    else
        app_.engine.audio.stop(engine::kMusicChannel);
    click();
}

void MainMenu::setMenuVisible(bool isVisible) {
    for (const auto& button : menuButtons_)
        button->isVisible = isVisible;
}

} // namespace zumbar
