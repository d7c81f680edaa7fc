#pragma once

#include "engine/console.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The whole file, or nothing, with the reason in errno.
std::optional<std::string> readFile(const std::filesystem::path& path);

/// The read-only resource directory and the player's writable documents directory.
class Files {
public:
    Files(const Console& console, std::filesystem::path resources, std::filesystem::path documents);

    /// Empty for a name that would lead out of the resource directory.
    std::filesystem::path resourcePath(std::string_view name) const;
    std::filesystem::path documentPath(std::string_view name) const { return documents_ / name; }

    bool hasResource(std::string_view name) const;
    std::optional<std::string> readResource(std::string_view name) const;
    std::optional<std::string> readDocument(std::string_view name) const;

    /// Replaces the document whole or not at all. A failure is printed.
    bool writeDocument(std::string_view name, std::string_view content) const;
    /// Renames the document, if there is one, to NAME.bad (NAME.bad.1 and so on if that is taken).
    /// False, and printed, if it is still in the way afterwards.
    bool setDocumentAside(std::string_view name) const;

    /// Prints the one kind of line by which every missing or undecodable resource is known.
    void reportUnusable(std::string_view name, std::string_view reason) const;
    static constexpr std::string_view kUnusablePrefix = "Cannot load ";

private:
    const Console& console_;
    std::filesystem::path resources_;
    std::filesystem::path documents_;
};

} // namespace engine
