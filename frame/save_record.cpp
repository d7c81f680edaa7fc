/*
 * Keeps saved progress as a map from key to JSON text, so values the game does not know survive
 * parse and toJson. Reading goes through numberAt, which takes numbers and numeric strings alike,
 * and the callers clamp the result to their own range.
 */
#include "frame/save_record.hpp"

#include "engine/json.hpp"
#include "engine/numbers.hpp"
#include "frame/names.hpp"

#include <algorithm>

namespace zumbar {
using engine::Json;

namespace {

constexpr const char* kLevelsCleared = "levels_cleared";
/// Far beyond any real score, and small enough for thirty of them to add up.
constexpr double kLargestScore = 50'000'000;

std::string keyOf(int level) {
    return "level" + std::to_string(level);
}

} // namespace

SaveRecord SaveRecord::fresh() {
    SaveRecord record;
    // Stored as a JSON string, while setLevelsCleared stores a number; numberAt reads both.
    record.values_[kLevelsCleared] = Json("1").dump();
    return record;
}

std::optional<SaveRecord> SaveRecord::parse(std::string_view text) {
    const Json json = engine::parseJson(text);
    if (!json.is_object())
        return std::nullopt;
    SaveRecord record;
    for (const auto& [key, value] : json.items())
        record.values_[key] = value.dump();
    return record;
}

std::string SaveRecord::toJson() const {
    Json json;
    // The zeros go in first, so that stored values replace them and only missing levels keep "0".
    for (int level = 1; level <= kLevelCount; ++level)
        json[keyOf(level)] = "0";
    for (const auto& [key, value] : values_)
        json[key] = engine::parseJson(value);
    return json.dump();
}

std::optional<int> SaveRecord::levelsCleared() const {
    if (!values_.contains(kLevelsCleared))
        return std::nullopt;
    // A stored 40 becomes 31, and a value that is no number counts as 0 and becomes 1.
    return static_cast<int>(std::clamp<double>(numberAt(kLevelsCleared), 1, kLevelCount + 1));
}

void SaveRecord::setLevelsCleared(int level) {
    values_[kLevelsCleared] = Json(level).dump();
}

int SaveRecord::levelScore(int level) const {
    // Clamped before the cast, because a double outside the range of int has no defined
    // conversion. Thirty scores at the limit make 1,500,000,000, which still fits a 32-bit int.
    return static_cast<int>(std::clamp(numberAt(keyOf(level)), -kLargestScore, kLargestScore));
}

void SaveRecord::setLevelScore(int level, int score) {
    values_[keyOf(level)] = Json(std::to_string(score)).dump();
}

double SaveRecord::numberAt(const std::string& key) const {
    const auto found = values_.find(key);
    const Json value = found == values_.end() ? Json() : engine::parseJson(found->second);
    if (value.is_string())
        return engine::parseNumber(value.get<std::string>()).value_or(0);
    return value.is_number() ? value.get<double>() : 0;
}

} // namespace zumbar
