/*
 * Builds the level screen in the constructor: scenery, then a scrolling row with one tile for each
 * thumbnail record, then the scroll bar and the total. A tap comes back from the row as a layout
 * file name, which is turned into a level number and either starts that level or opens the gift
 * page. levels_cleared in the game state is the highest playable level, and decides the marks, the
 * taps and the starting position.
 */
#include "screens/level_select.hpp"

#include "play/scores.hpp"
#include "screens/common.hpp"
#include "screens/promotion_pages.hpp"

namespace zumbar {
namespace {

constexpr int kGiftTile = 0;
constexpr Size kGiftTileSize{157, 166};
constexpr Size kTileSize{158, 140};
constexpr ScrollNav::Margins kRowMargins{.tm = 80, .lm = 158, .sp = 40};
constexpr Duration kStartPositionDelay = 400ms;

constexpr Duration kMusicDelay = 3000ms;
constexpr Duration kMusicFadeIn = 500ms;

constexpr Size kIslandSize{321, 110};
constexpr Size kBackButtonSize{85, 44};
constexpr Vec2 kTotalCentre{kW - 110, 25};
constexpr float kTotalScale = 0.65F;

struct Mark {
    const char* image;
    Size size;
    Vec2 centre; ///< From the tile's.
};

constexpr Mark kCleared{"levelthumbnails/cleared.png", {42, 50}, {57, 40}};
constexpr Mark kLock{"levelthumbnails/lock.png", {41, 48}, {54, 40}};

std::string asset(const char* name) {
    return std::string("levelselection/assets/") + name;
}

// False for the gift tile, 0, and for the end tile, kLevelCount + 1, so neither gets a mark or
// starts a level.
bool isLevel(int tile) {
    return tile >= 1 && tile <= kLevelCount;
}

} // namespace

LevelSelect::LevelSelect(App& app, const Handle<Group>& view)
    : app_(app), scope_(app.engine.scheduler), buttons_(app), clouds_(app) {
    addScenery(*view);
    // The task is kept so that startLevel can cancel it if a level is chosen within the first
    // three seconds.
    if (app.gameState.music_state == Switch::on)
        musicTimer_ = scope_.after(kMusicDelay, [&app] { playMenuMusic(app, kMusicFadeIn); });

    // On the first run this is what makes the save file.
    app.util.loadScores();
    app.util.saveScores();

    scrollNav_.emplace(app.engine, *view, kRowMargins,
                       [this](const std::string& layoutFile) { showContent(layoutFile); });
    for (const Thumbnail& record : levelthumbs())
        addTile(*view, record);
    scope_.after(kStartPositionDelay, [this] { showStartPosition(); });

    buttons_.add(*view, {asset("btn_back.png"), kBackButtonSize, kBackButtonCentre},
                 [&app] { app.fadeTo(scene::kMainMenu); });
    scrollNav_->addScrollBar(*view);
    app.newText(*view, "Total Scores :  " + std::to_string(Scores(app).getTotalScores()), kTotalCentre,
                kTotalScale);
}

void LevelSelect::addScenery(Group& view) {
    app_.util.displayBackground(view, asset("bg_lvlselection.png"));
    addOcean(app_, view, asset("bg_lvlselection-ocean-"));
    const auto island =
        app_.engine.newImage(view, asset("bg_lvlselection_island.png"), {kW, kH}, kIslandSize);
    // With this reference point the picture's bottom right corner sits on {kW, kH}.
    island->referencePoint = engine::kBottomRight;
    clouds_.init(view);
    clouds_.setVisibility(true);
}

void LevelSelect::addTile(Group& view, const Thumbnail& record) {
    const int level = getLevel(record.level);
    const Size size = level == kGiftTile ? kGiftTileSize : kTileSize;
    const Handle<Group> tile = view.add<Group>();
    const auto picture = app_.engine.newImage(*tile, record.thumb, {}, size);
    // On Android the gift picture is hidden, but its tile still takes up a place in the row, so
    // the other tiles keep their offsets.
    picture->isVisible = level != kGiftTile || app_.engine.device.platformName != platform::kAndroid;

    const int playable = app_.gameState.levels_cleared;
    // With levels_cleared at 5, tiles 1 to 4 are marked as cleared, 5 has no mark, and those from
    // 6 on are locked.
    if (isLevel(level) && level != playable) {
        const Mark& mark = level < playable ? kCleared : kLock;
        app_.engine.newImage(*tile, asset(mark.image), mark.centre, mark.size);
    }
    // The layout file name is stored with the tile, and is what showContent receives on a tap.
    scrollNav_->insertButton(tile, size, record.level);
}

void LevelSelect::showStartPosition() {
    const GameState& state = app_.gameState;
    int level = state.levels_cleared;
    if (!state.currentlevel.empty())
        level = std::min(level, getLevel(state.currentlevel));
    // The last level is shown to the right of the one before it.
    if (level == kLevelCount)
        --level;
    // A tile and its gap take 158 + 40 = 198 units, so level 3 gives -594. That brings its left
    // edge from 751 to 157, about where the first tile stands in an unscrolled row.
    scrollNav_->jumpTo(-(kTileSize.width + kRowMargins.sp) * static_cast<float>(level));
}

void LevelSelect::showContent(const std::string& layoutFile) {
    const int level = getLevel(layoutFile);
    // A locked level or the end tile passes neither test, so a tap on it does nothing. The gift
    // page opens on iOS alone.
    if (isLevel(level) && level <= app_.gameState.levels_cleared)
        startLevel(level);
    else if (level == kGiftTile && app_.engine.device.platformName == platform::kIos)
        app_.engine.browser.open(giftAddress(app_.settings));
}

void LevelSelect::startLevel(int level) {
    GameState& state = app_.gameState;
    state.chooseLevel(level);
    state.leveltoload = state.currentlevelfile;
    // Or the tune could start during the fade, and keep the level's own from playing.
    musicTimer_.cancel();
    // Covers the case where the timer has already fired and the tune is playing.
    app_.engine.audio.stop(engine::kMusicChannel);
    app_.fadeTo(scene::kLoading);
    app_.engine.analytics.logEvent("Level" + std::to_string(level) + "Play Event");
}

} // namespace zumbar
