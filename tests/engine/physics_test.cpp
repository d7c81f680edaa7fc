/*
 * Runs a physics world on the bare engine and checks how bodies move their display objects, and
 * what collision listeners may do while a step is under way. Positions and speeds are in content
 * units, which the world converts by its scale. Most tests build slabs, which are static bodies,
 * and dynamic balls, step the engine and look at positions or counted reports. Two tests feed the
 * world unusable or random outlines, which have to be refused with a printed line and not reach
 * the solver.
 */
#include "bare_engine.hpp"
#include "engine/physics.hpp"

#include <cmath>
#include <limits>

namespace test {
namespace {
using namespace engine;

constexpr float kScale = 31;
constexpr float kNan = std::numeric_limits<float>::quiet_NaN();

class PhysicsTest : public BareEngine {
protected:
    Handle<DisplayObject> ball(Vec2 position, Vec2 velocity = {}) {
        const auto made = box(position);
        // The radius is 7 although the box drawn for it is 20 wide, so contacts are worked out
        // from 7.
        physics->addBody(made, {.type = BodyType::Dynamic, .shape = Circle{7}});
        made->body.setLinearVelocity(velocity);
        return made;
    }

    Handle<DisplayObject> slab(Vec2 centre, Size size = {100, 10}) {
        const auto made = box(centre, size);
        physics->addBody(made, {});
        return made;
    }

    static void onBegan(const Handle<DisplayObject>& object, const std::function<void()>& action) {
        object->body.onCollision([action](const Collision& collision) {
            if (collision.phase == ContactPhase::began)
                action();
        });
    }

