#pragma once

#include "engine/body.hpp"
#include "engine/geometry.hpp"
#include "engine/handle.hpp"
#include "engine/touch.hpp"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Group;
class Renderer;

/// Reference points: the spot of an object that its position names, as fractions of its size.
inline constexpr Vec2 kTopLeft{0, 0};
inline constexpr Vec2 kTopCentre{0.5F, 0};
inline constexpr Vec2 kCentre{0.5F, 0.5F};
inline constexpr Vec2 kBottomCentre{0.5F, 1};
inline constexpr Vec2 kBottomRight{1, 1};

/// A node of the display list. It is made by its group's `add` and lives until it or a group above it
/// is removed; refer to it through a Handle.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject() = default;

    Handle<DisplayObject> handle() { return Handle(shared_from_this()); }

    /// Placing an object places its body too, and leaves the body's velocities alone.
    void setPosition(Vec2 position);
    void setX(float x) { setPosition({x, position_.y}); }
    void setY(float y) { setPosition({position_.x, y}); }
    void setRotation(float degrees);
    Vec2 position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    float rotation() const { return rotation_; }
    void setScale(float both) { scale = {both, both}; }

    /// What the object covers about its own position, before it is scaled or turned.
    virtual Rect localBounds() const = 0;
    /// What it covers as drawn, in its group's coordinates.
    Rect bounds() const;
    /// Whether a point of the content area lies on it.
    virtual bool contains(Vec2 point) const;

    void toFront();
    void toBack();
    /// Moves the object next to another one, in that one's group.
    void placeBehind(const DisplayObject& other) { placeBeside(other, 0); }
    void placeInFrontOf(const DisplayObject& other) { placeBeside(other, 1); }

    /// Takes the object off the display for good, with its body, listeners and tweens.
    void remove();
    bool isRemoved() const { return removed_; }

    void onTouch(TouchListener listener);

    void draw(Renderer& renderer, const Transform& outer) const;

    std::string name;
    Vec2 scale{1, 1};
    /// Groups have no size of their own and ignore it.
    Vec2 referencePoint = kCentre;
    float alpha = 1;
    bool isVisible = true;
    Body body{*this};

    static constexpr std::size_t kTweenedProperties = 6;

protected:
    /// A rectangle of that size about the reference point.
    Rect boundsFor(Size size) const;

    virtual void paint(Renderer& renderer, const Transform& transform) const = 0;
    /// For an object that runs timers or holds callbacks of its own.
    virtual void onRemoved() {}
    /// The object at or below this one that takes a touch that begins; unset if none does.
    virtual Handle<DisplayObject> offer(const Touch& touch);

private:
    friend class Body;
    friend class Group;
    friend class Stage;
    friend class TweenJob;

    void placeBeside(const DisplayObject& other, std::ptrdiff_t offset);
    Transform transform() const { return {position_, scale, rotation_, alpha}; }
    Transform stageTransform() const;
    bool hear(const Touch& touch) const;

    Group* parent_ = nullptr;
    Vec2 position_;
    float rotation_ = 0;
    bool removed_ = false;
    TouchListener touchListener_;
    /// Counts the tweens of each property; only the latest may set it.
    std::array<std::uint32_t, kTweenedProperties> tweenTurns_{};
};

/// Holds other objects, back to front, and owns them.
class Group : public DisplayObject {
public:
    /// Makes an object in front of the group's others.
    template <std::derived_from<DisplayObject> T, class... Arguments>
    Handle<T> add(Arguments&&... arguments) {
        Handle<T> object(std::make_shared<T>(std::forward<Arguments>(arguments)...));
        insert(object);
        return object;
    }

    /// Moves an object from wherever it is to the front of this group.
    void insert(const Handle<DisplayObject>& object);

    const std::vector<Handle<DisplayObject>>& children() const { return children_; }

    Rect localBounds() const override;
    bool contains(Vec2 point) const override;

protected:
    void paint(Renderer& renderer, const Transform& transform) const override;
    void onRemoved() override;
    Handle<DisplayObject> offer(const Touch& touch) override;

private:
    friend class DisplayObject;

    std::vector<Handle<DisplayObject>> children_;
};

} // namespace engine
