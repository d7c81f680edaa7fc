/*
 * Adds the result of a won level to the shared pop-up: a badge after 1500 ms and, 300 ms later,
 * four lines of figures that a frame task counts up. The constructor fixes the values and gets the
 * time line from the saved score, so the score must be saved before this object is made. total_
 * sums parts_ and relies on being declared after it. startCount makes the texts before the frame
 * task starts, since advance writes to them.
 */
#include "play/level_complete_pop_up.hpp"

#include "play/scores.hpp"

#include <algorithm>

namespace zumbar {
namespace {

constexpr Size kSideButtonSize{98, 38};
constexpr Vec2 kBadgeCentre{kW / 2, kH / 2 + 65};
constexpr Size kExcellentSize{90, 43};
constexpr Size kFasterSize{81, 43};
constexpr Duration kBadgeDelay = 1500ms;
constexpr Duration kBadgeTime = 300ms;
constexpr float kExcellentSwell = 1.3F;
constexpr float kFasterFirstAlpha = 0.5F;

constexpr float kLinesX = 286;
constexpr float kLinesScale = 0.6F;

} // namespace

// The numbers are taken now: a sweet that falls while the panel rises is not part of the saved score.
LevelCompletePopUp::LevelCompletePopUp(App& app, const Handle<Group>& view)
    : LevelPopUp(app, view,
                 {"menu_bg.png", {162, 227}, "level_complete.mp3", kSideButtonSize, PressEffect::scale}),
      view_(view), parts_{{{.y = 125,
                            .digits = 3,
                            .step = 5,
                            .value = Scores(app).getLevelLevelScore(app.gameState.currentlevel)},
                           {.y = 145,
                            .digits = 3,
                            .step = 5,
                            .value = app.gameState.scores.excellent ? kExcellentBonus : 0},
                           {.y = 165, .digits = 4, .step = 200, .value = app.gameState.scoreOfSweets}}},
      total_{
          .y = 190, .digits = 4, .step = 50, .value = parts_[0].value + parts_[1].value + parts_[2].value} {
    addSideButton("btn_nextLevel.png", kSideButtonSize, kH / 2, scene::kReloader, [&state = app.gameState] {
        // Wraps after the last level: level 1 leads to 2, while kLevelCount leaves a remainder of
        // 0 and leads to 1.
        state.chooseLevel(getLevel(state.currentlevel) % kLevelCount + 1);
    });
    scope_.after(kBadgeDelay, [this] { showBadge(app_.gameState.scores.excellent); });
    scope_.after(kBadgeDelay + kBadgeTime, [this] { startCount(); });
}

void LevelCompletePopUp::showBadge(bool isExcellent) {
    if (!isExcellent) {
        const auto badge =
            app_.engine.newImage(*view_, picture("complete-level-faster.png"), kBadgeCentre, kFasterSize);
        badge->alpha = kFasterFirstAlpha;
        scope_.after(kBadgeTime, [badge] { badge->alpha = 1; });
        return;
    }
    const auto badge = app_.engine.newImage(*view_, picture("excellent.png"), kBadgeCentre, kExcellentSize);
    const auto scaleTo = [this, badge](float scale) {
        scope_.tween(badge, {.time = kBadgeTime, .easing = engine::Easing::inOutQuad, .scale = scale});
    };
    scaleTo(kExcellentSwell);
    // Starts as the swelling ends, so the two tweens of the same scale do not overlap.
    scope_.after(kBadgeTime, [scaleTo] { scaleTo(1); });
}

void LevelCompletePopUp::startCount() {
    // Goes through pointers so that each text is stored in the member itself and not in a copy.
    for (ScoreLine* line : {&parts_[0], &parts_[1], &parts_[2], &total_}) {
        line->text = app_.newText(*view_, "", {kLinesX, line->y}, kLinesScale);
        line->show(0);
    }
    count_ = scope_.eachFrame([this] { count(); });
}

void LevelCompletePopUp::count() {
    // Advanced before the test, because all_of stops at an unfinished line and && would then skip
    // the total for that frame.
    const bool isTotalDone = total_.advance();
    // Stops at the first line that is still counting.
    if (std::ranges::all_of(parts_, &ScoreLine::advance) && isTotalDone)
        count_.cancel();
}

bool LevelCompletePopUp::ScoreLine::advance() {
    // With value 12 and step 5 the calls show 0, 5 and 10; then the counter is 15, so the line
    // shows 12 and reports true. Further calls repeat that result, which lets count ask finished
    // lines again.
    const bool isDone = counter > value;
    show(isDone ? value : counter);
    if (!isDone)
        counter += step;
    return isDone;
}

void LevelCompletePopUp::ScoreLine::show(int number) const {
    const std::string figures = std::to_string(number);
    // Pads with zeros, so 500 in four digits becomes 0500. The std::min keeps the unsigned
    // subtraction from wrapping when the number has more figures than digits, and such a number is
    // shown whole.
    text->text = std::string(digits - std::min(digits, figures.size()), '0') + figures;
}

} // namespace zumbar
