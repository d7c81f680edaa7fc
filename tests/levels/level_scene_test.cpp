/*
 * Follows a level's layout from single objects to a running scene. The first test asks bodyFor
 * directly, without a scene, which body an object gets from its name, type, outline count and
 * level profile. The others run a whole game, some of them on resources with a file removed or
 * replaced, and check which scene the player ends up in, what is printed and what still works.
 */
#include "engine/physics_view.hpp"
#include "levels/bodies.hpp"
#include "support/fixture_level.hpp"

namespace test {
namespace {

using engine::BodyType;

// The part must occur in the text: otherwise find gives npos and replace throws std::out_of_range.
// Only the first occurrence is changed.
std::string replaced(std::string text, std::string_view part, std::string_view with) {
    return text.replace(text.find(part), part.size(), with);
}

TEST(Bodies, FollowTheNameTheTypeAndTheProfile) {
    struct Expected {
        BodyType type;
        float density, friction, bounce;
        // Stays 0 for a shape that is not a circle; the comparison below puts in 0 for those too.
        float radius = 0;
    };
    using enum BodyType;
    const struct {
        int level;
        const char *name, *type;
        // How many outlines the layout holds under the name. In level 1 a gorilla is Kinematic
        // with one and Static with two, and an irregular static object with none gets no body.
        std::size_t outlines;
        // Empty where the object must get no body.
        std::optional<Expected> body;
    } cases[] = {
        {1, "irregular", "", 4, {{Static, 1.6F, 0.5F, 0.2F}}},
        {1, "irregular", "dynamic", 5, {{Dynamic, 0.5F, 0.5F, 0.5F}}},
        {1, "irregular", "static", 9, {}},
        {1, "irregular", "static", 0, {}},
        {1, "irregular", "gorilla", 1, {{Kinematic, 1.6F, 0.5F, 0.2F}}},
        {1, "irregular", "gorilla", 2, {{Static, 1.6F, 0.5F, 0.2F}}},
        {1, "ape", "gorilla", 0, {}},
        {5, "irregular", "spounge7", 1, {{Kinematic, 1.6F, 0.5F, 1.2F}}},
        {28, "irregular", "spounge1", 2, {{Kinematic, 1.6F, 0.5F, 0.2F}}},
        {8, "irregular", "dynamic", 2, {}},
        {8, "irregular", "spikes", 2, {{Static, 1.6F, 0.5F, 0.2F}}},
        {30, "irregular", "roundspikes", 1, {{Static, 1.6F, 0.5F, 0.2F}}},
        {30, "irregular", "roundspikes", 3, {{Kinematic, 1.6F, 0.5F, 0.2F}}},
        {1, "coconut", "dynamic", 0, {{Dynamic, 0.5F, 0.6F, 0.1F}}},
        {6, "coconut", "dynamic", 0, {{Dynamic, 1, 0.6F, 0.4F, 3.5F}}},
        {14, "crate", "dynamic", 0, {{Dynamic, 0.5F, 0.6F, 0.4F}}},
        {14, "wall", "static", 0, {{Static, 0.5F, 0.6F, 0.1F}}},
        {20, "spacetube1", "kinematic", 0, {{Kinematic, 0.5F, 0.9F, 0.1F, 12.5F}}},
        {13, "ball", "roundspounge", 0, {{Kinematic, 0.5F, 0.6F, 1.2F, 32}}},
        {15, "roundspounge2", "static", 0, {{Static, 0.5F, 0.6F, 0.1F}}},
        {28, "roundspounge2", "static", 0, {{Kinematic, 0.5F, 0.6F, 0.1F, 32}}},
        {19, "roundstone", "static", 0, {{Static, 0.5F, 0.6F, 0.1F}}},
        {29, "rollingStone", "", 0, {{Dynamic, 1, 1, 0.2F, 33.5F}}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message()
                     << each.level << ' ' << each.name << ' ' << each.type << ' ' << each.outlines);
        zumbar::Layout layout;
        // The outlines are added by count alone and are given no points. The entry under the name
        // exists even for a count of 0.
        layout.polygonStore[each.name].pointsTable.resize(each.outlines);
        // Name and type are given both as fields and as attributes, so a rule finds the same value
        // whichever it reads.
        const zumbar::LevelObject object(
            nullptr, {},
            {.name = each.name, .type = each.type, .attributes = {{"name", each.name}, {"type", each.type}}});
        const auto body = bodyFor(object, layout, zumbar::levelProfile(each.level));
        // Has to be an ASSERT, since the lines below dereference both optionals once the body
        // exists.
        ASSERT_EQ(body.has_value(), each.body.has_value());
        if (!body)
            continue;
        const auto* circle = std::get_if<engine::Circle>(&body->shape);
        EXPECT_THAT(*each.body,
                    testing::FieldsAre(body->type, body->material.density, body->material.friction,
                                       body->material.bounce, circle ? circle->radius : 0));
    }
}

TEST(LevelScene, AnUnplayableLayoutIsNamedAndLeadsToTheLevelSelect) {
    const std::string good = layoutOf({});
    // The layout to write, or nothing to leave the file missing, with words that the printed
    // reason must contain. Dropping defs moves the later children one place forward, so the fourth
    // is no longer the expected one.
    const std::pair<std::optional<std::string>, const char*> cases[] = {
        {std::nullopt, "No such file"},
        {good.substr(0, good.size() / 2), "at byte"},
        {replaced(good, "<defs/>", ""), "fourth child"},
        {replaced(good, "background", "scenery"), "no background"},
        {replaced(good, "hasball='1'", "hasball='0'"), "holds the coconut"},
    };
    for (const auto& [layout, reason] : cases) {
        const ScratchResources resources;
        resources.erase("level-2.svg");
        if (layout)
            resources.write("level-2.svg", *layout);
        TestGame game(resources.options());
        game.expectsUnusableFiles = true;
        game.open("template");
        // Read before the failed opening, so that the comparison at the end shows whether the
        // attempt touched the saved scores.
        const auto save = game.engine.files.readDocument("scores.json");

        game.openLevel(2);
        EXPECT_EQ(game.scene(), "selectlevel");
        // File name and reason have to stand in the same line, and in just one line.
        EXPECT_THAT(game.lines, testing::Contains(testing::AllOf(testing::HasSubstr("level-2.svg"),
                                                                 testing::HasSubstr(reason)))
                                    .Times(1));
        EXPECT_EQ(game.engine.files.readDocument("scores.json"), save);
    }
}

TEST(LevelScene, WithoutItsSpriteSheetLeadsToTheLevelSelect) {
    const ScratchResources resources;
    resources.erase("commons/assets/images/spritesheet/snarvyZumbar_spriteSheet-x15.png");
    TestGame game(resources.options());
    game.expectsUnusableFiles = true;
    game.openLevel(1);
    EXPECT_EQ(game.scene(), "selectlevel");
    EXPECT_EQ(game.printed("sprite sheet is not built"), 1);
}

TEST(LevelScene, ABadObjectSpoilsOnlyItself) {
    // The first piece is almost without height, the second has a negative width, and the star's
    // bonusScore is not a number. The star must still be collected by the throw, so a bad score
    // does not cost the whole object.
    FixtureLevel game(2, {{"irregularFlat", "static", {300, 100}, {40, 0.001F}},
                          {"shapeless", "static", {300, 100}, {-5, 20}},
                          {"star", "static", {125, 180}, {20, 20}, "bonusScore='many'"},
                          hero(2, {200, 200})});
    for (const char* name : {"irregularFlat", "shapeless", "star"})
        EXPECT_EQ(game.printed(name), 1) << name;
    game.throwAt({200, 200});
    game.waitForCatch();
    EXPECT_EQ(game.holder(), "zumbor2");
    EXPECT_EQ(game.state.scores.totalStarConsumed, 1);
}

TEST(Sandbox, ShowsTheShapesAndKeepsAThrownCoconutInside) {
    const ScratchResources resources;
    // The sandbox shows pictures at their files' sizes, so these must be real ones.
    std::string layout = replaced(layoutOf({}), "blank.png", "sky-beach.png");
    // The call above used up the first blank.png, so this one changes the second.
    resources.write("level-1.svg", replaced(layout, "blank.png", "zumbar-right.png"));
    TestGame game(resources.options());
    ASSERT_TRUE(game.open("start"));
    auto& sandbox = dynamic_cast<zumbar::Playfield&>(*game.engine.scenes.scene());
    EXPECT_EQ(game.all<engine::PhysicsView>().size(), 1U);
    game.draw();

    game.drag({240, 160}, {480, 100});
    float farthest = 0;
    // The condition also does the watching: at each check it tests that the coconut is on the
    // stage and notes how far right it has come, until it can be thrown again.
    ASSERT_TRUE(game.waitUntil([&] {
        EXPECT_TRUE(game.engine.stage.area().contains(sandbox.coconut->position()));
        farthest = std::max(farthest, sandbox.coconut->x());
        return bool(sandbox.ballmotion().isThrowable());
    }));
    // Without this, a coconut that hardly left the hand would pass too.
    EXPECT_GT(farthest, 400);
}

TEST(Sky, TurnsAndDriftsOnlyWhereTheLevelHasOne) {
    // Level 3's row keeps its sky still, even over a sun on a day background.
    for (const auto& [level, moves] : {std::pair(2, true), std::pair(3, false)}) {
        SCOPED_TRACE(level);
        // Both levels get the same two suns, so a difference in movement can come only from the
        // level.
        FixtureLevel game(level, {{"sun1", "", {100, 50}}, {"sun2", "", {100, 50}}});
        game.wait(2s);
        EXPECT_EQ(game.object("sun1")->rotation() != 0, moves);
        const auto images = game.all<engine::Image>();
        // Clouds are recognised by the folder in their picture's path. An image may have no
        // picture, hence the check before the path is read.
        EXPECT_EQ(std::ranges::any_of(images,
                                      [](const auto& image) {
                                          return image->picture() &&
                                                 image->picture()->file.find("/clouds/") != std::string::npos;
                                      }),
                  moves);
    }
}

} // namespace
} // namespace test
