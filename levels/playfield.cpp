/*
 * Turns a layout file into a playable field: pictures in layout order, a physics body for those
 * that get one, and a coconut that passes between heroes. The constructor refuses an unplayable
 * layout before building anything. A derived scene has to create the coconut and call placeObjects
 * before startPlay, which relies on both. From there touches go to the throw controller, and a
 * hero's collision handler marks the new holder and calls the coconut back.
 */
#include "levels/playfield.hpp"

#include "engine/rectangle.hpp"
#include "levels/bodies.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace zumbar {
namespace {

// A body 62 units wide counts as 2 metres in the physics.
constexpr float kUnitsPerMetre = 31;
constexpr Key kBackground = named("background");
constexpr Key kHeroPositions = namePrefix("zumbor");
constexpr Duration kCatchFadeIn = 100ms;

bool holdsCoconut(const LayoutImage& image) {
    return matches(image, kHeroPositions) && image.text("hasball") == "1";
}

Layout readPlayableLayout(const App& app) {
    const std::string& file = app.gameState.currentlevel;
    try {
        if (!app.gWS.pAssetLoader.mainChunk().spriteSheet)
            throw LayoutError("the main sprite sheet is not built");
        std::optional<std::string> text = app.engine.files.readResource(file);
        // strerror needs the errno of the failed read, so nothing that might change it belongs
        // between the two.
        if (!text)
            throw LayoutError(std::strerror(errno));
        Layout layout = parseLayout(std::move(*text), app.engine.console);
        // startPlay and isDay use the background without testing for it; they depend on this
        // check.
        if (std::ranges::none_of(layout.images,
                                 [](const LayoutImage& image) { return matches(image, kBackground); }))
            throw LayoutError("it has no background");
        if (std::ranges::none_of(layout.images, holdsCoconut))
            throw LayoutError("no hero position holds the coconut");
        return layout;
    } catch (const LayoutError& error) {
        throw engine::SceneUnavailable(
            std::string(engine::Files::kUnusablePrefix) + file + ": " + error.what(), scene::kLevelSelect);
    }
}

} // namespace

// layout_ is read through the member app, so app must stay declared ahead of it.
Playfield::Playfield(App& application, const Handle<Group>& view, const LevelProfile& levelProfile)
    : app(application), profile(levelProfile), layout_(readPlayableLayout(app)), scope(app.engine.scheduler),
      physics(app.engine.scheduler, app.engine.console, kUnitsPerMetre), group(view->add<Group>()),
      front(view->add<Group>()), clouds(app), water(app) {
    app.gameState.isGorillaHit = false;
}

std::vector<ObjectHandle> Playfield::all(const Key& key) const {
    std::vector<ObjectHandle> found;
    std::ranges::copy_if(objects_, std::back_inserter(found),
                         [&key](const ObjectHandle& object) { return matches(object->layout, key); });
    return found;
}

ObjectHandle Playfield::find(const Key& key) const {
    const std::vector<ObjectHandle> found = all(key);
    return found.empty() ? ObjectHandle() : found.back();
}

void Playfield::resetBall() {
    if (!coconut)
        return;
    ballmotion().collectBall();
    coconut->isVisible = true;
}

Handle<engine::DisplayObject> Playfield::addWall(const engine::Rect& area) {
    const auto wall = group->add<engine::Rectangle>(area, engine::kTransparent);
    physics.addBody(wall, {});
    return wall;
}

void Playfield::placeObjects(bool asLaidOut) {
    for (const LayoutImage& image : layout_.images) {
        const ObjectHandle object =
            group->add<LevelObject>(app.engine.pictures.load(levelPicture(image.file)),
                                    asLaidOut ? std::optional(image.size) : std::nullopt, image);
        if (asLaidOut) {
            object->name = image.name;
            object->type = image.type;
        }
        if (std::optional<engine::BodyDef> body = bodyFor(*object, layout_, profile))
            physics.addBody(object, std::move(*body));
        // Objects without a body are recorded as well, so all and find see them too.
        objects_.push_back(object);
    }
}

void Playfield::startPlay(const engine::Sound& catchSound) {
    std::vector<HeroPosition> playerList;
    for (const ObjectHandle& hero : all(kHeroPositions))
        playerList.push_back(addHeroPosition(hero, catchSound));
    ballmotion().init(coconut, physics, playerList, *group, *front);
    // Only after init, since this hands the coconut over through the controller.
    resetBall();
    // The sandbox creates the coconut before the layout's objects, and it has to show above them.
    coconut->toFront();

    find(kBackground)->onTouch([this](const engine::Touch& touch) {
        ballmotion().onTouch(touch);
        return true;
    });
}

void Playfield::swayWaves() {
    const std::vector<ObjectHandle> waves = all(namePrefix("wave-"));
    water.init({waves.begin(), waves.end()});
}

HeroPosition Playfield::addHeroPosition(const ObjectHandle& hero, const engine::Sound& catchSound) {
    hero->body.setType(engine::BodyType::Static);
    hero->body.onCollision([this, hero, catchSound](const engine::Collision& collision) {
        if (collision.phase != engine::ContactPhase::began)
            return;
        // The holder must change before resetBall, which sends the coconut to whoever holds it;
        // the other way round it would return to the previous holder.
        ballmotion().markHolder(hero);
        collision.other->isVisible = false;
        app.engine.audio.play(catchSound, {.fadeIn = kCatchFadeIn});
        resetBall();
    });
    // Any "position" but "right" gives false here.
    return {hero, hero->layout.text("position") == "right", holdsCoconut(hero->layout)};
}

} // namespace zumbar
