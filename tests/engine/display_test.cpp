/*
 * Checks the order of objects in their groups and the way touches find their listeners, buttons
 * included. Most tests let listeners append letters to one string, so that a single comparison
 * shows who heard a touch and in what order. Each touch is followed by one engine step, which
 * delivers it.
 */
#include "bare_engine.hpp"
#include "engine/button.hpp"

namespace test {
namespace {
using namespace engine;
using testing::ElementsAre;
using enum TouchPhase;

class Display : public BareEngine {
protected:
    void listen(const Handle<DisplayObject>& object, char letter, bool takes) {
        object->onTouch([this, letter, takes](const Touch& heardTouch) {
            heard += letter;
            last = heardTouch;
            return takes;
        });
    }

    std::string heard;
    Touch last;
};

TEST_F(Display, ObjectsChangePlacesAndGroups) {
    const auto a = box({}), b = box({}), c = box({});
    a->toFront();
    // Children are listed from back to front.
    EXPECT_THAT(view->children(), ElementsAre(b, c, a));
    c->toBack();
    c->toBack();
    EXPECT_THAT(view->children(), ElementsAre(c, b, a));
    c->placeInFrontOf(*b);
    EXPECT_THAT(view->children(), ElementsAre(b, c, a));
    a->placeBehind(*c);
    EXPECT_THAT(view->children(), ElementsAre(b, a, c));

    const auto group = view->add<Group>();
    group->insert(a);
    // Placing an object beside one in another group moves it into that group, so b leaves the view
    // here.
    b->placeInFrontOf(*a);
    EXPECT_THAT(group->children(), ElementsAre(a, b));
    group->remove();
    // With the group removed, its children are gone too: moving or inserting them changes nothing,
    // and the group takes no new child.
    a->toFront();
    view->insert(b);
    EXPECT_FALSE(group->add<Group>());
    EXPECT_THAT(view->children(), ElementsAre(c));
}

TEST_F(Display, ATouchGoesFrontToBackUntilItIsTakenAndThenStaysThere) {
    listen(box({50, 50}), 'a', true);
    listen(box({50, 50}), 'b', true);
    listen(box({50, 50}), 'c', false);
    listen(box({200, 50}), 'd', true);
    const auto hidden = box({50, 50});
    hidden->isVisible = false;
    listen(hidden, 'e', true);

    touch(began, {55, 55});
    touch(moved, {200, 50});
    touch(ended, {-30, 900});
    touch(moved, {50, 50});
    // c is in front and declines, b takes the touch and a never hears of it. The move over d and
    // the end outside the content still go to b, and the move after the end goes to nobody.
    EXPECT_EQ(heard, "cbbb");
    EXPECT_EQ(last.start, (Vec2{55, 55}));
    // The last touch heard is the end, delivered in the third step.
    EXPECT_EQ(last.time, 3 * kFrameTime);
}

TEST_F(Display, TouchesFollowGroupsScalesTurnsAndReferencePoints) {
    const auto group = view->add<Group>();
    group->setPosition({100, 100});
    group->setScale(2);
    group->setRotation(90);
    const auto bar = box({10, 0}, {40, 4});
    bar->referencePoint = kTopLeft;
    group->insert(bar);
    listen(bar, 'x', true);
    // In the group the bar covers x 10 to 50 and y 0 to 4. Doubled, turned and shifted it covers x
    // 92 to 100 and y 120 to 200 on the stage. The last point would hit it if the turn were left
    // out.
    for (const auto& [point, hits] : {std::pair{Vec2{96, 121}, true},
                                      {{93, 199}, true},
                                      {{96, 119}, false},
                                      {{101, 150}, false},
                                      {{150, 104}, false}}) {
        heard.clear();
        tap(point);
        EXPECT_EQ(!heard.empty(), hits) << point.x << ' ' << point.y;
    }
}

TEST_F(Display, AListenerMayRemoveItsOwnObjectWhichIsThenFreed) {
    listen(box({0, 0}), 'a', true);
    std::weak_ptr<DisplayObject> watched;
    {
        const auto doomed = box({0, 0});
        watched = doomed->weak_from_this();
        // The text is too long to be stored inside the string itself, so reading it after the
        // removal needs the listener's captures to be still alive.
        doomed->onTouch([this, doomed, note = std::string(40, 'x')](const Touch&) {
            doomed->remove();
            heard += note.front();
            return true;
        });
    }
    tap({0, 0});
    EXPECT_EQ(heard, "x");
    EXPECT_TRUE(watched.expired());
}

TEST_F(Display, AButtonIsReleasedOnlyByATouchThatEndsOnIt) {
    const auto button = view->add<Button>(nullptr, Size{20, 20});
    button->onPress = [this] { heard += 'P'; };
    button->onAbandon = [this] { heard += 'A'; };
    button->onRelease = [this, button] {
        button->remove();
        heard += 'R';
    };
    touch(began, {50, 0});
    touch(ended, {0, 0});
    touch(began, {0, 0});
    touch(ended, {50, 0});
    touch(began, {0, 0});
    touch(cancelled, {0, 0});
    touch(began, {0, 0});
    touch(moved, {50, 0});
    touch(ended, {5, 5});
    tap({0, 0});
    // Leaving the button while pressed reports nothing by itself: the third press moves off, ends
    // back on the button and is released. The final tap finds the button removed.
    EXPECT_EQ(heard, "PAPAPR");
}

} // namespace
} // namespace test
