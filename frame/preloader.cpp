/*
 * Reaches a scene by way of a text screen: changeScene notes the target and effect, and SceneLoad
 * uses them 510 ms after it opens.
 */
#include "frame/preloader.hpp"

#include "frame/names.hpp"

namespace zumbar {
using namespace std::chrono_literals;

namespace {

constexpr engine::Duration kShowTime = 510ms;
constexpr float kTextSize = 90;

} // namespace

void Preloader::changeScene(engine::SceneManager& scenes, std::string_view name, engine::Effect effect) {
    plNextLoadScene = name;
    plEffect = effect;
    scenes.changeScene(scene::kInterstitial, effect);
}

SceneLoad::SceneLoad(engine::Engine& engine, const Preloader& preloader, engine::Group& view)
    : scope_(engine.scheduler) {
    view.add<engine::SystemText>(engine.systemFont, "Loading...", kTextSize)->setPosition(kScreenCentre);
    // The target is read when the timer fires, through references, so the preloader must outlive
    // this scene.
    scope_.after(kShowTime,
                 [&] { engine.scenes.changeScene(preloader.plNextLoadScene, preloader.plEffect); });
}

} // namespace zumbar
