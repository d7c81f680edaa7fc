/*
 * Reads the command line and runs the chosen baking jobs, with an exit code of 1 if one throws.
 */
#include "bakery.hpp"
#include "jobs/jobs.hpp"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <iostream>

namespace {

std::vector<std::string> jobNames() {
    std::vector<std::string> names;
    for (const baker::Job& job : baker::kJobs)
        names.emplace_back(job.name);
    return names;
}

} // namespace

int main(int argc, char** argv) {
    // Holds every job at first, so that naming none runs them all. Names on the command line
    // replace this list.
    std::vector<std::string> chosen = jobNames();
    std::string only;
    std::string root = PROJECT_ROOT;

    CLI::App app{"Bakes the sources in art/ into assets/."};
    app.add_option("jobs", chosen, "The jobs to run (default: all)")->check(CLI::IsMember(jobNames()));
    app.add_option("--only", only, "Bake only the sources whose path contains this text");
    app.add_option("--root", root, "The folder that holds art/ and assets/")->check(CLI::ExistingDirectory);
    // The macro returns from main by itself after a parsing error or a request for help.
    CLI11_PARSE(app, argc, argv);

    try {
        const baker::Bakery bakery{root, only};
        for (const baker::Job& job : baker::kJobs) {
            // Jobs run in the order of kJobs, not of the command line, and a job named twice runs
            // once.
            if (std::ranges::count(chosen, job.name) > 0)
                job.run(bakery);
        }
    } catch (const std::exception& error) {
        std::cerr << "baker: " << error.what() << '\n';
        return 1;
    }
}
