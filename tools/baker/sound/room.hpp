#pragma once

#include "signal.hpp"

namespace baker::sound {

struct Room {
    double level = 0;
    double ring = 1;
};

/// Adds the room's echoes, without making the sound longer.
void addRoom(Channels& channels, const Room& room);

} // namespace baker::sound
