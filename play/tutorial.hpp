/*
 * The pulse starts in the constructor and goes on until stop cancels the scope that holds its
 * tweens.
 */
#pragma once

#include "frame/app.hpp"

namespace zumbar {

/// Pulses a hint picture.
class Tutorial {
public:
    Tutorial(App& app, Handle<engine::DisplayObject> hint);

    void stop() { scope_.cancelAll(); }

private:
    void pulse(bool grows);

    engine::Scope scope_;
    Handle<engine::DisplayObject> object_;
};

} // namespace zumbar
