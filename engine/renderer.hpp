#pragma once

#include "engine/picture.hpp"

#include <filesystem>
#include <memory>
#include <optional>

struct SDL_Window;

namespace engine {

/// Draws in content units, stretched over the whole of a window or of a picture in memory.
class Renderer {
public:
    /// Both throw std::runtime_error if there is nothing to draw with.
    explicit Renderer(SDL_Window* window);
    explicit Renderer(PixelSize offscreenSize);
    ~Renderer();

    PixelSize outputSize() const;
    /// Across, in the frame being drawn.
    float pixelsPerUnit() const;

    /// Gets the picture ready to be drawn; false if it has no pixels.
    bool prepare(const PicturePtr& picture);

    void beginFrame(Size contentSize);
    /// Draws `source`, in the picture's content units, onto the rectangle `target` of an object.
    void drawPicture(const PicturePtr& picture, const Rect& source, const Rect& target,
                     const Transform& transform, Colour tint = kWhite);
    void fillConvex(const Polygon& corners, const Transform& transform, Colour colour);
    void strokeClosed(const Polygon& corners, const Transform& transform, Colour colour);
    /// Limits drawing to a part of the content area, or lifts the limit.
    void setClip(std::optional<Rect> area);
    void present();

    /// What has been drawn since the frame began.
    Bitmap capture();
    bool savePng(const std::filesystem::path& path);

private:
    struct Backend;
    std::unique_ptr<Backend> backend_;
};

} // namespace engine
