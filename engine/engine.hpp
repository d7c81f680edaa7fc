#pragma once

#include "engine/audio.hpp"
#include "engine/console.hpp"
#include "engine/files.hpp"
#include "engine/image.hpp"
#include "engine/picture.hpp"
#include "engine/random.hpp"
#include "engine/scene_manager.hpp"
#include "engine/scheduler.hpp"
#include "engine/services/address.hpp"
#include "engine/services/alerts.hpp"
#include "engine/services/analytics.hpp"
#include "engine/services/game_network.hpp"
#include "engine/services/http.hpp"
#include "engine/services/web_pop_up.hpp"
#include "engine/stage.hpp"
#include "engine/system_text.hpp"

namespace engine {

struct Device {
    std::string model = "Desktop";
    std::string platformName = "Linux";
    std::string environment = "device";
};

struct EngineOptions {
    Size contentSize;
    PixelSize windowSize;
    std::filesystem::path resources;
    std::filesystem::path documents;
    Device device;
    Console console;
    std::unique_ptr<AudioOutput> audioOutput;
    Browser::Opener openAddress;
    bool hasGameNetwork = true;
};

/// The platform that a game runs on. It needs no window: whoever owns it feeds it touches, steps it
/// and, if anyone is looking, draws it.
class Engine {
public:
    explicit Engine(EngineOptions options);

    /// One logical frame: input, network answers, timers, tweens, physics, sprites, per-frame listeners.
    /// When several are run to catch up, the touches gathered over all that time come in the last.
    void step(int frames = 1);
    void draw(Renderer& renderer) const;

    void setWindowSize(PixelSize size);
    PixelSize windowSize() const { return windowSize_; }
    /// Content units to a window pixel, across.
    float contentScaleX() const { return stage.area().width / static_cast<float>(windowSize_.width); }

    /// An image of the resource directory with its centre at `position`, at its own size unless one is given.
    Handle<Image> newImage(Group& parent, const std::string& path, Vec2 position,
                           std::optional<Size> size = std::nullopt);

    const Console console;
    const Device device;
    const Files files;
    Random random;
    Scheduler scheduler;
    Pictures pictures;
    SystemFont systemFont;
    Audio audio;
    Stage stage;
    SceneManager scenes;

    Http http;
    const Browser browser;
    Alerts alerts;
    WebPopUp webPopUp;
    Analytics analytics;
    /// Not every platform has one.
    std::optional<GameNetwork> gameNetwork;

private:
    PixelSize windowSize_;
};

} // namespace engine
