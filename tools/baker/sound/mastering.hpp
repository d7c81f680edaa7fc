#pragma once

#include "signal.hpp"

namespace baker::sound {

/// Removes what no speaker plays, brings the end down to silence and sets the loudest fifth of a second to
/// `loudness` (dB below full scale, weighted for the ear). Throws if the sound is silent or would clip.
void master(Channels& channels, double loudness, double fadeOut);

} // namespace baker::sound
