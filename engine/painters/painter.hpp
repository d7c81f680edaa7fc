#pragma once

#include "engine/bitmap.hpp"
#include "engine/geometry.hpp"
#include "engine/painters/pixel_box.hpp"

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

/// A picture in the form that its painter draws from.
struct Texture {
    virtual ~Texture() = default;

    /// Unlike its address, never that of an earlier texture.
    std::uint64_t serial = 0;
    bool isOpaque = false;
};

/// The one thing that painters draw: a convex outline, in the window's pixels.
struct Patch {
    Polygon corners;
    /// Fills the outline, or tints the texture.
    Colour colour;
    PixelBox clip;
    /// With a texture the outline is a parallelogram that shows `source`, from its top left clockwise.
    std::shared_ptr<const Texture> texture;
    PixelBox source;

    bool isOpaque() const { return colour.alpha == 255 && (!texture || texture->isOpaque); }
};

/// A renderer's back end. Those who make one throw std::runtime_error if they cannot.
class Painter {
public:
    virtual ~Painter() = default;

    virtual std::string name() const = 0;
    virtual PixelSize outputSize() const = 0;
    /// Takes colours that are already multiplied by their alpha. Null if the picture cannot be held.
    virtual std::shared_ptr<Texture> upload(Bitmap premultiplied) = 0;
    /// A whole frame. Only what has changed need be painted again, unless the last frame is forgotten.
    virtual void paint(std::vector<Patch> backToFront) = 0;
    virtual bool paintsOnlyChanges() const { return false; }
    virtual void forgetLastFrame() {}
    virtual void present() = 0;
    virtual Bitmap read(const PixelBox& area) = 0;
};

/// Null if the window can have no accelerated renderer.
std::unique_ptr<Painter> makeGpuPainter(SDL_Window* window);
std::unique_ptr<Painter> makeCpuPainter(SDL_Window* window);
std::unique_ptr<Painter> makeCpuPainter(PixelSize offscreenSize, int helpers);

} // namespace engine
