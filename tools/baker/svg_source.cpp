/*
 * Merges an SVG and the SVG files it links to into one document. The links of a text are resolved
 * against its own folder; a linked SVG is copied once into a "defs" element at the end of the
 * root, its ids are prefixed with its name, and its own links are then resolved the same way.
 * Links end up pointing at ids within the document or, for other files, at absolute paths.
 */
#include "svg_source.hpp"

#include "bakery.hpp"

#include <map>
#include <regex>

namespace baker {
namespace fs = std::filesystem;
namespace {

constexpr const char* kLinks = ".//@*[local-name() = 'href']";

pugi::xml_document parseXml(std::string_view text, const fs::path& file) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(text.data(), text.size()); !result)
        throw std::runtime_error(file.string() + ": " + result.description() + " at byte " +
                                 std::to_string(result.offset));
    return document;
}

void set(pugi::xml_attribute attribute, const std::string& value) {
    attribute.set_value(value.c_str());
}

// Moves the ids of one copied file into a namespace of their own, along with the references to
// them. With the prefix "monkey.", the id "head" becomes "monkey.head" and "url(#head)" becomes
// "url(#monkey.head)". A link to another file, such as "tree.svg#top", does not match and is left
// to resolveLinks.
void prefixIds(pugi::xml_node root, const std::string& prefix) {
    static const std::regex kReference{R"(^#|url\(['"]?#)"};
    for (const auto& id : root.select_nodes(".//@id"))
        set(id.attribute(), prefix + id.attribute().value());
    for (const auto& found : root.select_nodes(".//@*[local-name() = 'href' or contains(., 'url(')]"))
        set(found.attribute(), std::regex_replace(found.attribute().value(), kReference, "$&" + prefix));
}

/// The nested viewport does the fitting that the image would have done.
void turnIntoUse(pugi::xml_node image, pugi::xml_attribute link, pugi::xml_node drawing) {
    // The element keeps its place and its other attributes, but as a group around the viewport.
    // Its link must already point at the copy, as the "use" takes it over unchanged.
    image.set_name("g");
    pugi::xml_node viewport = image.append_child("svg");
    for (const char* name : {"x", "y", "width", "height", "preserveAspectRatio"})
        viewport.append_copy(image.attribute(name) ? image.attribute(name) : drawing.attribute(name));
    set(viewport.append_attribute("viewBox"),
        std::string{"0 0 "} + drawing.attribute("width").value() + ' ' + drawing.attribute("height").value());
    viewport.append_child("use").append_copy(link);
}

class Linker {
public:
    explicit Linker(pugi::xml_node root) : library_(root.append_child("defs")) {}

    void resolveLinks(pugi::xml_node root, const fs::path& file) {
        // The links are collected before the loop changes anything, so elements that it adds are
        // not visited.
        for (const auto& link : root.select_nodes(kLinks)) {
            const std::string target = link.attribute().value();
            if (target.starts_with('#') || target.starts_with("data:"))
                continue;
            const auto hash = target.find('#');
            // Throws if the file does not exist. The canonical path also lets include recognise a
            // file that is reached by different routes.
            const fs::path linked = fs::canonical(file.parent_path() / target.substr(0, hash));
            if (linked.extension() != ".svg") {
                set(link.attribute(), "file://" + linked.string());
                continue;
            }
            std::string id = include(linked);
            // "monkey.svg#head" looks for "monkey.head", and plain "monkey.svg" for the root of
            // the copy, "monkey".
            if (hash != std::string::npos)
                id.append(".").append(target, hash + 1);
            const pugi::xml_node part = findById(library_, id);
            if (!part)
                throw std::runtime_error(file.string() + ": nothing at " + target);
            set(link.attribute(), '#' + id);
            if (link.parent().name() == std::string_view{"image"})
                turnIntoUse(link.parent(), link.attribute(), part);
        }
    }

private:
    /// Gives the id of the file's copy.
    std::string include(const fs::path& file) {
        for (const auto& [id, included] : included_) {
            if (included == file)
                return id;
        }
        std::string id = file.stem().string();
        // Files with the same name in different folders get different ids: "tree", then "tree_".
        // The entry is made before the file's own links are followed, so that files linking to
        // each other do not recurse for ever.
        while (!included_.emplace(id, file).second)
            id += '_';

        pugi::xml_node copy = library_.append_copy(parseXml(readFile(file), file).document_element());
        copy.remove_attribute("id");
        // Has to come before resolveLinks, whose finished references would otherwise get the
        // prefix a second time.
        prefixIds(copy, id + ".");
        set(copy.append_attribute("id"), id);
        resolveLinks(copy, file);
        return id;
    }

    pugi::xml_node library_;
    std::map<std::string, fs::path> included_;
};

} // namespace

pugi::xml_document parseSvgSource(std::string_view text, const fs::path& file) {
    pugi::xml_document document = parseXml(text, file);
    Linker{document.document_element()}.resolveLinks(document.document_element(), file);
    return document;
}

// Gives the first match below `root`, which is not tested itself, or a null node.
pugi::xml_node findById(pugi::xml_node root, std::string_view id) {
    return root.find_node([&](pugi::xml_node node) { return id == node.attribute("id").value(); });
}

} // namespace baker
