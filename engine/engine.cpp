/*
 * Builds the parts of the platform and carries them through each logical frame. Members are built
 * in the order the header declares them, so files exist before the pictures and audio that read
 * them. Drawing is separate from stepping and works on a const engine.
 */
#include "engine/engine.hpp"

#include "engine/renderer.hpp"

#include <algorithm>

namespace engine {

Engine::Engine(EngineOptions options)
    : console(std::move(options.console)), device(std::move(options.device)),
      files(console, std::move(options.resources), std::move(options.documents)), pictures(files),
      systemFont(console), audio(files, std::move(options.audioOutput)), stage(options.contentSize),
      scenes(scheduler, stage, console), http(files), browser(console, std::move(options.openAddress)),
      alerts(scheduler, stage, systemFont), webPopUp(scheduler, scenes, http, systemFont), analytics(files) {
    if (options.hasGameNetwork)
        gameNetwork.emplace(files, scheduler, stage, systemFont);
    setWindowSize(options.windowSize);
}

void Engine::step(int frames) {
    for (int frame = 1; frame <= frames; ++frame) {
        scheduler.advanceClock();
        // Of three frames, only the third delivers touches, with the clock already at its latest
        // time. Zero frames do nothing.
        if (frame == frames)
            stage.deliverTouches(scheduler.now());
        http.poll();
        scheduler.runJobs();
    }
}

void Engine::draw(Renderer& renderer) const {
    renderer.beginFrame(stage.area().size());
    stage.draw(renderer);
}

void Engine::setWindowSize(PixelSize size) {
    windowSize_ = size;
    // The denser axis wins: a stage of 320 by 480 in a window of 640 by 1200 has ratios of 2 and
    // 2.5, so 2.5 is used.
    pictures.setPixelsPerUnit(
        std::max(1 / contentScaleX(), static_cast<float>(size.height) / stage.area().height));
}

Handle<Image> Engine::newImage(Group& parent, const std::string& path, Vec2 position,
                               std::optional<Size> size) {
    Handle<Image> image = parent.add<Image>(pictures.load(path), size);
    image->setPosition(position);
    return image;
}

} // namespace engine
