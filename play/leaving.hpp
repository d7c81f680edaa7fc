#pragma once

#include "frame/app.hpp"

namespace zumbar {

/// Leaves the running level for the replay scene or the level select.
void leaveLevel(App& app, std::string_view target);

/// Marks the level as lost and opens the level-failed pop-up a moment later, unless by then `isSpared`.
void failLevel(App& app, engine::Scope& scope, const std::function<bool()>& isSpared = {});

} // namespace zumbar
