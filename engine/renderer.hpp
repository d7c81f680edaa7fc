#pragma once

#include "engine/painters/painter.hpp"
#include "engine/picture.hpp"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>

namespace engine {

/// Draws in content units, stretched over the whole of a window or of a picture in memory.
class Renderer {
public:
    /// Both throw std::runtime_error if there is nothing to draw with. A window is drawn by the graphics card
    /// if there is one; SDL_RENDER_DRIVER ("software", "opengl") overrules that.
    explicit Renderer(SDL_Window* window);
    /// Off screen, painting on the calling thread and on so many helpers.
    explicit Renderer(PixelSize offscreenSize, int helpers = 0);

    std::string name() const { return painter_->name(); }
    PixelSize outputSize() const { return painter_->outputSize(); }
    /// Across, in the frame being drawn.
    float pixelsPerUnit() const { return scale_.x; }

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
    /// For when the window may have lost what it showed: the next frame is drawn whole.
    void forgetLastFrame() { painter_->forgetLastFrame(); }

    // Each of the rest ends the frame's drawing.

    /// Waits until everything is really drawn, which only someone with a stopwatch needs.
    void finish();
    void present();

    /// What has been drawn since the frame began.
    Bitmap capture();
    bool savePng(const std::filesystem::path& path);

private:
    const std::shared_ptr<Texture>& textureOf(const PicturePtr& picture);
    void forgetUnusedPictures();
    Polygon placed(Polygon corners, const Transform& transform) const;
    void add(Patch patch);
    void paint();

    std::unique_ptr<Painter> painter_;
    std::map<std::weak_ptr<const Picture>, std::shared_ptr<Texture>, std::owner_less<>> textures_;
    std::uint64_t texturesMade_ = 0;
    /// Kept until the frame is whole, when it is known what hides what.
    std::vector<Patch> patches_;
    PixelSize frameSize_;
    Vec2 scale_{1, 1};
    PixelBox clip_;
};

} // namespace engine
