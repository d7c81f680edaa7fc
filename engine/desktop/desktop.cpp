#include "engine/desktop/desktop.hpp"

#include "engine/console.hpp"

#include <SDL.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>

namespace engine {
namespace fs = std::filesystem;

// Left alone, the C library takes each large block fresh from the system, a small page at a time, and those
// page faults can cost more than decoding the picture. So the heap is kept, and asks for large pages.
void prepareHeap() {
#ifdef __GLIBC__
    constexpr int kHeapSize = 128 << 20; // Only addresses until it is used.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 2 * kHeapSize);
    if (void* const heap = std::aligned_alloc(getpagesize(), kHeapSize)) {
        madvise(heap, kHeapSize, MADV_HUGEPAGE);
        std::free(heap);
    }
#endif
}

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
