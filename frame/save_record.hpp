#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zumbar {

/// The content of "scores.json". Keys that the game does not know are kept and written back.
class SaveRecord {
public:
    /// Every level at "0", and level 1 playable.
    static SaveRecord fresh();
    /// Nothing unless the text is a JSON object.
    static std::optional<SaveRecord> parse(std::string_view text);
    /// Always with a key for every level.
    std::string toJson() const;

    /// The highest playable level, from 1 to 31; nothing in a record that holds no progress.
    std::optional<int> levelsCleared() const;
    void setLevelsCleared(int level);

    /// 0 if it is missing or no number.
    int levelScore(int level) const;
    void setLevelScore(int level, int score);

private:
    double numberAt(const std::string& key) const;

    /// Each value as JSON text.
    std::map<std::string, std::string> values_;
};

} // namespace zumbar
