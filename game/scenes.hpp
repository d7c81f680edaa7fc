#pragma once

#include "frame/app.hpp"

namespace zumbar {

/// The one place that knows every scene. Scenes themselves know each other only by name.
void defineScenes(App& app);

} // namespace zumbar
