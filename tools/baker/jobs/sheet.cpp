/*
 * Draws the frames of animation clips and gathers them into one sheet, written as a PNG with a
 * JSON table of where each frame lies. Each frame is drawn on a canvas of its own, trimmed to its
 * visible part and given a place, and only then copied. The Frame records carry the state between
 * these steps: drawFrames fills all but inSheet, pack fills inSheet, and compose and frameTable
 * read both rectangles. So pack has to run before either of them.
 */
#include "clip.hpp"
#include "jobs/jobs.hpp"
#include "png.hpp"

#include <algorithm>

namespace baker {
namespace {

constexpr const char* kSource = "sheet.json";
constexpr const char* kOutput = "commons/assets/images/spritesheet/snarvyZumbar_spriteSheet";
// The width is fixed and the height follows from the packing. A frame up to 1020 wide fits between
// the margins of 2.
constexpr int kSheetWidth = 1024;
constexpr int kNumberDigits = 4;
/// Keeps a filtered frame from picking up its neighbours' colours.
constexpr int kPadding = 2;

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// kept is measured in the frame's own picture, inSheet in the finished sheet. They differ in
// position but not in size.
struct Frame {
    std::string name;
    Canvas picture;
    Rect kept;
    Rect inSheet;
};

/// The visible pixels and a clear border, so that the outermost ones fade out when magnified.
Rect trim(const Canvas& picture) {
    int left = picture.width(), top = picture.height(), right = 0, bottom = 0;
    for (int y = 0; y < picture.height(); ++y) {
        const auto row = picture.row(y);
        for (int x = 0; x < picture.width(); ++x) {
            if (row[x] == 0)
                continue;
            // right and bottom lie one past the last pixel kept. A lone pixel at x = 5 gives left
            // 4 and right 7, a width of 3, unless the picture's edge cuts the border off.
            left = std::min(left, std::max(x - 1, 0));
            top = std::min(top, std::max(y - 1, 0));
            right = std::max(right, std::min(x + 2, picture.width()));
            bottom = std::max(bottom, std::min(y + 2, picture.height()));
        }
    }
    // A visible pixel makes right at least 1, so 0 means that none was found. The frame then keeps
    // one clear pixel and still has an entry in the table.
    const bool empty = right == 0;
    return empty ? Rect{0, 0, 1, 1} : Rect{left, top, right - left, bottom - top};
}

std::vector<Frame> drawFrames(const std::vector<Clip>& clips, double scale) {
    std::vector<Frame> frames;
    for (const Clip& clip : clips) {
        for (int index = 0; index < clip.frameCount(); ++index) {
            const Svg pose = clip.frame(index);
            Canvas picture{pose.size(), scale};
            pose.draw(picture.context());
            // Trimming has to come before the picture is moved into the list.
            const Rect kept = trim(picture);
            frames.push_back({clip.frameName(index, kNumberDigits), std::move(picture), kept});
        }
    }
    return frames;
}

/// Lays the frames out in rows, like words on a page, and gives the height they take.
int pack(std::vector<Frame>& frames) {
    int x = kPadding, y = kPadding, height = 0;
    for (Frame& frame : frames) {
        if (x + frame.kept.width + kPadding > kSheetWidth) {
            x = kPadding;
            // height already includes the padding under the tallest frame so far, so it is where
            // the next row starts. A first row 50 high starts at 2 and ends at 52, and the next
            // starts at 54.
            y = height;
        }
        frame.inSheet = {x, y, frame.kept.width, frame.kept.height};
        x += frame.kept.width + kPadding;
        height = std::max(height, y + frame.kept.height + kPadding);
    }
    return height;
}

Canvas compose(const std::vector<Frame>& frames, int height) {
    Canvas sheet{kSheetWidth, height};
    for (const Frame& frame : frames) {
        // Shifts the whole picture so that its kept part lands on inSheet: kept.x = 30 and
        // inSheet.x = 104 give 74. What lies outside the kept part is clear and leaves the
        // neighbours alone.
        cairo_set_source_surface(sheet.context(), frame.picture.surface(), frame.inSheet.x - frame.kept.x,
                                 frame.inSheet.y - frame.kept.y);
        cairo_paint(sheet.context());
    }
    return sheet;
}

nlohmann::ordered_json toJson(const Rect& rect) {
    return {{"x", rect.x}, {"y", rect.y}, {"width", rect.width}, {"height", rect.height}};
}

std::string frameTable(const std::vector<Frame>& frames) {
    std::string lines;
    for (const Frame& frame : frames) {
        // The ordered type keeps the keys in the order written here, and dump() without an indent
        // puts each frame on one line.
        const nlohmann::ordered_json record = {
            {"name", frame.name},
            {"spriteColorRect", toJson(frame.kept)},
            {"textureRect", toJson(frame.inSheet)},
            {"spriteSourceSize", {{"width", frame.picture.width()}, {"height", frame.picture.height()}}},
            {"spriteTrimmed", true},
            {"textureRotated", false},
        };
        lines.append(lines.empty() ? "" : ",\n").append(record.dump());
    }
    return "{\"frames\":[\n" + lines + "\n]}\n";
}

void writeSheet(const Bakery& bakery, const std::vector<Clip>& clips, const std::string& suffix,
                double scale) {
    std::vector<Frame> frames = drawFrames(clips, scale);
    const int height = pack(frames);
    bakery.write(kOutput + suffix + ".png", encodePng(compose(frames, height)));
    bakery.write(kOutput + suffix + ".json", frameTable(frames));
}

} // namespace

void bakeSheet(const Bakery& bakery) {
    if (!bakery.wants(kSource))
        return;
    const std::vector<Clip> clips = loadClips(bakery.art() / kSource);
    writeSheet(bakery, clips, "", 1.0);
    // The poses are drawn and packed afresh at this scale, so both the rectangles and the rows
    // differ from those of the first sheet.
    writeSheet(bakery, clips, "-x15", 1.5);
}

} // namespace baker
