/*
 * Turns script text into commands and carries them out on a Driver. One table of verbs drives
 * everything: its argument patterns tell the parser what to accept, its function pointers do the
 * work, and its texts make up the help. Parsing checks the form of each command, while conditions
 * that depend on the game, such as being in a level, are checked when it is performed. Both kinds
 * of failure become a ScriptError with the line number.
 */
#include "playtest/script.hpp"

#include "engine/json.hpp"
#include "engine/numbers.hpp"
#include "engine/physics_view.hpp"
#include "game/scenes.hpp"
#include "playtest/monkey.hpp"
#include "playtest/sweep.hpp"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <iterator>
#include <span>
#include <sstream>

namespace playtest {
using namespace std::chrono_literals;

namespace {

// Keeps later conversions in range: 1e8 fits an int, which reaches about 2.1e9 where it has 32
// bits.
constexpr double kLargestNumber = 1e8;
constexpr Duration kTracePeriod = 100ms;

/// A command as it is being carried out.
struct Call {
    // The replay is set only by runScript; play leaves it empty, so a verb that calls it must be
    // skipped there.
    Driver& driver;
    const Command& command;
    std::ostream& output;
    Replay replay;

    Vec2 point(std::size_t index) const { return {command.numbers.at(index), command.numbers.at(index + 1)}; }
    Duration time(std::size_t index) const {
        return std::chrono::milliseconds(std::lround(command.numbers.at(index)));
    }
    void require(bool condition, const std::string& complaint) const {
        if (!condition)
            throw ScriptError(command.line, complaint);
    }
    // Asks the driver afresh each time, so a level that was left in the middle of a command is
    // noticed.
    zumbar::LevelScene& level() const {
        require(driver.level() != nullptr, command.verb + " needs a level");
        return *driver.level();
    }
};

void openLevel(const Call& call) {
    const float number = call.command.numbers.front();
    // The comparison comes first, so 1.5 is refused instead of being cut down to level 1.
    call.require(number == std::floor(number) && call.driver.openLevel(static_cast<int>(number)),
                 "there is no such level");
}

void printState(const Call& call) {
    const Driver& driver = call.driver;
    // The ordered type prints the keys in the order they are added. Outside a level only scene and
    // popup appear.
    nlohmann::ordered_json state{{"scene", driver.scene()}, {"popup", nullptr}};
    if (!driver.popUp().empty())
        state["popup"] = driver.popUp();
    if (zumbar::LevelScene* level = driver.level()) {
        const zumbar::GameState& game = driver.app.gameState;
        // A count below zero is printed as 0.
        state["lives"] = std::max(0, level->hud.getRemainingBalls());
        state["stars"] = game.scores.totalStarConsumed;
        state["sweets"] = game.scoreOfSweets;
        state["awake"] = game.isGorillaHit;
        state["holder"] = nullptr;
        if (const auto holder = level->ballmotion().isThrowable())
            state["holder"] = {std::lround(holder->x()), std::lround(holder->y())};
    }
    call.output << state.dump() << '\n';
}

void trace(const Call& call) {
    const auto print = [&call](std::string_view name, const engine::DisplayObject& object) {
        call.output << "  " << name << ' ' << std::lround(object.x()) << ',' << std::lround(object.y());
    };
    // Whole periods only: 250 gives lines for 100 and 200 and does not run the last 50 ms, and
    // less than 100 prints nothing.
    for (Duration elapsed = kTracePeriod; elapsed <= call.time(0); elapsed += kTracePeriod) {
        std::vector<std::pair<Vec2, float>> before;
        for (const auto& object : call.level().objects())
            before.emplace_back(object->position(), object->rotation());
        call.driver.wait(kTracePeriod);

        const zumbar::LevelScene& level = call.level();
        call.output << engine::inMilliseconds(elapsed);
        if (level.coconut->body.exists())
            print("thrown", *level.coconut);
        // Objects are matched by index with the snapshot taken before the wait; the smaller size
        // keeps the index inside both lists. What has neither moved nor turned since then is left
        // out.
        for (std::size_t i = 0; i < std::min(before.size(), level.objects().size()); ++i) {
            const zumbar::LevelObject& object = *level.objects()[i];
            if (!object.body.exists() || object.name.starts_with("wave") ||
                before[i] == std::pair(object.position(), object.rotation()))
                continue;
            print(object.name, object);
            call.output << '/' << std::lround(object.rotation());
        }
        call.output << '\n';
    }
}

void sweepThrows(const Call& call) {
    const Sweep sweep{
        .from = call.point(0), .to = call.point(2), .step = call.point(4), .linger = call.time(6)};
    call.require(bool(call.level().ballmotion().isThrowable()), "nobody holds the coconut");
    // With a step of 0 the release point would never pass the end of the grid, and printSweep
    // would not finish.
    call.require(sweep.step.x > 0 && sweep.step.y > 0, "the steps must be above 0");
    printSweep(call.replay, sweep, call.output);
}

struct Verb {
    std::string_view name;
    /// Either one word, in lower case, or numbers.
    std::string_view arguments;
    std::string_view purpose;
    void (*perform)(const Call&);
};

// The order here is the order in the help. An entry that writes files or needs a replay must also
// be named in play.
const std::array kVerbs{
    Verb{"level", "N", "opens a level, locked or not", openLevel},
    Verb{"scene", "name", "opens any scene that stands alone",
         [](const Call& c) {
             c.require(zumbar::opensAlone(c.command.word) && c.driver.open(c.command.word),
                       "there is no scene of that name that opens by itself");
         }},
    Verb{"wait", "MS", "runs that much game time", [](const Call& c) { c.driver.wait(c.time(0)); }},
    Verb{"tap", "X Y", "presses and releases", [](const Call& c) { c.driver.tap(c.point(0)); }},
    Verb{"drag", "X1 Y1 X2 Y2", "presses, moves and releases: a throw",
         [](const Call& c) { c.driver.drag(c.point(0), c.point(2)); }},
    Verb{"press", "X Y", "puts the finger down", [](const Call& c) { c.driver.press(c.point(0)); }},
    Verb{"move", "X Y", "moves it", [](const Call& c) { c.driver.move(c.point(0)); }},
    Verb{"release", "X Y", "lifts it", [](const Call& c) { c.driver.release(c.point(0)); }},
    Verb{"shot", "file.png", "writes what the player would see",
         [](const Call& c) {
             c.require(c.driver.draw().savePng(c.command.word), "cannot write " + c.command.word);
         }},
    Verb{"state", "", "prints one JSON line", printState},
    Verb{"shapes", "", "draws the level's collision shapes from now on",
         [](const Call& c) { c.level().front->add<engine::PhysicsView>(c.level().physics); }},
    Verb{"trace", "MS", "waits, printing where every moving body is ten times a second", trace},
    Verb{"monkey", "MS", "touches every screen and level at random for that long",
         [](const Call& c) { runMonkey(c.driver, c.time(0)); }},
    Verb{"sweep", "X1 Y1 X2 Y2 DX DY MS",
         "tries a throw for each release point of a grid, watching MS more after the coconut is back",
         sweepThrows},
};

// Every lookup goes through here, so an unknown verb is reported in the same way when parsing and
// when performing.
const Verb& verbOf(const Command& command) {
    const auto* const verb = std::ranges::find(kVerbs, command.verb, &Verb::name);
    if (verb == kVerbs.end())
        throw ScriptError(command.line, "unknown command \"" + command.verb + '"');
    return *verb;
}

std::vector<std::string> wordsOf(std::string_view text) {
    std::istringstream stream{std::string(text)};
    return {std::istream_iterator<std::string>(stream), {}};
}

Command parseCommand(int line, const std::vector<std::string>& words) {
    Command command{.line = line, .verb = words.front()};
    const Verb& verb = verbOf(command);
    const auto misuse = [&] {
        return ScriptError(line, "expected \"" + command.verb + ' ' + std::string(verb.arguments) + '"');
    };
    // The pattern is split like the line itself: "X1 Y1 X2 Y2" has four words, so a drag needs
    // five with its verb. A verb without arguments thus never enters the loop below, where the
    // first letter of its pattern is read.
    if (words.size() != wordsOf(verb.arguments).size() + 1)
        throw misuse();
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::optional<double> number = engine::parseNumber(words[i]);
        // A pattern in lower case stands for a name, which is kept as written even if it looks
        // like a number. Otherwise a number must be in range, and where MS is the only argument it
        // must not be negative; coordinates may be. A NaN fails the comparison and is refused.
        if (std::islower(verb.arguments.front()) != 0)
            command.word = words[i];
        else if (number && std::abs(*number) <= kLargestNumber && (*number >= 0 || verb.arguments != "MS"))
            command.numbers.push_back(static_cast<float>(*number));
        else
            throw misuse();
    }
    return command;
}

} // namespace

