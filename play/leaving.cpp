#include "play/leaving.hpp"

namespace zumbar {
namespace {

constexpr Duration kFailedPopUpDelay = 1000ms;

} // namespace

void leaveLevel(App& app, std::string_view target) {
    // The way back into a level from the level select builds the sheet anew.
    if (target == scene::kLevelSelect)
        app.gWS.pAssetLoader.disposeMainSheet();
    app.gameState.clouds.cancel();
    app.gameState.waterWaves.cancel();
    app.fadeTo(target);
}

void failLevel(App& app, engine::Scope& scope, const std::function<bool()>& isSpared) {
    app.gameState.levelFailed = true;
    // Without a reprieve the level is lost at once; with one, when the pop-up says so.
    if (!isSpared)
        app.gameState.isLevelLost = true;
    scope.after(kFailedPopUpDelay, [&app, isSpared] {
        if (isSpared && isSpared())
            return;
        app.gameState.isLevelLost = true;
        app.engine.scenes.openPopUp(scene::kLevelFailed);
    });
}

} // namespace zumbar
