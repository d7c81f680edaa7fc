#pragma once

#include "engine/engine.hpp"
#include "engine/sprite.hpp"

#include <array>

namespace zumbar {

struct GlobalRecord;

/// The animations of the main sprite sheet.
struct FrameSets {
    engine::SpriteSet zumbarStandingSet;
    engine::SpriteSet ballHitAnimationSet;
    engine::SpriteSet woodBurstAnimationSet;
    engine::SpriteSet fireSet;
    engine::SpriteSet gorillaAwakingSet;
    engine::SpriteSet gorillaSleepingSet;
    engine::SpriteSet bananaOnBonusSet;
    engine::SpriteSet starBurstSet;
    engine::SpriteSet coinOnBonusSet;
    engine::SpriteSet yellowDiamondSet;
    engine::SpriteSet starsOnBonusSet;
    engine::SpriteSet zumbarSet;
    engine::SpriteSet splashSet;
    engine::SpriteSet zzzSet;

    /// Content units to a pixel of the sheet, so that sprites cover the same area in any window.
    float scale = 1;
};

/// One sheet's worth of loading. Paths are below the common image directory.
struct SheetChunk {
    std::string sht;  ///< The frame table.
    std::string file; ///< The picture.
    std::shared_ptr<const engine::SpriteSheet> spriteSheet;
    FrameSets sets;
};

/// Builds the sprite sheets a chunk at a time, so that the loading scene can draw in between.
class AssetLoader {
public:
    AssetLoader(engine::Engine& engine, GlobalRecord& gWS);

    void Initialize();
    /// Builds the next chunk; true, with nothing done, if there is none. A failed chunk counts as done.
    bool LoadChunk();
    void Shutdown();
    void LoadAll();

    const SheetChunk& mainChunk() const { return DataChunk.front(); }
    /// Sprites that still show the sheet keep its pixels until they go.
    void disposeMainSheet();

private:
    void build(SheetChunk& chunk);

    engine::Engine& engine_;
    GlobalRecord& gWS_;
    float scale_ = 1;
    std::array<SheetChunk, 1> DataChunk;
};

/// What start-up finds out, and the loader with its progress.
struct GlobalRecord {
    explicit GlobalRecord(engine::Engine& engine);

    std::string sysModel;
    std::string strPlatform;
    std::string strEnvironment;
    std::string pImageDir = "commons/assets/images/";
    float nScaleX;
    float nScaleY;
    AssetLoader pAssetLoader;
    int nLoadIndex = 1;
    int nLoadCount = 1;
};

} // namespace zumbar
