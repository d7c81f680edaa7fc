#include "levels/mechanics/mechanics.hpp"

namespace zumbar {

void addMechanics(LevelScene& level) {
    // Pivots come first, since they make bodies that the others may retype.
    addPivotSlabs(level);
    addLooseThings(level);
    addReleaseSlabs(level);
    addSwingSlab(level);
    addBurstableWood(level);
    addMovingSlabs(level);
    addSlabButtons(level);
    addSponges(level);
    addSpaceTubes(level);
    addSpinningBodies(level);
    addSpikes(level);
}

} // namespace zumbar
