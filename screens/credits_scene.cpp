/*
 * Builds a screen from two background pictures, a back button that fades to the main menu, and a
 * credits roll that starts at once.
 */
#include "screens/credits_scene.hpp"

#include "screens/common.hpp"

namespace zumbar {

CreditsScene::CreditsScene(App& app, const Handle<Group>& view) {
    app.util.displayBackground(*view, "credits/assets/images/bg_credits.png");
    app.util.displayBackground(*view, "credits/assets/images/fg_credits.png");

    const ButtonLook look = backButton();
    engine::Pictures& pictures = app.engine.pictures;
    const auto back = view->add<engine::Button>(pictures.load(look.image), look.size,
                                                pictures.load("credits/assets/images/btn_back_pressed.png"));
    back->setPosition(look.centre);
    back->onRelease = [&app] { app.fadeTo(scene::kMainMenu); };

    // Made last, so that the roll joins the view after the pictures and the button.
    roll_.emplace(app, *view, CreditsRoll::Look::ownScreen).start();
}

} // namespace zumbar
