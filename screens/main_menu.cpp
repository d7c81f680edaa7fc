/*
 * Assembles the main menu piece by piece and ties each button to a member function. The ordinary
 * buttons and the switches are kept in one list, so that the credits can hide them together and
 * show a back button instead. The more-games page is a web pop-up with a back button of its own,
 * and leaves that list alone. Entering the menu also starts the music, if it is on, and asks for
 * the news list.
 */
#include "screens/main_menu.hpp"

#include "screens/common.hpp"
#include "screens/promotion_pages.hpp"

namespace zumbar {
namespace {

constexpr Duration kMusicFadeIn = 3000ms;

// Shared by both sun pictures, so the outer one turns around the still inner one.
constexpr Vec2 kSunCentre{kW / 2 + 78, kH / 2 + 18};
// Degrees a frame.
constexpr float kRaysTurn = 0.1F;
// A full turn takes 1200 frames, against 3600 for the rays.
constexpr float kOuterSunTurn = 0.3F;

constexpr float kButtonColumn = kW - 75;
// Leaves 100 units free on the left and 10 on each of the other sides.
constexpr engine::Rect kMoreGamesArea{100, 10, kW - 110, kH - 20};

std::string asset(const char* name) {
    return std::string("commons/assets/images/backgrounds/") + name;
}

} // namespace

MainMenu::MainMenu(App& app, const Handle<Group>& view, Promote& promote)
    : app_(app), scope_(app.engine.scheduler), buttons_(app), clouds_(app),
      click_(app.engine.audio.loadSound("click.mp3")) {
    addScenery(*view);
    addMenuButtons(*view);
    // The order of these calls is the order in which the parts join the view: the credits come
    // after the scenery and the menu buttons, but before the island and the title.
    credits_.emplace(app, *view, CreditsRoll::Look::overMenu);
    addIslandAndTitle(*view);
    addSwitches(*view);
    creditsBack_ = buttons_.add(*view, backButton(), [this] { hideCredits(); });
    moreGamesBack_ = buttons_.add(*view, backButton(), [this] { hideMoreGames(); });
    // Neither is in menuButtons_, so setMenuVisible leaves them alone, and each is shown and
    // hidden by its own pair of methods.
    creditsBack_->isVisible = moreGamesBack_->isVisible = false;

    if (app.gameState.music_state == Switch::on)
        playMenuMusic(app, kMusicFadeIn);
    promote.displayNews(newsListAddress(app.settings));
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
    // Takes a pointer to a member function and binds it to this menu, which gives the button a
    // callback without arguments. The button is also recorded, so that setMenuVisible can reach
    // it.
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
    // The switches join the same list as the buttons, so they too are out of sight while the
    // credits roll.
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

void MainMenu::showMoreGames() {
    // If the check fails, nothing opens and no click is heard, but the event below is logged
    // either way.
    if (app_.util.checkNetwork()) {
        click();
        moreGamesBack_->isVisible = true;
        app_.engine.webPopUp.show(kMoreGamesArea, moreGamesAddress(app_.settings),
                                  [this](const std::string& address) { return mayLoadInPopUp(address); });
    }
    app_.engine.analytics.logEvent("More Games Clicked");
}

// Answers the pop-up's question about an address. A store address is refused with false and handed
// to the browser, and the back button goes with it; for other addresses the pop-up gets true.
bool MainMenu::mayLoadInPopUp(const std::string& address) {
    if (!isStoreAddress(app_.settings, address))
        return true;
    app_.engine.browser.open(address);
    moreGamesBack_->isVisible = false;
    return false;
}

// The menu's buttons need no restoring here, since showMoreGames does not hide them.
void MainMenu::hideMoreGames() {
    app_.engine.webPopUp.close();
    moreGamesBack_->isVisible = false;
}

void MainMenu::openSocialPage() {
    click();
    app_.engine.browser.open(app_.settings.socialPage);
    app_.engine.analytics.logEvent("FaceBook Page Clicked");
}

void MainMenu::showLeaderboards() {
    click();
    // gameNetwork can be null, and then the button does no more than click.
    if (app_.engine.gameNetwork)
        app_.engine.gameNetwork->showLeaderboards();
}

// Switching on uses the same 3000 ms fade as entering the menu with the music on.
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
