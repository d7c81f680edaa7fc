/*
 * Command-line front end that either runs a script and prints its output, or takes it as a level's
 * solution and prints what the checks complain of. The options are parsed first, then the script
 * is read, and a maker built from the options gives every game the same settings. The exit code is
 * 0 for success, 1 for failed checks and 2 for bad usage or a standard exception that reaches
 * main.
 */
#include "game/window_option.hpp"
#include "playtest/level_checks.hpp"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

namespace {

constexpr int kCheckFailed = 1;
constexpr int kBadUse = 2;

playtest::Script readScript(const std::string& path) {
    std::ifstream file(path);
    // For - it does not matter whether a file of that name opened, as standard input is read
    // instead.
    if (path != "-" && !file)
        throw std::runtime_error("cannot read " + path);
    return playtest::parseScript(path == "-" ? std::cin : file);
}

int check(const playtest::Script& solution, const playtest::OptionsMaker& options) {
    playtest::Complaints complaints = playtest::checkSolution(solution, options);
    // The other two checks need a level to open. A script that starts otherwise has already drawn
    // a complaint from checkSolution, so it still fails.
    if (!solution.empty() && solution.front().verb == "level") {
        const auto level = static_cast<int>(solution.front().numbers.front());
        std::ranges::copy(playtest::checkRest(level, options), std::back_inserter(complaints));
        const int wins = playtest::countFairWins(solution, options);
        std::cout << "fairness: " << wins << " of " << playtest::kFairnessRuns << " unsteady runs win\n";
        // 35 wins of 50 pass, 34 do not.
        if (wins < playtest::kFairWins)
            complaints.emplace_back("it is not fair");
    }
    for (const std::string& complaint : complaints)
        std::cout << "FAILED: " << complaint << '\n';
    return complaints.empty() ? 0 : kCheckFailed;
}

int runPlaytest(int argc, char** argv) {
    const zumbar::GameOptions defaults = playtest::defaultOptions();
    std::string documents;
    std::string resources = defaults.engine.resources;
    engine::PixelSize window = defaults.engine.windowSize;
    std::optional<std::uint32_t> seed = defaults.seed;
    bool isCheck = false;
    std::string scriptPath;

    CLI::App cli("Plays the game from a script, without a window or sound, as fast as it can.");
    cli.add_option("--documents", documents, "Where the game saves (default: a fresh temporary directory)");
    cli.add_option("--resources", resources, "The resource directory")->check(CLI::ExistingDirectory);
    zumbar::addWindowOption(cli, window);
    cli.add_option("--seed", seed, "Seeds the birds and the bobbing of sweets");
    cli.add_flag(
        "--check", isCheck,
        "Takes the script as a level's solution, and checks that it wins, is fair, and that the level rests");
    cli.add_option("script", scriptPath, "A file of commands, or - for standard input")->required();
    cli.footer("Commands, one a line; # starts a comment; positions are in content units:\n" +
               playtest::describeCommands());
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError, with exit code 0; the library's other
        // codes all become 2.
        return cli.exit(error) == 0 ? 0 : kBadUse;
    }

    // Refers to the variables above, so it must be called after parsing. Without --documents the
    // path stays empty, and the Driver gives each game a temporary directory.
    const auto options = [&] {
        zumbar::GameOptions made = playtest::defaultOptions();
        made.engine.documents = documents;
        made.engine.resources = resources;
        made.engine.windowSize = window;
        made.seed = seed;
        return made;
    };
    const playtest::Script script = readScript(scriptPath);
    if (isCheck)
        return check(script, options);
    playtest::runScript(script, options, std::cout);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return runPlaytest(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return kBadUse;
    }
}
