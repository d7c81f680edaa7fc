/*
 * Reads instruments and recipes from JSON into the plain structs of the synthesizer. The macros
 * generate the conversions both ways, with member names as keys, so renaming a member changes the
 * file format. Reading uses both directions: the record is written back and compared with the file
 * to find anything that was not understood.
 */
#include "sources.hpp"

#include "bakery.hpp"

#include <nlohmann/json.hpp>

namespace baker::sound {

// An unlisted name converts to the first pair, here the sine, without an error; the comparison in
// read() catches it.
NLOHMANN_JSON_SERIALIZE_ENUM(Wave, {{Wave::Sine, "sine"}, {Wave::Buzz, "buzz"}, {Wave::Noise, "noise"}})
NLOHMANN_JSON_SERIALIZE_ENUM(Format, {{Format::Mp3, "mp3"}, {Format::Wav, "wav"}})
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Band, centre, sharpness, level)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Wobble, rate, pitch, level)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Scatter, count, time, octaves, lastLevel)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Layer, wave, start, length, level, attack, ring, release,
                                                pitch, wobble, bands, scatter)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Mode, ratio, level, ring, attack)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Instrument, modes, strike, release)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Player, instrument, level, pan, octave, rollFrom)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Section, chords, play)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Score, tempo, swing, closingRest, players, chords, phrases,
                                                sections)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Room, level, ring)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Recipe, format, stereo, length, fadeOut, loudness, room,
                                                layers, score)

namespace {

/// A misspelt key or wave would otherwise fall back to its default unnoticed.
template <typename Record>
Record read(const std::filesystem::path& file) {
    using Json = nlohmann::json;
    const Json written =
        Json::parse(readFile(file), nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    Record record = written.get<Record>();
    // Defaults missing from the file appear as "add" and are fine. A misspelt key shows up as
    // "remove", and "buz" turned into "sine" as "replace", so both throw. Numbers compare by
    // value, so a 1 read into a double still matches.
    for (const Json& change : Json::diff(written, Json(record))) {
        if (change.at("op") != "add")
            throw std::runtime_error("not understood: " + change.at("path").get<std::string>());
    }
    return record;
}

} // namespace

// The file is one object whose keys are the instrument names that notes refer to.
Instruments readInstruments(const std::filesystem::path& file) {
    return read<Instruments>(file);
}

Recipe readRecipe(const std::filesystem::path& file) {
    return read<Recipe>(file);
}

} // namespace baker::sound
