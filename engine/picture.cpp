/*
 * Finds the file that suits the window's scale, reads only its header for the size, and leaves
 * decoding to a function stored in the picture. The cache holds weak references, so a picture is
 * shared while someone uses it and opened again afterwards. Failures return null and are not
 * cached, but each path is reported only once.
 */
#include "engine/picture.hpp"

#include "engine/renderer.hpp"

#include <array>
#include <cmath>
#include <fstream>

namespace engine {
namespace {

struct Variant {
    std::string_view suffix;
    float density;
    float forWindowsAbove;
};

// Densest first, since the first match wins. At exactly 1.5 pixels per unit the first is passed
// over and "-x15" is tried.
constexpr std::array kVariants{Variant{"-x2", 2, 1.5F}, Variant{"-x15", 1.5F, 1}};

} // namespace

Size Picture::size() const {
    const auto inUnits = [this](int length) {
        // Rounded but never below one unit: 5 pixels at density 2 make 3 units.
        return std::max(1.0F, std::round(static_cast<float>(length) / density));
    };
    return {inUnits(pixels.width), inUnits(pixels.height)};
}

PicturePtr pictureOf(Bitmap bitmap, float density) {
    const PixelSize size = bitmap.size;
    return std::make_shared<const Picture>(
        Picture{size, density, [pixels = std::move(bitmap)] { return pixels; }});
}

PicturePtr Pictures::load(const std::string& path) {
    for (const Variant& variant : kVariants) {
        if (pixelsPerUnit_ <= variant.forWindowsAbove)
            continue;
        // "a.png" becomes "a-x2.png"; a path without a dot gets the suffix at its end.
        const std::string file =
            std::string(path).insert(std::min(path.rfind('.'), path.size()), variant.suffix);
        if (files_.hasResource(file))
            return open(file, variant.density);
    }
    return open(path, 1);
}

PicturePtr Pictures::open(const std::string& path, float density) {
    std::weak_ptr<const Picture>& cached = cache_[{path, density}];
    if (PicturePtr picture = cached.lock())
        return picture;

    std::string head(kPngHeadLength, '\0');
    std::ifstream file(files_.resourcePath(path), std::ios::binary);
    file.read(head.data(), kPngHeadLength);
    const std::optional<PixelSize> size = peekPngSize(head);
    if (!size) {
        reportOnce(path, file.is_open() ? "it is no PNG picture" : "the file is missing");
        return nullptr;
    }

    // Captures `this`, so it must not be called after this Pictures is gone.
    const auto fetch = [this, path] {
        std::optional<Bitmap> bitmap = decodeBitmap(files_.readResource(path).value_or(""));
        if (!bitmap)
            reportOnce(path, "the picture does not decode");
        return bitmap;
    };
    PicturePtr picture = std::make_shared<const Picture>(Picture{*size, density, fetch, path});
    if (renderer_ && !renderer_->prepare(picture))
        return nullptr;
    cached = picture;
    return picture;
}

void Pictures::reportOnce(const std::string& path, std::string_view reason) {
    if (reported_.insert(path).second)
        files_.reportUnusable(path, reason);
}

} // namespace engine
