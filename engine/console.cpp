/*
 * Passes each line to the sink as it is, adding a newline only on standard error.
 */
#include "engine/console.hpp"

#include <iostream>

namespace engine {

void Console::print(const std::string& line) const {
    if (sink_)
        sink_(line);
    else
        std::cerr << line << '\n';
}

} // namespace engine
