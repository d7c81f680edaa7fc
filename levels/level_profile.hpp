#pragma once

#include "engine/physics.hpp"
#include "levels/key.hpp"

#include <array>
#include <optional>
#include <variant>
#include <vector>

namespace zumbar {

/// Which striking bodies count.
enum class StrikeFilter : std::uint8_t { anyBody, coconutOnly, notRoundStone };

// Bodies

inline constexpr engine::Material kPlainMaterial{.density = 0.5F, .friction = 0.6F, .bounce = 0.1F};

struct TypeRule {
    Key key;
    engine::BodyType bodyType;
    float bounce = 0.2F; ///< Read by the one-shape rule only.
};

struct RoundBody {
    float radius;
    engine::Material material = kPlainMaterial;
};

struct PropCircle {
    Key key;
    engine::BodyType bodyType;
    RoundBody body;
    /// Otherwise the image's layout type must spell the circle's body type.
    bool whateverItsType = false;
};

// Mechanics, each with a file of its own in mechanics/

struct SpinningBody {
    Key key;
    float spinRate; ///< Degrees a second, clockwise.
    bool makesKinematic = false;
    bool burstsCoconut = false;
};

enum class WoodOutcome : std::uint8_t { destroyCoconut, returnCoconut };

struct ReleaseSlab {
    enum class Trigger : std::uint8_t { onStrike, atLoad };

    std::string_view slabName;
    Trigger trigger = Trigger::onStrike;
    float forceThreshold = 0.1F;
    std::string_view strikeSound;
    std::string_view alsoReleases;
};

struct PivotJoint {
    /// Values of the "pivot1" attribute. With one key for both, the first image of each value is the base.
    Key baseKey{"pivot1", "pivotbody", true};
    Key armKey = baseKey;
    engine::Vec2 anchor;
    float lowerLimit;
    float upperLimit;
    float armFriction = kPlainMaterial.friction;
};

/// What turns a moving slab round, and with it which images are moving slabs.
enum class ReversalRule : std::uint8_t {
    boundSigns, ///< "movingslab": one sign for all lower bounds, one for all upper bounds.
    slabSigns,  ///< "movingslab": one sign for the first slab, one for the others.
    timed,      ///< "bidirectionHorizontalMovingSlab": a timer.
    sharedSign  ///< "horizontalMovingSlab": all turn when any reaches a limit.
};

struct SpongePulse {
    std::string_view spongeType;
    engine::ContactPhase pulsePhase = engine::ContactPhase::began;
};

struct PressFrames {
    /// Below the folder of button pictures; "#" stands for the frame number.
    std::string_view pattern;
    engine::Size size;
};

struct LevelButton {
    std::string_view buttonName;
    PressFrames pressFrames;
    float forceThreshold = 0.1F;
};

enum class Axis : std::uint8_t { x, y };
enum class Arrival : std::uint8_t { none, stopSlabSound, levelFailCheck };

struct SlabTween {
    Axis coordinate;
    float target;
    engine::Duration durationMs;
    bool relative = false;
    bool startsSlabSound = false;
    Arrival onArrival = Arrival::none;
};

struct SlabPush {
    engine::Vec2 pushVelocity;
    /// The slab stops at the first check that finds it at `xAtLeast`; without one, at the very first check.
    engine::Duration checkEveryMs;
    std::optional<float> xAtLeast;
};

struct ButtonStep {
    std::string_view button;
    engine::Duration delayMs;
    std::string_view slabName;
    std::variant<SlabTween, SlabPush> move;
    /// What the slab's body is made at load, whatever the layout says.
    std::optional<engine::BodyType> slabBodyType;
};

struct TubeSpin {
    float spinStep;
    engine::Duration spinPeriod;
};

struct Tube {
    Key key;
    TubeSpin spin;
    /// Without one the tube only lets bodies out.
    std::optional<engine::Vec2> exitPoint;
    bool keepsOffset = false;
    bool hidesOnEntry = false;
};

/// Angular velocities for a swing slab that leans back past `rotationThreshold`, and for any other.
struct SwingSlabKick {
    float rotationThreshold;
    float whenBelow;
    float otherwise;
};

/// Everything in which one level differs from another, apart from its layout.
struct LevelProfile {
    int level = 0;

    bool hasTutorialHint = false;
    bool hasSkyAnimation = true;
    bool stopsBirdsOnGorillaContact = true;
    bool hasWaterWaves = true;
    std::optional<Key> spikeBurstKey = typed("spikes");
    StrikeFilter spikeBurstFilter = StrikeFilter::anyBody;
    /// A strike on spikes costs a life even when the thrown coconut is gone.
    bool spikesOutlastCoconut = false;
    StrikeFilter gorillaContactFilter = StrikeFilter::anyBody;
    bool advancesLevelsCleared = true;
    bool wakeRemovesLooseCoconut = false;
    bool exactSweetNames = false;
    std::optional<std::array<engine::Vec2, 2>> firePoints;

    float plainFriction = kPlainMaterial.friction;
    float plainDynamicBounce = kPlainMaterial.bounce;
    std::optional<RoundBody> looseCoconutBody;
    /// The types of "irregular" images that give a kinematic body. "dynamic" gives a dynamic one, and
    /// every other type a static one.
    std::vector<Key> polygonTypeMap;
    /// Goes before the map for an image with exactly one outline. The first match wins.
    std::vector<TypeRule> oneShapeRule = {{typed("spikes"), engine::BodyType::Static},
                                          {typed("gorilla"), engine::BodyType::Kinematic}};
    bool twoShapeSpikesOnly = false;
    std::optional<float> tubeBodyRadius;
    std::vector<PropCircle> propCircles;

    std::vector<SpinningBody> spinningBodies;
    bool rotatingSpikes = false;
    std::optional<WoodOutcome> burstableWoodOutcome;
    std::vector<ReleaseSlab> releaseSlabs;
    std::vector<PivotJoint> pivotJoints;
    std::optional<ReversalRule> movingSlabs;
    std::vector<LevelButton> buttons;
    std::vector<ButtonStep> buttonSteps;
    std::vector<Tube> tubes;
    std::vector<SpongePulse> spongePulses;
    bool noSleepAttribute = false;
    std::optional<SwingSlabKick> swingSlabKick;
    bool leverType = false;
    std::optional<Key> woodenBoxKey;
    bool hasSlabOverLand = false;
    std::optional<engine::BodyType> roundStoneBodyType;
};

/// For a level from 1 to kLevelCount.
const LevelProfile& levelProfile(int level);
/// The bodies of the sandbox scene, which has no mechanics.
const LevelProfile& sandboxProfile();

} // namespace zumbar
