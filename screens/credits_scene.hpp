#pragma once

#include "screens/credits_roll.hpp"

namespace zumbar {

/// The credits on a screen of their own. Nothing leads here: the main menu rolls them over itself.
class CreditsScene : public engine::Scene {
public:
    CreditsScene(App& app, const Handle<Group>& view);

private:
    std::optional<CreditsRoll> roll_;
};

} // namespace zumbar
