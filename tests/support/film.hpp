#pragma once

#include "support/test_game.hpp"

namespace test {

/// What the player sees and hears, written as text that a person can read and review: at each look,
/// every shown object back to front, one a line and indented under its group, and the sounds that
/// started since the look before. After the first look only the lines that changed are written.
class Film {
public:
    explicit Film(const TestGame& game) : game_(game) {}

    void look(std::string_view heading);
    const std::string& text() const { return text_; }

private:
    const TestGame& game_;
    std::vector<std::string> lastFrame_;
    std::size_t soundsHeard_ = 0;
    std::string text_;
};

/// Compares a film with its reviewed record in `tests/films/`. With ZUMBAR_RECORD_FILMS set in the
/// environment it writes the record instead, for a person to review in the change.
void expectRecorded(const Film& film, const std::string& name);

} // namespace test
