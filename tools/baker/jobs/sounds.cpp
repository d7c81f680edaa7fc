/*
 * Renders each sound recipe to audio and writes it as WAV or MP3, as the recipe's format asks.
 */
#include "jobs/jobs.hpp"
#include "sound/encoding.hpp"
#include "sound/sources.hpp"

namespace baker {
namespace {

// Only the file name goes into the output path, not the folder, so effects and tunes have to
// differ in name.
void bakeSound(const Bakery& bakery, const std::filesystem::path& source) {
    const sound::Recipe recipe = sound::readRecipe(source);
    const sound::Channels channels =
        sound::render(recipe, sound::readInstruments(bakery.art() / "sounds/instruments.json"));
    if (recipe.format == sound::Format::Wav)
        bakery.write(source.filename().replace_extension(".wav"), sound::encodeWav(channels));
    else
        bakery.write(source.filename().replace_extension(".mp3"), sound::encodeMp3(channels));
}

} // namespace

void bakeSounds(const Bakery& bakery) {
    for (const char* folder : {"sounds/effects", "sounds/tunes"}) {
        for (const auto& source : bakery.sources(folder, ".json")) {
            try {
                bakeSound(bakery, source);
            } catch (const std::exception& error) {
                // Adds the source's path to the message, since the inner error may not name it.
                // The first failure ends the job.
                throw std::runtime_error("baking " + source.string() + ": " + error.what());
            }
        }
    }
}

} // namespace baker