    // Optional so that a test can end the world while its objects live on.
    std::optional<Physics> physics{std::in_place, engine.scheduler, engine.console, kScale};
};

TEST_F(PhysicsTest, ABallFliesAParabolaAndRestsWithItsWeightAsTheForce) {
    const auto thrown = ball({0, 0}, {100, -100});
    wait(1s);
    EXPECT_NEAR(thrown->x(), 100, 0.01);
    // Half of 9.8 * 31 is 151.9, so the ball ends near 51.9. Falling in 60 separate steps adds
    // about a sixtieth of that, 2.5, hence the tolerance of 3.
    EXPECT_NEAR(thrown->y(), -100 + physics->gravity().y * kScale / 2, 3);

    const auto floor = slab({300, 100});
    const auto resting = ball({300, 87.5F});
    PostCollision last{};
    floor->body.onPostCollision([&](const PostCollision& report) { last = report; });
    wait(3s);
    EXPECT_EQ(last.other, resting);
    // The force is the impulse of one step: an area of 49 pi / 31², about 0.16, times 9.8 / 60
    // gives 0.026.
    EXPECT_NEAR(last.force, std::numbers::pi * 49 / (kScale * kScale) * 9.8 / 60, 0.001);
}

TEST_F(PhysicsTest, ABodyMadeASensorAsTheContactBeginsDeflectsNothing) {
    for (int i = 0; i < 200; ++i) {
        // Speeds run from 200 to 936, up to 15.6 units a frame, so the ball meets the tube at many
        // different depths.
        const Vec2 velocity{200 + 3.7F * static_cast<float>(i), -50};
        const auto tube = slab({100, 0}, {20, 300});
        const auto thrown = ball({40, 0}, velocity);
        thrown->body.setBullet(i % 2 == 0);
        // The tube turns into a sensor for good, so each throw needs a new one.
        onBegan(tube, [&] { tube->body.setSensor(true); });
        wait(500ms);
        ASSERT_NEAR(thrown->body.linearVelocity().x, velocity.x, 0.01) << "throw " << i;
        ASSERT_NEAR(thrown->x(), 40 + velocity.x / 2, 0.1) << "throw " << i;
        tube->remove();
        thrown->remove();
    }
}

TEST_F(PhysicsTest, ABodyThatAListenerStoppedGetsNoSecondReportOfTheSameStrike) {
    const auto reportsOfFirstStrike = [this](const std::function<void(Handle<DisplayObject>)>& react) {
        const auto dropped = ball({100, 50});
        // The spikes leave a gap of 4 between them, from x 98 to 102. A ball of radius 7 falling
        // at x 100 cannot pass and strikes both in the same step.
        const std::array spikes{slab({88, 100}, {20, 10}), slab({112, 100}, {20, 10})};
        int reports = 0;
        for (const auto& spike : spikes) {
            spike->body.onPostCollision([&](const PostCollision&) {
                ++reports;
                react(dropped);
            });
        }
        for (int frame = 0; frame < 100 && reports == 0; ++frame)
            engine.step();
        // The listeners refer to local variables of this call, so their objects must go before it
        // returns.
        for (const auto& object : {dropped, spikes[0], spikes[1]})
            object->remove();
        return reports;
    };
    // Shows first that an undisturbed strike gives two reports. Without that, a count of 1 below
    // would prove nothing.
    ASSERT_EQ(reportsOfFirstStrike([](auto) {}), 2);
    EXPECT_EQ(reportsOfFirstStrike([](auto dropped) { dropped->remove(); }), 1);
    EXPECT_EQ(reportsOfFirstStrike([](auto dropped) { dropped->body.remove(); }), 1);
    EXPECT_EQ(reportsOfFirstStrike([](auto dropped) { dropped->body.setType(BodyType::Static); }), 1);
    EXPECT_EQ(reportsOfFirstStrike([this](auto dropped) { physics->addBody(dropped, {}); }), 1);
}

TEST_F(PhysicsTest, ASleeperWakesWhenItsSlabGivesWayOrAnotherIsPutOnIt) {
    const std::vector<std::function<void(Handle<DisplayObject>)>> disturbances{
        [this](auto under) { scope.tween(under, {.y = 250}); },
        [](auto under) { under->setX(400); },
        [](auto under) { under->setRotation(40); },
        [](auto under) { under->body.setSensor(true); },
        [](auto under) { under->remove(); },
        [this](auto) {
            // Starts far off and is then put beside the sleeper, covering x 40 to 80. Its path to
            // x 140 pushes the ball over the slab's end at 150.
            const auto pusher = slab({-400, 88}, {40, 10});
            scope.after(100ms, [this, pusher] {
                pusher->setX(60);
                scope.tween(pusher, {.x = 140});
            });
        }};
    for (std::size_t i = 0; i < disturbances.size(); ++i) {
        const auto under = slab({100, 100});
        const auto sleeper = ball({100, 87});
        Duration lastReport{};
        sleeper->body.onPostCollision([&](const PostCollision&) { lastReport = scope.now(); });
        wait(3s);
        // A resting ball is reported again and again while awake, so a second of silence means
        // that it sleeps.
        ASSERT_GT(scope.now() - lastReport, 1s) << "it never fell asleep";
        disturbances[i](under);
        wait(3s);
        EXPECT_GT(sleeper->y(), 200) << "disturbance " << i;
        under->remove();
        sleeper->remove();
    }
}

TEST_F(PhysicsTest, UnusableShapesArePrintedAndLeftOut) {
    // A regular shape with nothing wrong but its nine corners.
    Polygon nonagon;
    for (int i = 0; i < 9; ++i)
        nonagon.push_back(rotated({30, 0}, 40.0F * static_cast<float>(i)));
    const std::vector<Polygon> outlines{{},
                                        {{0, 0}, {9, 9}},
                                        {{0, 0}, {5, 5}, {10, 10}},
                                        {{1, 1}, {1, 1}, {1, 1}},
                                        {{0, 0}, {0.01F, 0}, {0, 0.01F}},
                                        {{0, 0}, {9, 0}, {kNan, 9}},
                                        {{0, 0}, {9, 0}, {0, 1e30F}},
                                        nonagon};
    std::vector<decltype(BodyDef::shape)> shapes{OwnBounds{}, Circle{0}, Circle{-3}, Circle{kNan},
                                                 Circle{1e30F}};
    for (const Polygon& outline : outlines)
        shapes.emplace_back(std::vector<Polygon>{outline});
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        // Without height, so that its own bounds are no usable shape either.
        const auto object = box({0, 0}, {10, 0});
        physics->addBody(object, {.type = BodyType::Dynamic, .shape = shapes[i]});
        engine.step();
        EXPECT_FALSE(object->body.exists()) << "shape " << i;
        // One line for each shape, no more and no fewer.
        EXPECT_EQ(lines.size(), i + 1);
    }

