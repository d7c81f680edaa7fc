#pragma once

#include "frame/app.hpp"

namespace zumbar {

/// Sends messages to a developer's log server. Nothing in the finished game logs.
class HttpLogger {
public:
    explicit HttpLogger(App& app)
        : engine_(app.engine), address_(app.settings.loggerServer + "/vantx/logger") {}

    void log(const std::string& message) const;

private:
    engine::Engine& engine_;
    std::string address_;
};

} // namespace zumbar
