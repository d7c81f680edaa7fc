/*
 * Places, measures, orders, draws and removes the objects of the display tree, and offers them
 * touches. Drawing runs from back to front, each object joining its own transform to the one
 * handed down. Touches run from front to back until a listener takes one. A group owns its
 * children through handles while each child points back at its parent without owning it, so the
 * two links must change together.
 */
#include "engine/display_object.hpp"

#include <algorithm>

namespace engine {

void DisplayObject::setPosition(Vec2 position) {
    position_ = position;
    body.followOwner();
}

void DisplayObject::setRotation(float degrees) {
    rotation_ = degrees;
    body.followOwner();
}

// Boxes the transformed corners, so a turned object reports its enclosing box: a 10 by 10 square
// turned by 45 degrees gives about 14.1 by 14.1.
Rect DisplayObject::bounds() const {
    Polygon corners = cornersOf(localBounds());
    for (Vec2& corner : corners)
        corner = transform().apply(corner);
    return boundsOf(corners);
}

bool DisplayObject::contains(Vec2 point) const {
    return localBounds().contains(stageTransform().undo(point));
}

void DisplayObject::toFront() {
    if (parent_)
        parent_->insert(handle());
}

void DisplayObject::toBack() {
    if (parent_)
        placeBehind(*parent_->children_.front());
}

// Inserts the object at the front, then rotates it down into place. With A B C D, putting A in
// front of C first gives B C D A, then B C A D.
void DisplayObject::placeBeside(const DisplayObject& other, std::ptrdiff_t offset) {
    if (removed_ || !other.parent_ || &other == this)
        return;
    other.parent_->insert(handle());
    auto& siblings = parent_->children_;
    // Searched for only after the insertion, which may have shifted the siblings.
    const auto place = std::ranges::find(siblings, &other, [](const auto& sibling) { return &*sibling; });
    std::rotate(place + offset, siblings.end() - 1, siblings.end());
}

void DisplayObject::remove() {
    if (removed_)
        return;
    // Keeps the object alive to the end, as the parent's handle may be the last other one.
    const Handle<DisplayObject> self = handle();
    // Set first, so that a nested call to remove returns at once.
    removed_ = true;
    onRemoved();
    body.remove();
    // Listeners often hold a handle to their own object, which would keep it in memory for ever.
    body.collisionListeners_.clear();
    body.postCollisionListeners_.clear();
    touchListener_ = nullptr;
    if (Group* parent = std::exchange(parent_, nullptr))
        std::erase(parent->children_, self);
}

void DisplayObject::onTouch(TouchListener listener) {
    if (!removed_)
        touchListener_ = std::move(listener);
}

void DisplayObject::draw(Renderer& renderer, const Transform& outer) const {
    if (isVisible && alpha > 0)
        paint(renderer, outer.then(transform()));
}

Rect DisplayObject::boundsFor(Size size) const {
    // Puts the reference point at the origin: 100 by 40 about its centre gives x = -50 and y =
    // -20.
    return {-size.width * referencePoint.x, -size.height * referencePoint.y, size.width, size.height};
}

Handle<DisplayObject> DisplayObject::offer(const Touch& touch) {
    Handle<DisplayObject> self = handle();
    return touchListener_ && contains(touch.position) && hear(touch) ? self : Handle<DisplayObject>();
}

Transform DisplayObject::stageTransform() const {
    return parent_ ? parent_->stageTransform().then(transform()) : transform();
}

bool DisplayObject::hear(const Touch& touch) const {
    // A copy, since the listener may remove its own object.
    const TouchListener listener = touchListener_;
    return listener && listener(touch);
}

void Group::insert(const Handle<DisplayObject>& object) {
    if (!object)
        return;
    // A removed group can show nothing, so what is put into it is removed as well.
    if (isRemoved()) {
        object->remove();
        return;
    }
    // The argument may be an element of the very vector that is erased from below, so a copy is
    // held.
    Handle<DisplayObject> child = object;
    if (child->parent_)
        std::erase(child->parent_->children_, child);
    child->parent_ = this;
    children_.push_back(std::move(child));
}

Rect Group::localBounds() const {
    Polygon corners;
    // Hidden children count towards the bounds, though contains() passes over them.
    for (const auto& child : children_)
        std::ranges::copy(cornersOf(child->bounds()), std::back_inserter(corners));
    return boundsOf(corners);
}

bool Group::contains(Vec2 point) const {
    return std::ranges::any_of(
        children_, [point](const auto& child) { return child->isVisible && child->contains(point); });
}

void Group::paint(Renderer& renderer, const Transform& transform) const {
    for (const auto& child : children_)
        child->draw(renderer, transform);
}

void Group::onRemoved() {
    // The list is emptied first, so children erasing themselves from it cannot disturb this loop.
    for (const auto& child : std::exchange(children_, {}))
        child->remove();
}

Handle<DisplayObject> Group::offer(const Touch& touch) {
    // A copy, since a listener may change the group.
    const std::vector<Handle<DisplayObject>> frontToBack(children_.rbegin(), children_.rend());
    for (const auto& child : frontToBack) {
        // An earlier listener may have removed this child since the copy was made.
        if (!child || !child->isVisible)
            continue;
        // Compared with an unset handle, not tested as a bool: a taker that removed itself tests
        // false but has still taken the touch.
        if (Handle<DisplayObject> taker = child->offer(touch); taker != Handle<DisplayObject>())
            return taker;
    }
    return DisplayObject::offer(touch);
}

} // namespace engine
