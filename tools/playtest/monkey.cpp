/*
 * Plays the game with random gestures to find hangs and lost progress. A tour of screens and
 * levels is walked round and round, and each visit alternates gestures, dialog dismissal and
 * random waits, with a drawing now and then. Two watches run alongside: a callback on every frame
 * times scene changes, and a comparison after each gesture holds the saved record against the game
 * in memory. Either one reports by throwing, which ends the tour.
 */
#include "playtest/monkey.hpp"

#include <algorithm>

namespace playtest {
using namespace std::chrono_literals;
namespace scene = zumbar::scene;

namespace {

constexpr Duration kLongestPassage = 5s;
constexpr int kMostTapsOnDialog = 10'000;
constexpr int kGesturesPerDrawing = 10;

// Goes down only into visible groups, so a button that is itself visible inside a hidden group is
// not collected.
void collectButtons(const engine::Group& group, std::vector<Vec2>& centres) {
    for (const auto& child : group.children()) {
        if (child->isVisible && child.as<engine::Button>())
            centres.push_back(child->position());
        else if (const auto inner = child.as<engine::Group>(); inner && inner->isVisible)
            collectButtons(*inner, centres);
    }
}

class Monkey {
public:
    explicit Monkey(Driver& driver) : driver_(driver), watchman_(driver.engine.scheduler) {
        // The seed is drawn from the game's own generator, so a game whose generator starts alike
        // gets the same gestures.
        random_.seed(static_cast<std::uint32_t>(driver.engine.random.between(1, 1'000'000)));
        watchman_.eachFrame([this] { watchForHang(); });
    }

    void visit(std::string_view sceneName, Duration time) {
        driver_.open(sceneName);
        // The time is counted from after the scene has opened and settled.
        for (const Duration end = watchman_.now() + time; watchman_.now() < end;) {
            gesture();
            dismissDialogs();
            // Half the waits are at most 100 ms, so that gestures also land in the middle of what
            // the last one started; the others last up to 3 s and let things play out.
            driver_.wait(std::chrono::milliseconds(random_.between(0, random_.coinToss() ? 100 : 3000)));
            if (random_.between(1, kGesturesPerDrawing) == 1)
                driver_.draw();
            checkProgress();
        }
    }

private:
    Vec2 anywhere() { return {random_.fraction() * zumbar::kW, random_.fraction() * zumbar::kH}; }

    void gesture() {
        const bool isPlaying = driver_.level() != nullptr && driver_.popUp().empty();
        // While playing, rolls of 1 to 4 tap a button, 5 to 75 throw, 76 to 90 scribble and 91 to
        // 100 send one lone touch. Elsewhere nothing can be thrown, so 1 to 50 tap and 51 to 90
        // scribble. The lone touch takes a random phase, so a finger may move or lift that was
        // never put down.
        const int roll = random_.between(1, 100);
        // In a level, most buttons lead out of it, and too soon for anything to happen.
        if (roll <= (isPlaying ? 4 : 50))
            tapAButton();
        else if (roll <= 75 && isPlaying)
            throwPlausibly();
        else if (roll <= 90)
            scribble();
        else
            driver_.engine.stage.touch(static_cast<engine::TouchPhase>(random_.between(0, 3)), anywhere());
    }

    /// An alert would swallow the rest of the tour.
    void dismissDialogs() {
        for (int taps = 0; !driver_.engine.stage.systemLayer->children().empty(); ++taps) {
            if (taps == kMostTapsOnDialog)
                throw std::runtime_error("a dialog cannot be closed");
            driver_.tap(anywhere());
        }
    }

    void tapAButton() {
        std::vector<Vec2> centres;
        collectButtons(*driver_.engine.stage.sceneLayer, centres);
        // Without a visible button there is no index to draw, so the tap goes anywhere.
        driver_.tap(centres.empty() ? anywhere()
                                    : centres[static_cast<std::size_t>(
                                          random_.between(0, static_cast<int>(centres.size()) - 1))]);
    }

    void throwPlausibly() {
        const float height = driver_.level()->coconut->y() - 70 * random_.fraction();
        driver_.drag(zumbar::kScreenCentre, {anywhere().x, std::clamp(height, 0.0F, zumbar::kH)});
    }

    void scribble() {
        Vec2 finger = anywhere();
        driver_.press(finger);
        for (int moves = random_.between(0, 4); moves > 0; --moves)
            driver_.move(finger = anywhere());
        driver_.release(finger);
    }

    void watchForHang() {
        const bool isPassing = driver_.engine.scenes.isChanging() || driver_.scene() == scene::kLoading ||
                               driver_.scene() == scene::kReloader;
        // The clock stands at the last frame outside a passage, so only one unbroken passage of
        // more than 5 s counts as stuck.
        if (!isPassing)
            lastSettled_ = watchman_.now();
        else if (watchman_.now() - lastSettled_ > kLongestPassage)
            throw std::runtime_error("stuck on the way out of \"" + driver_.scene() + '"');
    }

    void checkProgress() {
        const auto saved =
            zumbar::SaveRecord::parse(driver_.engine.files.readDocument("scores.json").value_or(""));
        // A record that does not parse counts as no levels cleared, so losing the file after some
        // progress is caught as a drop.
        const int cleared = saved ? saved->levelsCleared().value_or(0) : 0;
        // The exchange stores the new count for the next call while comparing with the old one.
        if (cleared < std::exchange(cleared_, cleared) ||
            cleared != driver_.app.gameState.gameScores.levelsCleared())
            throw std::runtime_error("progress was lost in \"" + driver_.scene() + '"');
    }

    Driver& driver_;
    engine::Random random_;
    engine::Scope watchman_;
    // Its initial value asks watchman_ for the time, so it must be declared after it.
    Duration lastSettled_ = watchman_.now();
    int cleared_ = 0;
};

} // namespace

void runMonkey(Driver& driver, Duration total, Duration visit) {
    std::vector<std::string> tour{std::string(scene::kMainMenu), std::string(scene::kLevelSelect),
                                  std::string(scene::kCredits), std::string(scene::kSandbox)};
    for (int level = 1; level <= zumbar::kLevelCount; ++level)
        tour.push_back(zumbar::levelSceneName(level));

    Monkey monkey(driver);
    const Duration end = driver.engine.scheduler.now() + total;
    // The total is tested only between visits: 90 s in all with visits of 60 s makes two full
    // visits.
    for (std::size_t stop = 0; driver.engine.scheduler.now() < end; ++stop)
        monkey.visit(tour[stop % tour.size()], visit);
}

} // namespace playtest
