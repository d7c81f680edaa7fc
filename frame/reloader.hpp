#pragma once

#include "frame/app.hpp"

namespace zumbar {

/// The picture between a level and its replay or its successor. The sprite sheet stays as it is.
class Reloader : public engine::Scene {
public:
    Reloader(App& app, const Handle<Group>& view);

private:
    engine::Scope scope_;
};

} // namespace zumbar
