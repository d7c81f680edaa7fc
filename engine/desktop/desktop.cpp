#include "engine/desktop/desktop.hpp"

#include "engine/console.hpp"

#include <SDL.h>

#include <cstdlib>

namespace engine {
namespace fs = std::filesystem;

fs::path programDirectory() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

fs::path userDataDirectory() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute())
        return data;
    if (const char* home = std::getenv("HOME"); home && *home != '\0')
        return fs::path(home) / ".local/share";
    throw std::runtime_error("there is nowhere to keep scores: HOME is not set");
}

void openOnDesktop(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0)
        Console().print(std::string("An address was not opened: ") + SDL_GetError());
}

} // namespace engine
