#pragma once

#include "engine/display_object.hpp"
#include "engine/physics.hpp"

namespace engine {

/// Debug drawing: every collision shape of a world, coloured by its kind. Remove it before the world ends.
class PhysicsView : public DisplayObject {
public:
    explicit PhysicsView(const Physics& physics) : physics_(physics) {}

    Rect localBounds() const override { return {}; }

protected:
    void paint(Renderer& renderer, const Transform& transform) const override;

private:
    const Physics& physics_;
};

} // namespace engine
