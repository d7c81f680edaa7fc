/*
 * Turns the stage into lines of text and compares the result with a recorded file. A look walks
 * the three layers into one line per shown object, adds the sounds started since the last look,
 * and then writes either the whole frame or its difference from the frame before. That difference
 * rests on the longest common run of lines, so an inserted object does not make all later lines
 * count as changed. The recorded comparison works on the whole text and, on a mismatch, quotes the
 * place where the two part.
 */
#include "support/film.hpp"

#include "engine/bitmap_text.hpp"
#include "engine/image.hpp"
#include "engine/rectangle.hpp"
#include "engine/sprite.hpp"
#include "engine/system_text.hpp"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace test {
namespace fs = std::filesystem;

namespace {

/// Whole units and degrees: finer than a player sees, coarse enough to read.
std::string rounded(float value) {
    // Going through an integer also keeps "-0" out: -0.4 is written as "0".
    return std::to_string(std::lround(value));
}

std::string twoPlaces(float value) {
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(2);
    out << value;
    return out.str();
}

std::string whatItIs(const engine::DisplayObject& object) {
    if (const auto* image = dynamic_cast<const engine::Image*>(&object))
        return "image " + (image->picture() ? image->picture()->file : std::string("(none)"));
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&object)) {
        // A loop's frame says little at a chosen moment; where a played-once clip stands says a lot.
        const bool once = sprite->sequence().loop == engine::Loop::once;
        return "sprite " + std::string(sprite->sequence().name) +
               (once ? " frame " + std::to_string(sprite->currentFrame()) : "");
    }
    if (const auto* text = dynamic_cast<const engine::BitmapText*>(&object))
        return "text \"" + text->text + '"';
    if (const auto* text = dynamic_cast<const engine::SystemText*>(&object))
        return "text \"" + text->text() + '"';
    if (const auto* box = dynamic_cast<const engine::Rectangle*>(&object))
        return "box " + rounded(box->size.width) + "x" + rounded(box->size.height);
    // Also the answer for any kind of object not tested for above.
    return "group";
}

// Writes a property only where it differs from its default, so that plain objects stay short and a
// change stands out. The indent is two spaces for each level of depth.
std::string lineOf(const engine::DisplayObject& object, int depth) {
    std::string line(static_cast<std::size_t>(2 * depth), ' ');
    line += whatItIs(object);
    // A sprite's line already carries the name of its sequence.
    if (!object.name.empty() && dynamic_cast<const engine::Sprite*>(&object) == nullptr)
        line += " \"" + object.name + '"';
    line += " at " + rounded(object.x()) + "," + rounded(object.y());
    // Tests the rounded angle, so a turn of less than half a degree is not mentioned and never
    // reads "turned 0".
    if (const long degrees = std::lround(object.rotation()); degrees != 0)
        line += " turned " + std::to_string(degrees);
    if (object.scale.x != 1 || object.scale.y != 1)
        line += " scaled " + twoPlaces(object.scale.x) + "," + twoPlaces(object.scale.y);
    if (object.alpha < 1)
        line += " alpha " + twoPlaces(object.alpha);
    return line;
}

void collect(const engine::DisplayObject& object, int depth, std::vector<std::string>& lines) {
    // What is hidden or fully faded is not seen.
    if (!object.isVisible || object.alpha <= 0)
        return;
    // The parent goes before its children, which the indentation relies on.
    lines.push_back(lineOf(object, depth));
    if (const auto* group = dynamic_cast<const engine::Group*>(&object))
        for (const auto& child : group->children())
            collect(*child, depth + 1, lines);
}

std::string soundLine(const Played& play) {
    const auto& [file, options] = play;
    std::string line = "sound " + file;
    if (options.channel != engine::kAnyChannel)
        line += " on channel " + std::to_string(options.channel);
    if (options.loops)
        line += " looping";
    if (options.fadeIn > Duration{})
        line +=
            " fading in over " +
            std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(options.fadeIn).count()) +
            " ms";
    return line;
}

/// Writes a run of changed lines: "~ " for a line that took the place of another (usually the same
/// object, moved or changed), "- " for one that went and "+ " for one that came.
void flush(std::vector<std::string>& gone, std::vector<std::string>& came, std::string& text) {
    // Pairs the lines by position alone. With three gone and two come, the result is two "~" lines
    // and one "-" line; the old text of a replaced line is not written.
    const std::size_t changed = std::min(gone.size(), came.size());
    for (std::size_t line = 0; line < came.size(); ++line)
        text += (line < changed ? "~ " : "+ ") + came[line] + '\n';
    for (std::size_t line = changed; line < gone.size(); ++line)
        text += "- " + gone[line] + '\n';
    // Both lists belong to the caller and must be empty for the next run.
    gone.clear();
    came.clear();
}

