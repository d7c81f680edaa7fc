/*
 * Loads the sprite sheet in timed steps behind a sliding bar, then fades to the next scene. The
 * constructor lays out the pictures and starts the first timer; myLoadChunk builds a chunk,
 * updates the bar and schedules itself until the index passes the count. loadLevelWhenReady then
 * waits for the scene manager to be idle.
 */
#include "frame/loading_scene.hpp"

#include <algorithm>
#include <cmath>

namespace zumbar {
namespace {

constexpr engine::Rect kFullBar{-50, 290, 193, 16};
constexpr Duration kChunkDelay = 200ms;
constexpr Duration kShowDelay = 500ms;
constexpr Duration kBarTween = 100ms;
constexpr Duration kRetryDelay = 50ms;

} // namespace

LoadingScene::LoadingScene(App& app, const Handle<Group>& view) : app_(app), scope_(app.engine.scheduler) {
    // The "_onSplash" pictures are used when no level is waiting, which is also when the main menu
    // comes next.
    const auto picture = [&app](const char* name) {
        return app.gWS.pImageDir + "loading/" + name +
               (app.gameState.leveltoload.empty() ? "_onSplash.png" : ".png");
    };
    const GlobalRecord& gWS = app.gWS;
    app.util.displayBackground(*view, picture("load_bkgd"));
    bar_ = app.engine.newImage(
        *view, picture("load_bar"), {barX(0), std::floor(kFullBar.y * gWS.nScaleY)},
        Size{std::floor(kFullBar.width * gWS.nScaleX), std::floor(kFullBar.height * gWS.nScaleY)});
    bar_->referencePoint = engine::kTopLeft;
    bar_->isVisible = false;
    app.util.displayBackground(*view, picture("load_mask"));

    // Must precede updateBar, which works out the progress from the index and count set here.
    app.gWS.pAssetLoader.Initialize();
    updateBar();
    scope_.after(kChunkDelay, [this] { myLoadChunk(); });
}

void LoadingScene::updateBar() {
    // The index names the next chunk, so a single chunk gives 100 from the start, and the 200
    // after it is capped.
    const int percent = std::min(100, 100 * app_.gWS.nLoadIndex / app_.gWS.nLoadCount);
    // A timer already running is left alone, so that further updates do not put off the moment the
    // bar appears.
    if (!bar_->isVisible && !showTimer_.isRunning())
        showTimer_ = scope_.after(kShowDelay, [this] { bar_->isVisible = true; });
    scope_.tween(bar_, {.time = kBarTween, .x = barX(percent)});
    if (percent == 100)
        bar_->setX(barX(percent));
}

void LoadingScene::myLoadChunk() {
    GlobalRecord& gWS = app_.gWS;
    if (!gWS.pAssetLoader.LoadChunk())
        updateBar();
    if (gWS.nLoadIndex <= gWS.nLoadCount) {
        scope_.after(kChunkDelay, [this] { myLoadChunk(); });
        return;
    }
    gWS.pAssetLoader.Shutdown();
    loadLevelWhenReady();
}

void LoadingScene::loadLevelWhenReady() {
    const std::string_view waiting = app_.gameState.leveltoload;
    // Another change may still be running, so this tries again every 50 ms until it is over.
    if (app_.engine.scenes.isChanging())
        scope_.after(kRetryDelay, [this] { loadLevelWhenReady(); });
    else
        app_.fadeTo(waiting.empty() ? scene::kMainMenu : waiting);
}

// The bar keeps its width and slides in from the left. At a scale of 1 its left edge is at -243
// for 0 percent, -147 for 50 and -50 for 100.
float LoadingScene::barX(int percent) const {
    return std::floor((kFullBar.x - kFullBar.width + kFullBar.width * static_cast<float>(percent) / 100) *
                      app_.gWS.nScaleX);
}

} // namespace zumbar
