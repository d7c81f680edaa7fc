#pragma once

#include "engine/button.hpp"
#include "frame/app.hpp"

namespace zumbar {

enum class PressEffect : std::uint8_t {
    none,
    scale,  ///< Swells for a moment.
    dimming ///< Swells more, and flips between bright and dim.
};

struct ButtonLook {
    std::string image;
    Size size;
    Vec2 centre;
    PressEffect effect = PressEffect::scale;
};

/// One of the small round buttons of the HUD and the main menu.
ButtonLook roundButton(std::string_view fileName, Vec2 centre);

/// Makes the buttons of one scene. Their press effects end with it.
class Buttons {
public:
    explicit Buttons(App& app) : app_(app), scope_(app.engine.scheduler) {}

    Handle<engine::Button> add(Group& parent, const ButtonLook& look, std::function<void()> onRelease);

    /// The two switches are dim while they are off. `onToggled` is told whether the music is now on.
    Handle<engine::Button> addMusicSwitch(Group& parent, Vec2 centre,
                                          std::function<void(bool isOn)> onToggled);
    /// Mutes by the master volume, which waits in `savedVolume` meanwhile.
    Handle<engine::Button> addSoundSwitch(Group& parent, Vec2 centre, float& savedVolume);

private:
    Handle<engine::Button> addSwitch(Group& parent, const ButtonLook& look, Switch& state,
                                     std::function<void(bool isOn)> onToggled);
    void popUpEffect(const Handle<engine::Button>& button);
    void popUpEffectNoAlpha(const Handle<engine::Button>& button);
    void listenerPopDownEffect(const Handle<engine::Button>& button);

    App& app_;
    engine::Scope scope_;
};

} // namespace zumbar