/// The lines that differ between two frames, in the order of the frames.
std::string changes(const std::vector<std::string>& before, const std::vector<std::string>& after) {
    const std::size_t rows = before.size();
    const std::size_t columns = after.size();
    // The longest run of lines that both share, from each pair of places to the end.
    std::vector<std::vector<std::uint32_t>> common(rows + 1, std::vector<std::uint32_t>(columns + 1));
    // Runs from the end backwards because each cell needs the ones below and to the right. The
    // extra last row and column stay 0 and stand for "nothing left", which spares the edges a
    // special case.
    for (std::size_t row = rows; row-- > 0;)
        for (std::size_t column = columns; column-- > 0;)
            common[row][column] = before[row] == after[column]
                                      ? common[row + 1][column + 1] + 1
                                      : std::max(common[row + 1][column], common[row][column + 1]);
    std::string text;
    std::vector<std::string> gone;
    std::vector<std::string> came;
    std::size_t row = 0;
    std::size_t column = 0;
    while (row < rows || column < columns) {
        // A shared line ends the run of changes, so the run is written out before stepping over
        // it.
        if (row < rows && column < columns && before[row] == after[column]) {
            flush(gone, came, text);
            ++row;
            ++column;
        } else if (column < columns && (row == rows || common[row][column + 1] >= common[row + 1][column])) {
            // Taken when skipping the new line loses no shared line; a tie also comes here. For A
            // B C against A X C, X is collected first, then B, and the shared C flushes them as "~
            // X".
            came.push_back(after[column++]);
        } else {
            // Reached only while old lines remain: if they had run out, the branch above would
            // have taken the new line.
            gone.push_back(before[row++]);
        }
    }
    flush(gone, came, text);
    return text;
}

std::string readAll(const fs::path& path) {
    // A file that cannot be opened reads as empty, so a film without a record shows up as a
    // difference. Binary mode keeps the line ends as they were written.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

/// The look that holds a byte of the text, for a message that points a person at it.
std::string lookAround(const std::string& text, std::size_t at) {
    // The first heading has no line break before it, so a search that finds none means the text's
    // start.
    const std::size_t heading = text.rfind("\n@ ", at);
    const std::size_t start = heading == std::string::npos ? 0 : heading + 1;
    // Searches from the byte before, so that a difference at a line break still shows the line it
    // ends. The position may equal the text's length, when one text is the beginning of the other.
    const std::size_t lineStart = text.rfind('\n', at == 0 ? 0 : at - 1);
    const std::size_t from = lineStart == std::string::npos ? 0 : lineStart + 1;
    std::string excerpt = text.substr(start, text.find('\n', start) - start) + "\n  ...\n";
    excerpt += text.substr(from, 600);
    return excerpt;
}

/// The shown objects, one a line.
std::vector<std::string> frameLines(const engine::Stage& stage) {
    std::vector<std::string> lines;
    // From back to front; the order decides the order of lines in the film.
    for (const auto& layer : {stage.sceneLayer, stage.overlayLayer, stage.systemLayer})
        collect(*layer, 0, lines);
    return lines;
}

} // namespace

void Film::look(std::string_view heading) {
    std::vector<std::string> frame = frameLines(game_.engine.stage);
    text_ += "@ " + std::string(heading) + '\n';
    // The index outlives the call, so each sound is written at one look only.
    for (; soundsHeard_ < game_.sounds.size(); ++soundsHeard_)
        text_ += soundLine(game_.sounds[soundsHeard_]) + '\n';
    // True at the first look, and again after a look at which nothing was shown; the frame is then
    // written whole.
    if (lastFrame_.empty()) {
        for (const std::string& line : frame)
            text_ += "  " + line + '\n';
    } else {
        text_ += changes(lastFrame_, frame);
    }
    lastFrame_ = std::move(frame);
}

void expectRecorded(const Film& film, const std::string& name) {
    const fs::path record = fs::path(ZUMBAR_TESTS_DIR) / "films" / (name + ".txt");
    // Recording ends here without a comparison, so such a run cannot fail on a difference.
    if (std::getenv("ZUMBAR_RECORD_FILMS") != nullptr) {
        fs::create_directories(record.parent_path());
        std::ofstream(record, std::ios::binary) << film.text();
        return;
    }
    const std::string recorded = readAll(record);
    if (recorded == film.text())
        return;

    // Kept beside the tests, so that a person can compare the two whole.
    const fs::path seen = fs::current_path() / "films" / (name + ".txt");
    fs::create_directories(seen.parent_path());
    std::ofstream(seen, std::ios::binary) << film.text();
    // Both iterators point into strings that outlive this statement: text() returns a reference to
    // the film's own string, so begin() below belongs to the same one.
    const auto [recordedEnd, seenEnd] = std::ranges::mismatch(recorded, film.text());
    ADD_FAILURE() << "What the player sees differs from " << record << " (the whole film is in " << seen
                  << ").\nRecorded:\n"
                  << lookAround(recorded, static_cast<std::size_t>(recordedEnd - recorded.begin()))
                  << "\nSeen now:\n"
                  << lookAround(film.text(), static_cast<std::size_t>(seenEnd - film.text().begin()));
}

} // namespace test
