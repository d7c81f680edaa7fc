#pragma once

#include "engine/bitmap.hpp"
#include "engine/files.hpp"
#include "engine/geometry.hpp"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace engine {

class Renderer;

/// Something to draw. Its pixels are fetched only when a renderer wants them, so a game without a
/// window decodes nothing, and one with a window keeps a single copy.
struct Picture {
    PixelSize pixels;
    float density = 1; ///< Pixels to a content unit.
    std::function<std::optional<Bitmap>()> fetch;
    /// The resource it comes from; empty for one made in memory.
    std::string file;

    /// In content units: the same whichever density was picked.
    Size size() const;
    Rect area() const { return {0, 0, size().width, size().height}; }
};

/// Null stands for a picture that could not be loaded, and draws nothing.
using PicturePtr = std::shared_ptr<const Picture>;

/// A picture of pixels that are already in memory.
PicturePtr pictureOf(Bitmap bitmap, float density);

/// The pictures of the resource directory, shared by path for as long as anything shows them.
class Pictures {
public:
    explicit Pictures(const Files& files) : files_(files) {}

    /// How many window pixels a content unit covers, which decides between plain, "-x15" and "-x2".
    void setPixelsPerUnit(float pixelsPerUnit) { pixelsPerUnit_ = pixelsPerUnit; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    /// From now on pictures are decoded when they are loaded, and not in the middle of play.
    void preloadInto(Renderer* renderer) { renderer_ = renderer; }

    /// The variant that suits the window, or else the plain file. A failure is printed once.
    PicturePtr load(const std::string& path);
    /// Exactly that file, a pixel to a unit.
    PicturePtr loadExact(const std::string& path) { return open(path, 1); }

private:
    PicturePtr open(const std::string& path, float density);
    void reportOnce(const std::string& path, std::string_view reason);

    const Files& files_;
    Renderer* renderer_ = nullptr;
    float pixelsPerUnit_ = 1;
    std::map<std::pair<std::string, float>, std::weak_ptr<const Picture>> cache_;
    std::set<std::string> reported_;
};

} // namespace engine
