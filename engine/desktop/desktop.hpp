#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// Makes memory for pictures cheap to come by. To be called first thing.
void prepareHeap();

/// Where the running program's file lies.
std::filesystem::path programDirectory();
/// Where programs keep the user's data. Throws std::runtime_error if the user has no home.
std::filesystem::path userDataDirectory();
/// Hands the address, as one argument and without a shell, to the desktop's browser or store.
void openOnDesktop(const std::string& address);

} // namespace engine
