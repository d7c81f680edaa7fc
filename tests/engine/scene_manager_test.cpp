/*
 * Drives scene changes and pop-ups frame by frame and compares the order in which scenes are
 * built, touched and cleaned. Every scene here is a Probe that writes to the fixture's event list
 * and frame counts, so a test reads one shared history. The constructor brings "a" on and then
 * clears the list, so the events a test finds come from its own steps. Through onTouch a test
 * chooses what a touched scene does to the manager.
 */
#include "bare_engine.hpp"

namespace test {
namespace {
using namespace engine;
using testing::ElementsAre;

class Scenes : public BareEngine {
protected:
    /// Notes what happens to it, and covers the left of the screen with something to touch.
    struct Probe : Scene {
        Probe(Scenes& fixture, std::string sceneName, Group& group)
            : owner(fixture), name(std::move(sceneName)), scope(owner.engine.scheduler) {
            note("built");
            scope.eachFrame([this] { ++owner.frames[name]; });
            group.add<Rectangle>(Rect{0, 0, 100, 320}, kWhite)->onTouch([this](const Touch&) {
                // The fixture's action runs before the note, so "touched" follows whatever the
                // action built or cleaned, and a Probe that closes itself must still exist when it
                // writes the note. Each phase is noted, so a tap heard to its end would leave two
                // notes.
                owner.onTouch();
                note("touched");
                return true;
            });
        }
        void clean() override { note("cleaned"); }
        void note(const std::string& what) const { owner.events.push_back(name + ' ' + what); }

        // Must stay declared before scope, which is initialised from its scheduler.
        Scenes& owner;
        std::string name;
        Scope scope;
    };

    Scenes() {
        for (const char* name : {"a", "b", "popUp"})
            scenes.define(name, [this, name](const Handle<Group>& group) {
                return std::make_unique<Probe>(*this, name, *group);
            });
        scenes.changeScene("a", Effect::none);
        engine.step();
        events.clear();
    }
    // Probes still write to events while they are cleaned, and this class's members are destroyed
    // before the base class with its engine, so the scenes have to leave here.
    ~Scenes() override { scenes.leaveAll(); }

    SceneManager& scenes = engine.scenes;
    std::vector<std::string> events;
    std::map<std::string, int> frames;
    std::function<void()> onTouch = [] {};
};

TEST_F(Scenes, AFadeSwapsHalfwayAndIgnoresTouchesAndRequestsThroughout) {
    const Handle<Group> oldView = scenes.sceneView();
    scenes.changeScene("b", Effect::fade);
    scenes.changeScene("a", Effect::none);
    scenes.openPopUp("popUp");
    tap({50, 50});
    // The tap takes two frames and the step below one, so that step ends 300 ms after the request,
    // where the swap is due.
    wait(300ms - 3 * kFrameTime);
    EXPECT_THAT(events, ElementsAre());
    engine.step();
    EXPECT_EQ(scenes.sceneName(), "b");
    EXPECT_FALSE(oldView);

    frames.clear();
    tap({50, 50});
    wait(300ms - 3 * kFrameTime);
    EXPECT_TRUE(scenes.isChanging());
    engine.step();
    touch(TouchPhase::began, {50, 50});
    EXPECT_THAT(events, ElementsAre("a cleaned", "b built", "b touched"));
    EXPECT_EQ(frames["a"], 0);
}

TEST_F(Scenes, TheRestOfATouchGoesUnheardOnceItHasCoveredItsScene) {
    onTouch = [this] { scenes.openPopUp("popUp"); };
    tap({50, 50});
    onTouch = [this] { scenes.changeScene("b", Effect::fade); };
    tap({50, 50});
    EXPECT_THAT(events, ElementsAre("popUp built", "a touched", "popUp touched"));
}

TEST_F(Scenes, OnePopUpTakesAllTouchesWhileTheSceneRunsOnAndLeavesWithIt) {
    Handle<Rectangle> uncovered = box({300, 50});
    scenes.sceneView()->insert(uncovered);
    uncovered->onTouch([](const Touch&) {
        ADD_FAILURE();
        return true;
    });
    scenes.openPopUp("popUp");
    scenes.openPopUp("b");
    tap({300, 50});
    // Both frames of the tap reached the scene below the pop-up.
    EXPECT_EQ(frames["a"], 2);

    scenes.changeScene("b", Effect::none);
    engine.step();
    EXPECT_THAT(events, ElementsAre("popUp built", "popUp cleaned", "a cleaned", "b built"));
    EXPECT_EQ(scenes.popUpName(), "");
}

TEST_F(Scenes, APopUpMayCloseItself) {
    scenes.openPopUp("popUp");
    onTouch = [this] { scenes.closePopUp(); };
    tap({50, 50});
    touch(TouchPhase::began, {50, 50});
    EXPECT_THAT(events, ElementsAre("popUp built", "popUp cleaned", "popUp touched", "a touched"));
    // Touches are handled before the frame listeners, so the pop-up was gone before it could count
    // a frame.
    EXPECT_EQ(frames["popUp"], 0);
}

TEST_F(Scenes, AnUnknownSceneIsRefusedAndAnUnbuildableOneLeadsToItsFallback) {
    scenes.changeScene("nowhere", Effect::fade);
    EXPECT_FALSE(scenes.isChanging());
    EXPECT_EQ(printed("nowhere"), 1);

    Handle<Group> halfBuilt;
    scenes.define("broken", [&](const Handle<Group>& group) -> std::unique_ptr<Scene> {
        halfBuilt = group->add<Group>();
        throw SceneUnavailable("no layout", "b");
    });
    scenes.changeScene("broken", Effect::fade);
    // Covers both halves of the fade, 300 ms each.
    wait(600ms);
    EXPECT_EQ(scenes.sceneName(), "b");
    EXPECT_FALSE(scenes.isChanging());
    EXPECT_FALSE(halfBuilt);
    EXPECT_EQ(printed("no layout"), 1);
}

} // namespace
} // namespace test
