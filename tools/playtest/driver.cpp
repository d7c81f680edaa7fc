/*
 * Drives the game from code, one frame at a time. Waiting, settling and touching all advance it
 * through step, so afterStep sees each of those frames. Drawing is separate and does not advance
 * the game.
 */
#include "playtest/driver.hpp"

namespace playtest {

zumbar::GameOptions defaultOptions() {
    zumbar::GameOptions options{.engine = {.windowSize = {960, 640}, .resources = ZUMBAR_SOURCE_ASSETS},
                                .seed = 1};
    options.settings.promotionServer.clear();
    options.settings.probeAddress.clear();
    return options;
}

zumbar::GameOptions silenced(zumbar::GameOptions options) {
    // Takes the console's messages and drops them.
    options.engine.console = engine::Console([](const std::string&) {});
    return options;
}

// withDocuments fills documents_ while `game` is being initialised, so documents_ must be declared
// before it.
Driver::Driver(zumbar::GameOptions options) : game(withDocuments(std::move(options))) {}

void Driver::step() {
    engine.step();
    if (afterStep)
        afterStep();
}

// Rounds up to whole frames: two and a half frame times take three steps, and zero takes none.
void Driver::wait(Duration time) {
    for (; time > Duration::zero(); time -= engine::kFrameTime)
        step();
}

// The condition is tested before the first step and once more after the last.
bool Driver::waitUntil(const std::function<bool()>& condition, Duration limit) {
    for (; !condition(); limit -= engine::kFrameTime) {
        if (limit <= Duration::zero())
            return false;
        step();
    }
    return true;
}

void Driver::settle() {
    // The result is dropped, so settle also returns when the limit runs out.
    waitUntil([this] {
        return !engine.scenes.isChanging() && scene() != zumbar::scene::kLoading &&
               scene() != zumbar::scene::kReloader;
    });
}

bool Driver::open(std::string_view scene) {
    if (!this->scene().empty())
        settle();
    if (!game.open(scene))
        return false;
    settle();
    return true;
}

void Driver::tap(Vec2 position) {
    press(position);
    release(position);
}

void Driver::drag(Vec2 from, Vec2 to) {
    press(from);
    move(to);
    release(to);
}

engine::Renderer& Driver::draw() {
    // Made on the first call, so a driver that never draws has no renderer.
    if (!renderer_)
        renderer_.emplace(engine.windowSize());
    engine.draw(*renderer_);
    return *renderer_;
}

// Null while another kind of scene is showing.
zumbar::LevelScene* Driver::level() const {
    return dynamic_cast<zumbar::LevelScene*>(engine.scenes.scene());
}

zumbar::GameOptions Driver::withDocuments(zumbar::GameOptions options) {
    if (options.engine.documents.empty())
        options.engine.documents = documents_.emplace().path();
    return options;
}

void Driver::touch(engine::TouchPhase phase, Vec2 position) {
    engine.stage.touch(phase, position);
    step();
}

} // namespace playtest
