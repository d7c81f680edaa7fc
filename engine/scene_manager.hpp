#pragma once

#include "engine/console.hpp"
#include "engine/scene.hpp"
#include "engine/scope.hpp"
#include "engine/stage.hpp"

#include <map>

namespace engine {

enum class Effect : std::uint8_t { none, fade };

/// Opens scenes by name: one screen, and at most one pop-up over it.
class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Scene>(const Handle<Group>& view)>;

    SceneManager(Scheduler& scheduler, Stage& stage, const Console& console);
    ~SceneManager() { leaveAll(); }

    void define(std::string_view name, Factory factory) {
        factories_[std::string(name)] = std::move(factory);
    }
    bool knows(std::string_view name) const { return factories_.contains(name); }

    /// Dropped while another change is under way. Touches are ignored until the change is over.
    void changeScene(std::string_view name, Effect effect);
    bool isChanging() const { return isChanging_; }

    /// Dropped while a pop-up is open or the scene is changing. The pop-up takes all touches.
    void openPopUp(std::string_view name);
    void closePopUp();

    /// Ends the pop-up and the scene at once. Not to be called from either.
    void leaveAll();

    /// Empty if there is none.
    const std::string& sceneName() const { return current_.name; }
    const std::string& popUpName() const { return popUp_.name; }
    Scene* scene() const { return current_.scene.get(); }

    /// Ends when the scene is left: for what a service shows on a scene's behalf.
    const Handle<Group>& sceneView() const { return current_.view; }

private:
    struct OpenScene {
        std::string name;
        Handle<Group> view;
        std::unique_ptr<Scene> scene;
    };

    OpenScene build(const std::string& name, const Handle<Group>& view);
    void swapTo(const std::string& name);
    Handle<DisplayObject> addShield(Group& group, Colour colour) const;
    static void dismiss(OpenScene& open);

    Stage& stage_;
    const Console& console_;
    std::map<std::string, Factory, std::less<>> factories_;
    Handle<Group> views_;
    Handle<DisplayObject> curtain_;
    OpenScene current_;
    OpenScene popUp_;
    std::vector<std::unique_ptr<Scene>> closed_;
    bool isChanging_ = false;
    Scope scope_;
};

} // namespace engine
