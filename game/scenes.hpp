#pragma once

#include "frame/app.hpp"
#include "screens/promote.hpp"

namespace zumbar {

/// The one place that knows every scene. Scenes themselves know each other only by name.
void defineScenes(App& app, Promote& promote);

/// Whether a scene of that name can be opened by itself, as `--scene` does. Pop-ups open only over a
/// level, and the blank and the "Loading..." scenes only on the way to another.
bool opensAlone(std::string_view name);

} // namespace zumbar
