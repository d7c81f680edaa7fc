#pragma once

#include "engine/display_object.hpp"

#include <stdexcept>

namespace engine {

/// A screen or a pop-up. Its constructor builds it into the group that it is given. When it is left,
/// `clean` is called, the group is removed and the scene is destroyed, never from within its own code.
class Scene {
public:
    Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    virtual ~Scene() = default;

    /// For what does not end by itself with the scene's scopes and display objects.
    virtual void clean() {}
};

/// Thrown by a scene that cannot be built: the reason is printed and another scene opens in its place.
struct SceneUnavailable : std::runtime_error {
    SceneUnavailable(const std::string& reason, std::string_view sceneInstead)
        : std::runtime_error(reason), fallback(sceneInstead) {}

    std::string fallback;
};

} // namespace engine
