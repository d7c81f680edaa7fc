/*
 * Sets up what lasts for a whole run and makes text lines in the one font loaded here. Members
 * initialise in the order the class declares them, so util receives settings and a game state that
 * already exist.
 */
#include "frame/app.hpp"

namespace zumbar {

App::App(engine::Engine& platform, Settings buildValues)
    : engine(platform), settings(std::move(buildValues)), util(platform, settings, gameState), gWS(platform),
      shadowFont(loadBitmapFont(platform.files, platform.pictures, "shadowFont.fnt")) {}

Handle<engine::BitmapText> App::newText(Group& parent, std::string text, Vec2 position, float scale) const {
    auto line = parent.add<engine::BitmapText>(shadowFont, std::move(text));
    line->setPosition(position);
    line->setScale(scale);
    return line;
}

} // namespace zumbar
