#pragma once

#include "engine/rectangle.hpp"
#include "frame/app.hpp"

namespace zumbar {

/// A row of tiles, wider than the screen, that is dragged sideways, coasts, and snaps back from beyond
/// either end.
class ScrollNav {
public:
    struct Margins {
        float tm = 0; ///< Above the tiles.
        float lm = 0; ///< Before the first tile.
        float sp = 0; ///< After each tile.
    };
    /// Hears the content of a tile that is tapped.
    using ShowContent = std::function<void(const std::string& content)>;

    ScrollNav(engine::Engine& engine, Group& parent, Margins margins, ShowContent showContent);

    /// Moves the tile, which is centred on its own position, to the end of the row.
    void insertButton(const Handle<Group>& tile, Size size, std::string content);
    /// After the last tile, since the bar's length depends on the row's.
    void addScrollBar(Group& parent);

    /// At once, even beyond an end; the bar catches up when the row is next moved.
    void jumpTo(float x) { row_->setX(x); }

private:
    struct Slot {
        float leftBound;
        float rightBound;
        std::string content;
    };

    void grab(const engine::Touch& touch);
    void drag(const engine::Touch& touch);
    void letGo(const engine::Touch& touch);
    void getContent(Vec2 tap) const;
    void trackVelocity();
    void coast();
    void stopCoasting();
    void moveScrollBar();

    float width() const { return background_->size.width; }
    /// The nearest x at which the row may rest.
    float restingX() const;

    const engine::Stage& stage_;
    Margins margins_;
    ShowContent showContent_;
    engine::Scope scope_;
    Handle<Group> row_;
    Handle<engine::Rectangle> background_;
    Handle<engine::Rectangle> scrollBar_;
    std::vector<Slot> slots_;
    float bandBottom_ = 0;

    float prevPos_ = 0;
    float prevX_ = 0;
    std::optional<Duration> prevTime_;
    float velocity_ = 0; ///< Units a millisecond.
    /// The velocity tracker while the row is held, the coasting afterwards.
    engine::Task motion_;
    engine::Task snapBack_;
};

} // namespace zumbar
