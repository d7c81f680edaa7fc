/*
 * Shows a picture for 900 ms, then fades to the scene that currentlevelfile names when the timer
 * fires.
 */
#include "frame/reloader.hpp"

namespace zumbar {
namespace {

constexpr Duration kShowTime = 900ms;

} // namespace

Reloader::Reloader(App& app, const Handle<Group>& view) : scope_(app.engine.scheduler) {
    app.engine.newImage(*view, "levelselection/assets/loading-screen.png", kScreenCentre);
    scope_.after(kShowTime, [&app] { app.fadeTo(app.gameState.currentlevelfile); });
}

} // namespace zumbar
