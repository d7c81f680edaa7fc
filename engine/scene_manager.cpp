/*
 * Swaps screens behind a black curtain and keeps at most one pop-up above the current screen. A
 * change raises the curtain, replaces the scene when the curtain is opaque, then lowers it;
 * `isChanging_` bars further changes and pop-ups meanwhile. Scenes live in groups under `views_`,
 * and both the curtain and the pop-ups use touch-swallowing shields.
 */
#include "engine/scene_manager.hpp"

#include "engine/rectangle.hpp"

namespace engine {
using namespace std::chrono_literals;

namespace {

constexpr Duration kFadeTime = 300ms;

} // namespace

SceneManager::SceneManager(Scheduler& scheduler, Stage& stage, const Console& console)
    : stage_(stage), console_(console), views_(stage.sceneLayer->add<Group>()),
      curtain_(addShield(*stage.sceneLayer, kBlack)), scope_(scheduler) {
    curtain_->isVisible = false;
}

void SceneManager::changeScene(std::string_view name, Effect effect) {
    if (isChanging_)
        return;
    if (!knows(name)) {
        console_.print("There is no scene named \"" + std::string(name) + '"');
        return;
    }
    isChanging_ = true;
    stage_.dropFocus();
    curtain_->isVisible = true;
    curtain_->alpha = 0;

    const Duration time = effect == Effect::fade ? kFadeTime : 0ms;
    const auto finish = [this] {
        curtain_->isVisible = false;
        isChanging_ = false;
    };
    // Takes its own copy of the name, since the caller's view may be gone by the time the tween
    // completes.
    const auto swapAndReveal = [this, time, finish, next = std::string(name)] {
        swapTo(next);
        if (time == 0ms)
            finish();
        else
            scope_.tween(curtain_, {.time = time, .alpha = 0, .onComplete = finish});
    };
    // Used even without an effect, with a time of zero, so the swap runs from the scheduler. A
    // fade takes 300 ms each way.
    scope_.tween(curtain_, {.time = time, .alpha = 1, .onComplete = swapAndReveal});
}

void SceneManager::openPopUp(std::string_view name) {
    if (popUp_.scene || isChanging_ || !knows(name))
        return;
    stage_.dropFocus();
    const Handle<Group> view = views_->add<Group>();
    // Added before the pop-up's own content, to lie beneath it and catch the touches that miss it.
    addShield(*view, kTransparent);
    popUp_ = build(std::string(name), view);
}

void SceneManager::closePopUp() {
    if (!popUp_.scene)
        return;
    dismiss(popUp_);
    // Most likely one of its own buttons is asking, so it must outlast this call.
    closed_.push_back(std::move(popUp_.scene));
    scope_.after(0ms, [this] { closed_.clear(); });
}

void SceneManager::leaveAll() {
    closed_.clear();
    // The pop-up goes first, then the screen under it. Entries without a scene are skipped, so a
    // repeated call is harmless.
    for (OpenScene* open : {&popUp_, &current_}) {
        if (open->scene)
            dismiss(*open);
        open->scene.reset();
    }
}

SceneManager::OpenScene SceneManager::build(const std::string& name, const Handle<Group>& view) {
    // Callers check `knows` first, as `at` throws for an undefined name.
    return {name, view, factories_.at(name)(view)};
}

void SceneManager::swapTo(const std::string& name) {
    leaveAll();
    // Stored before building, so that `sceneView` answers while the factory runs and a failure can
    // remove the half-built group.
    current_.view = views_->add<Group>();
    try {
        current_ = build(name, current_.view);
    } catch (const SceneUnavailable& failure) {
        console_.print(failure.what());
        current_.view->remove();
        // A scene naming itself as fallback is not retried; then no scene is open.
        if (failure.fallback != name && knows(failure.fallback))
            swapTo(failure.fallback);
    }
}

Handle<DisplayObject> SceneManager::addShield(Group& group, Colour colour) const {
    const Handle<Rectangle> shield = group.add<Rectangle>(stage_.area(), colour);
    shield->onTouch([](const Touch&) { return true; });
    return shield;
}

// Cleans up while the view still exists. Destroying the scene is left to the caller, which may
// need to delay it.
void SceneManager::dismiss(OpenScene& open) {
    open.scene->clean();
    open.view->remove();
    open.name.clear();
}

} // namespace engine