Script parseScript(std::istream& input) {
    Script script;
    int line = 0;
    for (std::string text; std::getline(input, text);) {
        // Counted before blank and comment lines are dropped, so that errors name the line as an
        // editor shows it.
        ++line;
        if (const std::vector<std::string> words = wordsOf(text.substr(0, text.find('#'))); !words.empty())
            script.push_back(parseCommand(line, words));
    }
    return script;
}

void runScript(const Script& script, const OptionsMaker& options, std::ostream& output) {
    Driver driver(options());
    for (const Command& command : script) {
        const auto replay = [&] {
            zumbar::GameOptions throwaway = options();
            // Without a directory the copy gets a temporary one, so it neither reads nor changes
            // the saves of the game being played.
            throwaway.engine.documents.clear();
            auto copy = std::make_unique<Driver>(silenced(std::move(throwaway)));
            // The range ends before the current command: for the fourth command, the first three
            // are played. This needs the loop variable to be a reference into the script, not a
            // copy.
            for (const Command& earlier : std::span(script.data(), &command))
                play(*copy, earlier);
            return copy;
        };
        verbOf(command).perform({driver, command, output, replay});
    }
}

void play(Driver& driver, const Command& command) {
    // A stream without a buffer drops whatever is written to it.
    std::ostream unheard(nullptr);
    // In a replay, a shot would write its file again, and a sweep would need a replay of its own.
    if (command.verb != "shot" && command.verb != "sweep")
        verbOf(command).perform({driver, command, unheard});
}

std::string describeCommands() {
    std::ostringstream text;
    // The verb and its pattern are joined before padding, so the width covers both. The longest,
    // that of sweep, has 26 characters, which leaves a gap of three.
    for (const Verb& verb : kVerbs)
        text << "  " << std::left << std::setw(29)
             << std::string(verb.name) + ' ' + std::string(verb.arguments) << verb.purpose << '\n';
    return text.str();
}

} // namespace playtest
