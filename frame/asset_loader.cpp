/*
 * Turns the main sheet's frame table and picture into animations, one chunk per call. Progress
 * lives in GlobalRecord: nLoadIndex is the number, from 1, of the next chunk to build, and
 * nLoadCount is how many there are. Initialize rewinds the index, LoadChunk builds and advances,
 * and Shutdown moves the index past the end, so that LoadChunk does nothing until the next
 * Initialize.
 */
#include "frame/asset_loader.hpp"

#include "frame/names.hpp"
#include "frame/sheets/frame_table.hpp"

namespace zumbar {
namespace {

constexpr std::string_view kMainSheet = "spritesheet/snarvyZumbar_spriteSheet";
constexpr std::size_t kMainSheetFrames = 269;

// Each entry holds a first frame and a count, and the runs join without gaps: 1 and 28 end just
// before 29, and the last, 208 and 62, ends at 269, which is kMainSheetFrames. A change to one run
// shifts all those after it.
FrameSets cutFrameSets(const std::shared_ptr<const engine::SpriteSheet>& sheet, float scale) {
    return {.zumbarStandingSet = {sheet, 1, 28},
            .ballHitAnimationSet = {sheet, 29, 8},
            .woodBurstAnimationSet = {sheet, 37, 10},
            .fireSet = {sheet, 47, 68},
            .gorillaAwakingSet = {sheet, 115, 16},
            .gorillaSleepingSet = {sheet, 131, 15},
            .bananaOnBonusSet = {sheet, 146, 1},
            .starBurstSet = {sheet, 147, 12},
            .coinOnBonusSet = {sheet, 159, 6},
            .yellowDiamondSet = {sheet, 165, 7},
            .starsOnBonusSet = {sheet, 172, 13},
            .zumbarSet = {sheet, 185, 14},
            .splashSet = {sheet, 199, 9},
            .zzzSet = {sheet, 208, 62},
            .scale = scale};
}

void dispose(SheetChunk& chunk) {
    chunk.spriteSheet.reset();
    chunk.sets = {};
}

} // namespace

// The loader is built before nLoadIndex and nLoadCount get their values, so its constructor may
// keep the reference to this record but must not use those two.
GlobalRecord::GlobalRecord(engine::Engine& engine)
    : sysModel(engine.device.model), strPlatform(engine.device.platformName),
      strEnvironment(engine.device.environment), nScaleX(engine.stage.area().width / kW),
      nScaleY(engine.stage.area().height / kH), pAssetLoader(engine, *this) {}

AssetLoader::AssetLoader(engine::Engine& engine, GlobalRecord& gWS) : engine_(engine), gWS_(gWS) {
    std::string stem(kMainSheet);
    // Below 1 the larger "-x15" sheet is taken, and the scale makes up for it: a frame 150 pixels
    // wide still covers 100 content units.
    if (engine.contentScaleX() < 1) {
        stem += "-x15";
        scale_ = 1 / 1.5F;
    }
    DataChunk.front() = {.sht = stem + ".json", .file = stem + ".png"};
}

void AssetLoader::Initialize() {
    gWS_.nLoadIndex = 1;
    gWS_.nLoadCount = static_cast<int>(DataChunk.size());
}

// With one chunk, the first call builds it, moves the index to 2 and returns false; the second
// finds 2 above the count and returns true.
bool AssetLoader::LoadChunk() {
    if (gWS_.nLoadIndex < 1 || gWS_.nLoadIndex > gWS_.nLoadCount)
        return true;
    build(DataChunk.at(static_cast<std::size_t>(gWS_.nLoadIndex - 1)));
    ++gWS_.nLoadIndex;
    return false;
}

void AssetLoader::Shutdown() {
    gWS_.nLoadIndex = static_cast<int>(DataChunk.size()) + 1;
}

void AssetLoader::LoadAll() {
    Initialize();
    while (!LoadChunk()) {
    }
    Shutdown();
}

void AssetLoader::disposeMainSheet() {
    dispose(DataChunk.front());
}

void AssetLoader::build(SheetChunk& chunk) {
    // Emptied first, so that a failure below leaves a chunk with no sheet and empty sets, not the
    // earlier ones.
    dispose(chunk);
    std::optional<engine::SpriteSheetData> spriteSheetData =
        getSpriteSheetData(engine_.files, gWS_.pImageDir + chunk.sht);
    // A shorter table is refused because cutFrameSets relies on frame numbers up to 269.
    if (!spriteSheetData || spriteSheetData->frames.size() < kMainSheetFrames) {
        engine_.console.print("*** ERROR *** Unable to getSpriteSheetData()");
        return;
    }
    chunk.spriteSheet = newSpriteSheetFromData(engine_.pictures.loadExact(gWS_.pImageDir + chunk.file),
                                               std::move(*spriteSheetData));
    if (chunk.spriteSheet)
        chunk.sets = cutFrameSets(chunk.spriteSheet, scale_);
    else
        engine_.console.print("*** ERROR *** Unable to newSpriteSheetFromData()");
}

} // namespace zumbar
