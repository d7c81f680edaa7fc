/*
 * Declares the menu scene, which keeps handles to the pictures and buttons that its callbacks
 * change after construction.
 */
#pragma once

#include "play/buttons.hpp"
#include "play/clouds.hpp"
#include "screens/credits_roll.hpp"
#include "screens/promote.hpp"

namespace zumbar {

/// The island with the title, and the way to everything else.
class MainMenu : public engine::Scene {
public:
    MainMenu(App& app, const Handle<Group>& view, Promote& promote);

private:
    void addScenery(Group& view);
    void addMenuButtons(Group& view);
    void addIslandAndTitle(Group& view);
    void addSwitches(Group& view);

    void rotateSunlight();
    void changeScene();
    void showCredits();
    void hideCredits();
    void showMoreGames();
    bool mayLoadInPopUp(const std::string& address);
    void hideMoreGames();
    void openSocialPage();
    void showLeaderboards();
    void bgMusic(bool isOn);

    // Reaches the ordinary buttons and the switches, but not the two back buttons.
    void setMenuVisible(bool isVisible);
    void click() { app_.engine.audio.play(click_); }

    App& app_;
    engine::Scope scope_;
    Buttons buttons_;
    Clouds clouds_;
    // Loaded once, in the constructor, and replayed by click().
    engine::Sound click_;
    // Optional so that it can be made part-way through the constructor, once the scenery and the
    // menu buttons are in the view.
    std::optional<CreditsRoll> credits_;
    // Kept, like the outer sun, because rotateSunlight turns it on each frame.
    Handle<engine::Image> rays_;
    Handle<engine::Image> outerSun_;
    std::vector<Handle<engine::Button>> menuButtons_;
    Handle<engine::Button> creditsBack_;
    Handle<engine::Button> moreGamesBack_;
};

} // namespace zumbar
