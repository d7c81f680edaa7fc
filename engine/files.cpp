/*
 * Reads resources, and reads, replaces and renames documents, reporting failed file access through
 * return values. A document is replaced by writing a temporary file beside it, syncing that to
 * disk and renaming it over the old one, so a reader finds either the old content or the new.
 */
#include "engine/files.hpp"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;

namespace {

// unique_ptr skips the deleter for null, so a failed fopen needs no special case.
struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

bool writeAndSync(const fs::path& path, std::string_view content) {
    const File file(std::fopen(path.c_str(), "wbe"));
    // fflush hands the C library's buffer to the system first, as fsync only reaches what the
    // system already holds.
    return file && std::fwrite(content.data(), 1, content.size(), file.get()) == content.size() &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

bool isTaken(const fs::path& path) {
    std::error_code ignored;
    // The link itself is examined, so a dangling symbolic link also counts as taken.
    return fs::exists(fs::symlink_status(path, ignored));
}

} // namespace

std::optional<std::string> readFile(const fs::path& path) {
    const File file(std::fopen(path.c_str(), "rbe"));
    if (!file)
        return std::nullopt;
    std::string content;
    std::array<char, 16384> block;
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), file.get()))
        content.append(block.data(), count);
    // fread returns 0 both at the end and on an error; after an error the part already read is
    // dropped.
    if (std::ferror(file.get()) != 0)
        return std::nullopt;
    return content;
}

Files::Files(const Console& console, fs::path resources, fs::path documents)
    : console_(console), resources_(std::move(resources)), documents_(std::move(documents)) {}

fs::path Files::resourcePath(std::string_view name) const {
    const fs::path relative(name);
    // An absolute name would replace the directory when joined to it. Whole components are
    // compared, so "a..b" passes while "a/../b" is refused.
    if (relative.is_absolute() || std::find(relative.begin(), relative.end(), "..") != relative.end())
        return {};
    return resources_ / relative;
}

bool Files::hasResource(std::string_view name) const {
    std::error_code ignored;
    return fs::is_regular_file(resourcePath(name), ignored);
}

std::optional<std::string> Files::readResource(std::string_view name) const {
    return readFile(resourcePath(name));
}

std::optional<std::string> Files::readDocument(std::string_view name) const {
    return readFile(documentPath(name));
}

bool Files::writeDocument(std::string_view name, std::string_view content) const {
    const fs::path path = documentPath(name);
    // In the same directory as the document, so the rename stays within one file system and can
    // replace it in a single step.
    const fs::path temporary = path.string() + ".tmp";
    std::error_code error;
    fs::create_directories(documents_, error);
    if (!error && !writeAndSync(temporary, content))
        error.assign(errno, std::generic_category());
    // Each step runs only if those before it succeeded, so the first error is the one printed.
    if (!error)
        fs::rename(temporary, path, error);
    if (!error)
        return true;

    // Printed before the clean-up, which overwrites the error.
    console_.print("Cannot write " + path.string() + ": " + error.message());
    fs::remove(temporary, error);
    return false;
}

bool Files::setDocumentAside(std::string_view name) const {
    const fs::path path = documentPath(name);
    if (!isTaken(path))
        return true;
    // Tries NAME.bad, then NAME.bad.1, NAME.bad.2 and so on. The check matters because rename
    // would silently replace an existing file.
    fs::path aside = path.string() + ".bad";
    for (int number = 1; isTaken(aside); ++number)
        aside = path.string() + ".bad." + std::to_string(number);

    std::error_code error;
    fs::rename(path, aside, error);
    if (error)
        console_.print("Cannot write " + aside.string() + ": " + error.message());
    return !error;
}

void Files::reportUnusable(std::string_view name, std::string_view reason) const {
    console_.print(std::string(kUnusablePrefix).append(name).append(": ").append(reason));
}

} // namespace engine
