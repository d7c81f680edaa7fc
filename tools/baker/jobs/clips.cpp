#include "clip.hpp"
#include "jobs/jobs.hpp"

namespace baker {
namespace {

/// A still is a clip whose name has no place for a number.
std::string numbered(std::string name, int number) {
    if (const auto place = name.find("{}"); place != std::string::npos)
        name.replace(place, 2, std::to_string(number));
    return name;
}

} // namespace

void bakeClips(const Bakery& bakery) {
    for (const auto& source : bakery.sources("clips", ".json")) {
        for (const Clip& clip : loadClips(source)) {
            for (int index = 0; index < clip.frameCount(); ++index)
                bakery.writePicture(numbered(clip.output(), clip.firstNumber() + index), clip.frame(index));
        }
    }
}

} // namespace baker
