#pragma once

#include "bakery.hpp"

#include <string_view>

namespace baker {

void bakePictures(const Bakery& bakery);
void bakeClips(const Bakery& bakery);
void bakeSheet(const Bakery& bakery);
void bakeFont(const Bakery& bakery);
void bakePieces(const Bakery& bakery);
void bakeThumbnails(const Bakery& bakery);
void bakeSounds(const Bakery& bakery);

struct Job {
    std::string_view name;
    void (*run)(const Bakery&);
};

/// Jobs run in this order, so a job may use what an earlier one has baked.
inline constexpr Job kJobs[] = {
    {"pictures", bakePictures}, {"clips", bakeClips},           {"sheet", bakeSheet},   {"font", bakeFont},
    {"pieces", bakePieces},     {"thumbnails", bakeThumbnails}, {"sounds", bakeSounds},
};

} // namespace baker
