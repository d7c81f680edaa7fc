/*
 * Plays through alerts in a running game: they queue up, show one at a time and take touches away
 * from what lies below them.
 */
#include "engine/rectangle.hpp"
#include "support/test_game.hpp"

namespace test {
namespace {

using engine::TouchPhase;
using testing::ElementsAre;

TEST(Alerts, ComeOneAtATimeAndReportTheirButton) {
    TestGame game;
    game.open("template");
    engine::Alerts& alerts = game.engine.alerts;
    std::vector<std::size_t> answers;
    alerts.show({"", "First", {"Yes", "No"}, [&](std::size_t button) {
                     answers.push_back(button);
                     // "Second" is already waiting when this one is added, so "Third" comes up
                     // last. It has no callback, so answers ends with just 1 for "No" and 0 for
                     // "Fine".
                     alerts.show({"Third", "", {"OK"}});
                 }});
    alerts.show({"Second", "Text", {"Fine"}, [&](std::size_t button) { answers.push_back(button); }});
    EXPECT_THAT(game.texts(), ElementsAre("First", "Yes", "No"));

    game.drag(game.all<engine::SystemText>().back()->position(), {5, 5});
    EXPECT_TRUE(answers.empty()) << "a touch that slides off a button does not press it";

    game.tapText("No");
    EXPECT_THAT(game.texts(), ElementsAre("Second", "Text", "Fine"));
    game.tapText("Fine");
    game.tapText("OK");
    EXPECT_THAT(answers, ElementsAre(1, 0));
    EXPECT_FALSE(alerts.current());
    EXPECT_TRUE(game.texts().empty());
}

TEST(Alerts, KeepTouchesFromTheGameAndOutlastItsScene) {
    TestGame game;
    game.open("template");
    std::vector<TouchPhase> heard;
    engine::Stage& stage = game.engine.stage;
    stage.overlayLayer->add<engine::Rectangle>(stage.area(), engine::kWhite)
        ->onTouch([&](const engine::Touch& touch) {
            heard.push_back(touch.phase);
            return true;
        });

    game.press({5, 5});
    game.engine.alerts.show({"Title", "Text", {"OK"}});
    // This touch began before the alert, which cancelled it, so neither its release nor the whole
    // tap after it reaches the rectangle.
    game.release({5, 5});
    game.tap({5, 5});
    EXPECT_THAT(heard, ElementsAre(TouchPhase::began, TouchPhase::cancelled));

    // The rectangle lies on the overlay layer and outlasts the scene just as the alert does, so it
    // can hear the tap made once "OK" has closed the alert.
    game.open("template");
    game.tapText("OK");
    heard.clear();
    game.tap({5, 5});
    EXPECT_THAT(heard, ElementsAre(TouchPhase::began, TouchPhase::ended));
}

} // namespace
} // namespace test
