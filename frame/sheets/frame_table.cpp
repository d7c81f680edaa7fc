/*
 * Reads a sheet's JSON frame table into frame records, all or nothing. Frames keep the order of
 * the table, which matters because the animations are cut from the sheet by frame number.
 */
#include "frame/sheets/frame_table.hpp"

#include "engine/json.hpp"

namespace zumbar {
using engine::Json;

namespace {

// Also serves rectOf, since a rectangle's object holds its width and height under the same keys.
engine::Size sizeOf(const Json& json) {
    return {json.at("width").get<float>(), json.at("height").get<float>()};
}

engine::Rect rectOf(const Json& json) {
    const engine::Size size = sizeOf(json);
    return {json.at("x").get<float>(), json.at("y").get<float>(), size.width, size.height};
}

engine::SheetFrame frameOf(const Json& json) {
    return {.name = json.at("name").get<std::string>(),
            .spriteColorRect = rectOf(json.at("spriteColorRect")),
            .textureRect = rectOf(json.at("textureRect")),
            .spriteSourceSize = sizeOf(json.at("spriteSourceSize")),
            .spriteTrimmed = json.at("spriteTrimmed").get<bool>(),
            .textureRotated = json.at("textureRotated").get<bool>()};
}

} // namespace

std::optional<engine::SpriteSheetData> getSpriteSheetData(const engine::Files& files,
                                                          const std::string& path) {
    try {
        const Json table = engine::parseJson(files.readResource(path).value_or(""));
        engine::SpriteSheetData data;
        for (const Json& frame : table.at("frames"))
            data.frames.push_back(frameOf(frame));
        return data;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

} // namespace zumbar