    physics->addBody(box({0, 0}), {.shape = std::vector<Polygon>{nonagon, {{0, 0}, {0, 9}, {9, 0}}}});
    // Only the bad outline is left out: the triangle beside it still makes a body.
    EXPECT_EQ(physics->shapes().size(), 1U);
}

TEST_F(PhysicsTest, NoOutlineAbortsTheSolver) {
    Random& random = engine.random;
    // Picks a power of ten first, so that tiny and huge sizes are about equally common. Powers -1
    // to 3 give values up to 1000.
    const auto within = [&random](int lowestPower, int highestPower) {
        return std::pow(10.0F, static_cast<float>(random.between(lowestPower, highestPower))) *
               random.fraction();
    };
    // Lies where the objects are made, so that accepted outlines near it also go through contacts.
    slab({0, 0});
    int accepted = 0;
    for (int i = 0; i < 20'000; ++i) {
        const Size spread{within(-1, 3), within(-2, 3)};
        const Vec2 offset{within(-1, 3), within(-1, 3)};
        const float angle = 360 * random.fraction();
        Polygon points(static_cast<std::size_t>(random.between(2, 10)));
        for (Vec2& point : points)
            point = offset +
                    rotated({spread.width * random.fraction(), spread.height * random.fraction()}, angle);
        const auto object = box({0, 0});
        physics->addBody(object, {.type = BodyType::Dynamic, .shape = std::vector<Polygon>{points}});
        engine.step();
        accepted += object->body.exists() ? 1 : 0;
        // One sum is enough, since a single infinite or undefined part makes it not finite.
        ASSERT_TRUE(std::isfinite(object->x() + object->y() + object->rotation()));
        object->remove();
    }
    // Keeps the test from passing by refusing nearly everything. The next check demands that each
    // outline was either accepted or reported.
    EXPECT_GT(accepted, 2000);
    EXPECT_EQ(accepted + printed("Skipped"), 20'000);
}

TEST_F(PhysicsTest, ABodyMadeInsideAStepTakesWhatIsSetOnItThere) {
    const auto trigger = slab({0, 0});
    const auto thrown = ball({0, 0});
    const auto launched = box({200, 0});
    const auto withdrawn = box({300, 0});
    onBegan(trigger, [&] {
        thrown->remove();
        physics->addBody(launched, {});
        // The second body replaces the first, and what is set afterwards has to reach this one.
        physics->addBody(launched, {.type = BodyType::Kinematic});
        launched->body.setLinearVelocity({60, 0});
        launched->body.setSensor(true);
        physics->addBody(withdrawn, {});
        withdrawn->body.remove();
        trigger->remove();
    });
    // The extra frame is the one in which the contact begins. The second after it carries the
    // object 60 units on, from 200 to 260.
    wait(kFrameTime + 1s);
    EXPECT_NEAR(launched->x(), 260, 0.01);
    ASSERT_EQ(physics->shapes().size(), 1U);
    EXPECT_TRUE(physics->shapes()[0].isSensor);
}

TEST_F(PhysicsTest, APlaceGivenInsideAStepOutlastsTheStepsOtherContacts) {
    for (const BodyType type : {BodyType::Static, BodyType::Kinematic}) {
        const auto moved = slab({0, 0});
        moved->body.setType(type);
        ball({-20, 0});
        ball({20, 0});
        int contacts = 0;
        // Both contacts begin in one step. The second sets only y and must not bring back the old
        // x.
        onBegan(moved, [&] { ++contacts == 1 ? moved->setX(300) : moved->setY(200); });
        engine.step();
        // At least, not exactly: the balls of the first round are never removed and may touch the
        // second slab too.
        ASSERT_GE(contacts, 2);
        EXPECT_NEAR(moved->x(), 300, 0.01);
        EXPECT_NEAR(moved->y(), 200, 0.01);
        moved->remove();
    }
}

TEST_F(PhysicsTest, BothSidesHearOfASensorBeingEnteredAndLeft) {
    const auto gate = slab({0, 50});
    gate->body.setSensor(true);
    const auto dropped = ball({0, 0});
    std::vector<ContactPhase> heard;
    for (const auto& side : {gate, dropped})
        side->body.onCollision([&](const Collision& collision) { heard.push_back(collision.phase); });
    wait(1s);
    using enum ContactPhase;
    // The ball falls about 150 units in the second, clean through the gate, so each side hears one
    // entry and one exit.
    EXPECT_THAT(heard, testing::ElementsAre(began, began, ended, ended));
}

TEST_F(PhysicsTest, APivotSwingsToItsLimitAndObjectsMayOutlastTheWorld) {
    const auto base = slab({0, 0}, {5, 5});
    const auto arm = slab({50, 0});
    arm->body.setType(BodyType::Dynamic);
    // A joint with an empty handle must do no harm to the real one made next.
    physics->addPivotJoint(base, {}, {0, 0}, -30, 30);
    physics->addPivotJoint(base, arm, {0, 0}, -30, 30);
    wait(3s);
    // Hinged at its left end, the arm sinks under its weight until the limit holds it.
    EXPECT_NEAR(arm->rotation(), 30, 3);

    physics.reset();
    // With the world gone, moving the object has to work without a body.
    arm->setX(7);
    engine.step();
    EXPECT_FALSE(arm->body.exists());
    EXPECT_EQ(arm->x(), 7);
}

} // namespace
} // namespace test
