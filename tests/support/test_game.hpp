#pragma once

#include "playtest/driver.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace test {

using namespace std::chrono_literals;
using engine::Duration;
using engine::Handle;
using engine::Vec2;

/// A sound that started, and how it was asked to play.
struct Played {
    std::string file; ///< Its file name.
    engine::PlayOptions options;
};

/// What a game has printed and played. It outlasts the game.
struct Transcript {
    std::vector<std::string> lines;
    std::vector<Played> sounds;      ///< In the order they started.
    std::vector<std::string> opened; ///< Addresses opened outside the game.

    /// How many lines hold that text.
    int printed(std::string_view text) const;
    int played(std::string_view fileName) const;
    /// How that sound was last asked to play; unset if it never was.
    std::optional<engine::PlayOptions> lastPlayOf(std::string_view fileName) const;
};

/// A driven game that fails its test if it asks for a file that is missing or does not decode.
class TestGame : public Transcript, public playtest::Driver {
public:
    explicit TestGame(zumbar::GameOptions options = playtest::defaultOptions());
    ~TestGame();

    /// For the tests that take files away on purpose.
    bool expectsUnusableFiles = false;

    /// The objects of that kind that are on the display, back to front; hidden ones only on request.
    template <class T>
    std::vector<Handle<T>> all(bool hiddenToo = false) const {
        std::vector<Handle<T>> found;
        for (const auto& object : everything(hiddenToo))
            if (const Handle<T> match = object.template as<T>())
                found.push_back(match);
        return found;
    }
    /// Every line of bitmap or system text that is shown.
    std::vector<std::string> texts() const;
    /// Taps the system text that reads so: a button of an alert, or a link on a page that is not scrolled.
    void tapText(std::string_view text);

    /// Waits, with the game's clock standing still, until every request and any that it leads to is over.
    void finishRequests();
    /// The names of the analytics events so far.
    std::vector<std::string> events() const;

private:
    std::vector<Handle<engine::DisplayObject>> everything(bool hiddenToo) const;
};

/// A resource directory that links to the shipped one, and in which files can be replaced or taken away.
class ScratchResources {
public:
    ScratchResources();

    void write(const std::string& name, std::string_view content) const;
    void erase(const std::string& name) const;
    /// The default options with this directory as the resources.
    zumbar::GameOptions options() const;

private:
    playtest::TemporaryDirectory directory_;
};

} // namespace test
