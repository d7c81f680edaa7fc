/*
 * Registers a factory under each scene name and tells which names may be opened alone. Most
 * factories come from one template that passes the app, the view and optional extras to the scene;
 * two scenes with other constructor arguments are registered by hand.
 */
#include "game/scenes.hpp"

#include "frame/loading_scene.hpp"
#include "frame/reloader.hpp"
#include "levels/level_scene.hpp"
#include "levels/sandbox_scene.hpp"
#include "play/level_complete_pop_up.hpp"
#include "screens/credits_scene.hpp"
#include "screens/level_select.hpp"
#include "screens/main_menu.hpp"

#include <algorithm>
#include <array>

namespace zumbar {
namespace {

// Extras are copied into the factory, so an object that must stay shared comes in a reference
// wrapper. The app is held by reference and must outlive the factories.
template <class SceneType, class... Extras>
void define(App& app, std::string_view name, Extras... extras) {
    app.engine.scenes.define(name, [&app, extras...](const Handle<Group>& view) {
        return std::make_unique<SceneType>(app, view, extras...);
    });
}

} // namespace

bool opensAlone(std::string_view name) {
    constexpr std::array kAlone{scene::kLoading,     scene::kReloader, scene::kMainMenu,
                                scene::kLevelSelect, scene::kCredits,  scene::kSandbox};
    // Zero means that the name is no level, so levels pass without being listed.
    return std::ranges::find(kAlone, name) != kAlone.end() || levelOfScene(name) != 0;
}

void defineScenes(App& app, Promote& promote) {
    define<LoadingScene>(app, scene::kLoading);
    define<Reloader>(app, scene::kReloader);
    define<MainMenu>(app, scene::kMainMenu, std::ref(promote));
    define<LevelSelect>(app, scene::kLevelSelect);
    define<CreditsScene>(app, scene::kCredits);
    define<LevelCompletePopUp>(app, scene::kLevelComplete);
    define<LevelFailedPopUp>(app, scene::kLevelFailed);
    define<SandboxScene>(app, scene::kSandbox);
    // Each factory keeps a reference to its profile, which lives in a static table.
    for (int level = 1; level <= kLevelCount; ++level)
        define<LevelScene>(app, levelSceneName(level), std::cref(levelProfile(level)));

    engine::SceneManager& scenes = app.engine.scenes;
    scenes.define(scene::kInterstitial, [&app](const Handle<Group>& view) {
        return std::make_unique<SceneLoad>(app.engine, app.preloader, *view);
    });
    scenes.define(scene::kTemplate, [](const Handle<Group>&) { return std::make_unique<engine::Scene>(); });
}

} // namespace zumbar
