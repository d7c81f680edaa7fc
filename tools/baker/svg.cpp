/*
 * Loads a drawing into a librsvg handle and renders it with cairo. The parsed source is written
 * out as text again and fed to librsvg from memory, and the size is read once and kept for
 * drawing. Library errors become exceptions.
 */
#include "svg.hpp"

#include "bakery.hpp"
#include "svg_source.hpp"

#include <sstream>

namespace baker {
namespace {

/// librsvg loads bitmaps only from below the drawing's own folder, so every drawing claims the topmost.
constexpr const char* kBaseUri = "file:///drawing.svg";

// Takes ownership of the error: the message is copied before the error is freed, and then thrown.
void throwIfSet(GError* error) {
    if (error == nullptr)
        return;
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

} // namespace

Svg Svg::load(const std::filesystem::path& file) {
    return parse(readFile(file), file);
}

Svg Svg::parse(std::string_view text, const std::filesystem::path& file) {
    const pugi::xml_document source = parseSvgSource(text, file);
    try {
        return Svg{source};
    } catch (const std::runtime_error& error) {
        // Adds the file name, which the constructor does not know.
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

Svg::Svg(const pugi::xml_document& source) {
    std::ostringstream stream;
    source.save(stream, "", pugi::format_raw);
    const std::string text = stream.str();

    GError* error = nullptr;
    // The stream does not copy the text, so the text must outlive the reading below.
    GInputStream* input = g_memory_input_stream_new_from_data(text.data(), std::ssize(text), nullptr);
    GFile* base = g_file_new_for_uri(kBaseUri);
    handle_.reset(rsvg_handle_new_from_stream_sync(input, base, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error));
    g_object_unref(base);
    g_object_unref(input);
    // Checked only after both objects are released, so that a throw does not leak them.
    throwIfSet(error);

    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle_.get(), &size_.width, &size_.height))
        throw std::runtime_error("the drawing has no width and height");
}

void Svg::draw(cairo_t* context) const {
    // The viewport is the drawing's own size, so any scaling must come from the context's
    // transformation.
    const RsvgRectangle viewport{0, 0, size_.width, size_.height};
    GError* error = nullptr;
    rsvg_handle_render_document(handle_.get(), context, &viewport, &error);
    throwIfSet(error);
}

} // namespace baker
