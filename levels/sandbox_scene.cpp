/*
 * Builds the whole sandbox in its constructor, on top of what the base class provides. Walls,
 * coconut and layout objects come first, since the gorilla, sleep marks and waves are then looked
 * up among those objects; startPlay follows once the coconut and heroes exist. After that handlers
 * and timers take over: water returns the coconut, and a hard enough strike wakes the gorilla.
 */
#include "levels/sandbox_scene.hpp"

#include "engine/physics_view.hpp"

namespace zumbar {
namespace {

// Each wall is as large as the screen and lies just outside one edge: below, left, right, above.
constexpr std::array<engine::Rect, 4> kWalls{
    {{0, kH, kW, kH}, {-kW, 0, kW, kH}, {kW, 0, kW, kH}, {0, -kH, kW, kH}}};

constexpr Size kGorillaSize{60, 67};
constexpr float kWakingForce = 0.1F;
constexpr flickett::PlayOptions kSleeping{.startFrame = 1, .endFrame = 8, .interval = 2000ms};
constexpr flickett::PlayOptions kWaking{.startFrame = 9, .endFrame = 12, .loop = 1, .interval = 3000ms};

constexpr Duration kBlinkPeriod = 1000ms;
constexpr float kFaint = 0.2F;
constexpr float kClear = 0.6F;

constexpr int kSplashFrames = 9;
constexpr Size kSplashSize{75, 29};
constexpr Vec2 kSplashOffset{0, -25};
constexpr flickett::PlayOptions kSplashing{.loop = 1, .remove = true, .interval = 500ms};

std::vector<flickett::ClipFrame> gorillaFrames() {
    std::vector<flickett::ClipFrame> frames;
    // Frames 1 to 8 run through poses 1 to 4 and back, frames 9 to 12 through poses 5 to 8.
    // kSleeping and kWaking count on this order.
    for (const int pose : {1, 2, 3, 4, 4, 3, 2, 1, 5, 6, 7, 8}) {
        const std::string folder = pose <= 4 ? "sleeping" : "wakeup";
        frames.push_back(
            {"commons/assets/images/gorilla/" + folder + "/gorilla-sleeping-" + std::to_string(pose) + ".png",
             kGorillaSize.width, kGorillaSize.height});
    }
    return frames;
}

} // namespace

SandboxScene::SandboxScene(App& application, const Handle<Group>& view)
    : Playfield(application, view, sandboxProfile()), ballmotion_(app, nullptr, nullptr) {
    for (const engine::Rect& wall : kWalls)
        addWall(wall);
    coconut = app.engine.newImage(*group, levelPicture("coconut.png"), {-kW, -kH});
    placeObjects(false);

    if (isDay()) {
        const Handle<Group> sky = group->add<Group>();
        sky->placeInFrontOf(*find(named("background")));
        clouds.init(*sky);
    }
    for (const ObjectHandle& image : all(typed("gorilla")))
        addGorilla(image);
    for (const ObjectHandle& zzz : all(named("zzz")))
        blink(zzz);
    for (const ObjectHandle& wave : all(named("wave-3")))
        wave->body.onPostCollision([this](const engine::PostCollision& contact) {
            splashAt(contact.other->position());
            resetBall();
        });
    swayWaves();

    startPlay({});
    // Added last, so the shapes are drawn over the pictures.
    view->add<engine::PhysicsView>(physics);
}

void SandboxScene::addGorilla(const ObjectHandle& image) {
    image->isVisible = false;
    const auto clip = flickett::newAnim(app.engine, *group, gorillaFrames());
    clip->setPosition(image->position());
    clip->play(kSleeping);
    image->body.onPostCollision([clip](const engine::PostCollision& strike) {
        // From frame 9 on the gorilla is already waking, and another strike must not start that
        // over.
        if (strike.force > kWakingForce && clip->currentFrame() < kWaking.startFrame)
            clip->play(kWaking);
    });
}

void SandboxScene::blink(const ObjectHandle& zzz) {
    // From an alpha of 1 it goes to 0.2, then 0.6, then 0.2 again.
    scope.every(kBlinkPeriod,
                [this, zzz] { scope.tween(zzz, {.alpha = zzz->alpha <= kFaint ? kClear : kFaint}); });
}

void SandboxScene::splashAt(Vec2 position) {
    const auto frames = flickett::numberedFrames("commons/assets/images/watersplash/watersplash-",
                                                 kSplashFrames, kSplashSize);
    const auto splash = flickett::newAnim(app.engine, *group, frames);
    splash->setPosition(position + kSplashOffset);
    splash->play(kSplashing);
}

} // namespace zumbar
