/*
 * Bakes every wanted keyframe file below art/clips, writing each clip frame by frame under its own
 * output names.
 */
#include "clip.hpp"
#include "jobs/jobs.hpp"

namespace baker {

void bakeClips(const Bakery& bakery) {
    for (const auto& source : bakery.sources("clips", ".json")) {
        for (const Clip& clip : loadClips(source)) {
            for (int index = 0; index < clip.frameCount(); ++index)
                bakery.writePicture(clip.frameName(index), clip.frame(index));
        }
    }
}

} // namespace baker
