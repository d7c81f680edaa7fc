/*
 * Starts a program with posix_spawnp in its own temporary directory, sends its output and errors
 * to files there, and reads them back on request. The process id ties the steps together: it is
 * nonzero from a successful spawn until wait() has reaped the child, and signals are sent only in
 * that time. Waiting is done by polling, so a stuck child costs a minute and does not hang the
 * run.
 */
#include "process.hpp"

#include "engine/files.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace test {
using namespace std::chrono_literals;

bool eventually(const std::function<bool()>& condition) {
    for (const auto limit = std::chrono::steady_clock::now() + 1min; !condition();
         std::this_thread::sleep_for(20ms))
        if (std::chrono::steady_clock::now() > limit)
            return false;
    return true;
}

Process::Process(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // File actions run in the order they are added, so the change of directory must come first for
    // the relative names below to land there.
    posix_spawn_file_actions_addchdir_np(&actions, directory_.path().c_str());
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "output", O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "errors", O_WRONLY | O_CREAT, 0600);
    const int error = posix_spawnp(&id_, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::system_error(error, std::generic_category(), command[0]);
}

Process::~Process() {
    terminate();
    wait();
    if (id_ != 0)
        kill(id_, SIGKILL);
}

void Process::terminate() const {
    if (id_ != 0)
        kill(id_, SIGTERM);
}

std::optional<int> Process::wait() {
    int status = 0;
    if (id_ == 0 || !eventually([&] { return waitpid(id_, &status, WNOHANG) == id_; }))
        return std::nullopt;
    // Once the child is reaped, the system may give its number to another process, which a later
    // kill() would then hit.
    id_ = 0;
    return WIFEXITED(status) ? std::optional(WEXITSTATUS(status)) : std::nullopt;
}

std::string Process::output() const {
    return engine::readFile(directory_.path() / "output").value_or("");
}

std::string Process::errors() const {
    return engine::readFile(directory_.path() / "errors").value_or("");
}

} // namespace test
