/*
 * Makes a uniquely named directory and deletes its whole tree on destruction.
 */
#include "playtest/temporary_directory.hpp"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace playtest {

TemporaryDirectory::TemporaryDirectory() {
    std::string pattern = std::filesystem::temp_directory_path() / "zumbar-XXXXXX";
    // mkdtemp replaces the X's in place, leaving the real path in pattern.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::system_error(errno, std::generic_category(), "cannot make a temporary directory");
    path_ = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
    // Filesystem errors must not throw out of a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace playtest
