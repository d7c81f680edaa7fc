/*
 * Appends a line with the time and the event's name, rewriting the whole log.
 */
#include "engine/services/analytics.hpp"

#include <ctime>

namespace engine {

void Analytics::logEvent(std::string_view name) const {
    if (!isStarted_)
        return;
    std::string log = files_.readDocument(kFile).value_or("");
    log.append(std::to_string(std::time(nullptr))).append("\t").append(name).append("\n");
    // Cuts after a line break, so no partial line is left in front.
    if (log.size() > kSizeLimit)
        log.erase(0, log.find('\n', log.size() - kSizeLimit) + 1);
    files_.writeDocument(kFile, log);
}

} // namespace engine
