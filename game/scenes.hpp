#pragma once

#include "frame/app.hpp"
#include "screens/promote.hpp"

namespace zumbar {

/// The one place that knows every scene. Scenes themselves know each other only by name.
void defineScenes(App& app, Promote& promote);

} // namespace zumbar
