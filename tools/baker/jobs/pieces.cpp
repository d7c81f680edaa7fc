/*
 * Paints the pictures for which level layouts name a paint style, made to the size and outlines
 * found there. Each such image becomes an Order. Orders are remembered by file name across all
 * layouts of a run, so a shared file is painted once and every layout has to ask for the same
 * thing.
 */
#include "jobs/jobs.hpp"
#include "layouts.hpp"
#include "levels/layout.hpp"
#include "pieces/styles.hpp"

#include <algorithm>

namespace baker {
namespace {

constexpr const char* kKitFolder = "gameplay/assets/images/backgrounds/";

/// All that decides how a made-to-measure picture looks.
struct Order {
    std::string style;
    engine::Size size;
    /// Relative to the picture's centre.
    std::vector<engine::Polygon> outlines;

    // Sizes and corners are compared exactly, and outlines in their order.
    bool operator==(const Order&) const = default;
};

/// A body takes only a few outlines, so large ground lends the rest to blank images that are "partOf" it.
Order orderFor(const zumbar::LayoutImage& image, const zumbar::Layout& layout) {
    Order order{std::string{image.text("paint")}, image.size,
                layout.outlinesAbout(image.name, image.centre())};
    for (const zumbar::LayoutImage& part : layout.images) {
        // Without the check for a name, a nameless image would claim every image whose "partOf" is
        // empty. The parts' outlines are taken about this image's centre, so that they line up
        // with its own.
        if (!image.name.empty() && part.text("partOf") == image.name)
            std::ranges::copy(layout.outlinesAbout(part.name, image.centre()),
                              std::back_inserter(order.outlines));
    }
    // An image without outlines is painted as its full rectangle: 100 by 40 runs from -50, -20 to
    // 50, 20.
    if (order.outlines.empty()) {
        const auto [width, height] = image.size;
        order.outlines.push_back(engine::cornersOf({-width / 2, -height / 2, width, height}));
    }
    return order;
}

// Moves the origin from the centre to the top left corner, where the canvas has it: in a picture
// of 100 by 40, the corner -50, -20 becomes 0, 0.
pieces::Shape shapeOf(const Order& order) {
    std::vector<pieces::Points> polygons;
    for (const engine::Polygon& outline : order.outlines) {
        pieces::Points& polygon = polygons.emplace_back();
        for (const engine::Vec2 corner : outline)
            polygon.push_back({corner.x + order.size.width / 2, corner.y + order.size.height / 2});
    }
    return pieces::Shape::unite(polygons);
}

void bakePiece(const Bakery& bakery, const std::string& file, const Order& order) {
    const pieces::Shape shape = shapeOf(order);
    const auto paint = [&](cairo_t* context) {
        // Runs once per scale. Making the dice here starts each picture from the same file name,
        // instead of going on from where the last one stopped.
        pieces::paint(context, order.style, shape, pieces::Dice{file});
    };
    bakery.writePicture(kKitFolder + file, {order.size.width, order.size.height}, paint, Colours::palette);
}

void bakeLayout(const Bakery& bakery, const zumbar::Layout& layout, std::map<std::string, Order>& baked) {
    for (const zumbar::LayoutImage& image : layout.images) {
        if (image.text("paint").empty())
            continue;
        const Order order = orderFor(image, layout);
        // An existing entry is left as it is, so `earlier` is then the order that was painted.
        const auto [earlier, isNew] = baked.emplace(image.file, order);
        if (isNew)
            bakePiece(bakery, image.file, order);
        else if (earlier->second != order)
            throw std::runtime_error(image.file + " is already painted in another style, size or shape");
    }
}

} // namespace

void bakePieces(const Bakery& bakery) {
    const engine::Console console;
    std::map<std::string, Order> baked;
    for (const auto& [number, file] : wantedLayouts(bakery)) {
        try {
            bakeLayout(bakery, zumbar::parseLayout(readFile(file), console), baked);
        } catch (const std::runtime_error& error) {
            // Adds the layout's name, since the inner message may name only a picture.
            throw std::runtime_error(file.filename().string() + ": " + error.what());
        }
    }
}

} // namespace baker
