#pragma once

#include "signal.hpp"

#include <string>

namespace baker::sound {

/// The bytes of an MP3 file, with the tag that lets a decoder drop the padding and loop without a gap.
std::string encodeMp3(const Channels& channels);

/// The bytes of a 16-bit WAV file.
std::string encodeWav(const Channels& channels);

} // namespace baker::sound
