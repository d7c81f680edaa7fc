/*
 * Renders a recipe from start to finish: layers and notes are mixed into the channels, cut or
 * padded to the final length, given a room and mastered. One random generator serves the whole
 * render, so layers come before notes in its sequence.
 */
#include "recipe.hpp"

#include "mastering.hpp"

#include <cmath>

namespace baker::sound {
namespace {

/// Pans at constant power. A mono sound should leave `pan` at 0.
void place(Channels& channels, const Samples& samples, double start, double pan) {
    for (std::size_t i = 0; i < channels.size(); ++i)
        mixInto(channels[i], samples, toSamples(start), std::sqrt(i == 0 ? 1 - pan : 1 + pan));
}

} // namespace

Channels render(const Recipe& recipe, const Instruments& instruments) {
    Random random;
    Channels channels(recipe.stereo ? 2 : 1);
    place(channels, renderLayers(recipe.layers, random), 0, 0);
    for (const Note& note : perform(recipe.score, random))
        place(channels, renderNote(named(instruments, note.instrument), note, random), note.start, note.pan);

    // The length must be set before the room is added, since the echoes only fill existing
    // samples. Mastering comes last so that its loudness and fade include them.
    for (Samples& channel : channels)
        channel.resize(toSamples(recipe.length > 0 ? recipe.length : secondsOf(recipe.score)));
    addRoom(channels, recipe.room);
    master(channels, recipe.loudness, recipe.fadeOut);
    return channels;
}

} // namespace baker::sound
