/*
 * Holds the numbers and rules that set one level apart from another, as a table that is built once
 * and handed out by reference. Shared keys, circle bodies, button pictures and small functions
 * keep the entries short, and a field that an entry does not name keeps the default of
 * LevelProfile. Body creation reads its type map, one-outline rules, prop circles, tube radius and
 * coconut body from a profile, so a changed key or radius changes collisions. Levels are looked up
 * by number, counted from 1; the sandbox has a profile of its own.
 */
#include "levels/level_profile.hpp"

#include "frame/names.hpp"

namespace zumbar {
using namespace std::chrono_literals;

namespace {

using enum engine::BodyType;
using enum StrikeFilter;
using enum WoodOutcome;
using enum Arrival;
using engine::Vec2;

// Says outright that an optional field is empty, which is not the same as leaving the field out.
// Levels 2, 6 and 7, for example, have no spikeBurstKey at all, while levels 1 and 3 do not
// mention it and so keep whatever LevelProfile sets.
constexpr auto kNone = std::nullopt;

// Must equal the whole type. The three list makers below all include this key, and each of them
// makes an outlined gorilla kinematic.
constexpr Key kGorilla = typed("gorilla");
// Looks at the type, unlike the key on the name "spikes" that levels 25 and 30 use for
// spikeBurstKey. Both one-outline rule lists below keep these bodies static.
constexpr Key kSpikes = typed("spikes");
// kSpikes compares the whole type and so does not catch these; they need a key of their own.
// Levels 10, 13 and 30 list it in polygonTypeMap, which makes such outlines kinematic. Level 30
// also uses dullPads, which is applied after the map, so there a single outline ends up static
// while two to eight outlines stay kinematic.
constexpr Key kRoundSpikes = typed("roundspikes");
// As a prefix it takes in numbered types such as "spounge1". It does not match "roundspounge",
// which begins differently; levels 13, 15 and 28 turn that one into a circle through propCircles.
// The comparison goes by character, so the spelling here and in the layout must agree.
constexpr Key kSponges = typePrefix("spounge");
// Serves the rules for outlined tubes, by type. Round tube bodies do not depend on it: plainBody
// tests the name for the same prefix and needs a tubeBodyRadius as well. The `tubes` entries pick
// out single tubes with keys of their own, by name in level 7 and by type in level 12.
constexpr Key kTubes = typePrefix("spacetube");
// Without this key in polygonTypeMap an outlined fan would become static, because its type is not
// "dynamic". Level 27 is the one that also lists it among its spinning bodies, at a rate of -50.
constexpr Key kFan = typed("rotatingFan");
// The type in the layout decides which way a stone turns: level 10 spins this one at 60 and the
// other at -60. Levels 13 and 30 make both kinds kinematic but spin only this one, at 60 and 50.
constexpr Key kStoneCw = typed("rotatingCshapeStone-CW");
// Listed beside kStoneCw in the type maps of levels 10, 13 and 30. The keys compare whole types,
// so neither stands in for the other, and an outlined stone missing from the map would become
// static.
constexpr Key kStoneCcw = typed("rotatingCshapeStone-CCW");

// Gives only a radius, so the material is the default of RoundBody. plainBody takes the coconut's
// body as it is, without the profile's plainFriction or plainDynamicBounce; level 20 therefore
// states its friction of 0.9 both for plain bodies and in its coconut. Levels that need another
// size or material write out a RoundBody, as level 6 does with radius 3.5.
constexpr RoundBody kLooseCoconut{7};
// Levels 15 and 28 and the sandbox use it with whateverItsType set, so the sponge becomes a
// kinematic circle even if its type is not one of the plain ones. Level 13 has the same radius but
// states its own material, with a bounce of 1.2.
constexpr RoundBody kRoundSponge{32};

// Each set joins a path to its size, so a level picks both with one name and cannot pair a picture
// with the size of another direction. Level 16 uses two sets at once, kRight for its first button
// and kUp for its second.
constexpr PressFrames kLeft{"left/btn-#.png", {22, 18}};
// The two sides are those of kLeft and kRight exchanged, {18, 22} for {22, 18}.
constexpr PressFrames kUp{"up/btn-#.png", {18, 22}};
constexpr PressFrames kRight{"right/btn-#.png", {22, 18}};
// Level 26 takes only the size from here and names its own two pictures, so a new size reaches its
// buttons too, while a new path reaches only level 15.
constexpr PressFrames kAngled{"angled/btn-#.png", {24, 25}};

// With two parameters, an entry that gives one point does not compile; a braced array would fill
// the gap with a default point. The order is kept: level 1 has (379, 218) first and (460, 220)
// second. Level 10 does not call this and keeps the default points.
constexpr std::array<Vec2, 2> fires(Vec2 first, Vec2 second) {
    return {first, second};
}

/// The usual kinematic types, and some more.
std::vector<Key> padsAnd(std::vector<Key> more = {}) {
    // The usual keys go behind the extra ones, but the order has no effect, since polygonTypeOf
    // only asks whether any key matches. With kFan given, the list holds fan, gorilla, sponges and
    // tubes; with nothing given, the last three. A match makes an outlined body kinematic even if
    // the image's own type says "static" or "dynamic".
    more.insert(more.end(), {kGorilla, kSponges, kTubes});
    // The parameter belongs to this function, so the return moves the list out instead of copying
    // it.
    return more;
}

/// Nothing made of one outline is springier than land.
std::vector<TypeRule> dullPads() {
    // Becomes a oneShapeRule, which polygonBody consults only for an image with exactly one
    // outline. Such a gorilla turns kinematic and takes the default bounce of TypeRule, while the
    // density of 1.6 and the friction of 0.5 stay from the heavy material. With two or more
    // outlines these rules are passed over and polygonTypeOf has the last word. No type matches
    // two of the keys, so the order is free.
    return {{kSpikes, Static},
            {kRoundSpikes, Static},
            {kGorilla, Kinematic},
            {kSponges, Kinematic},
            {kTubes, Kinematic}};
}

// Only gorilla and sponges receive the bounce. Tubes have no rule here, so a tube of one outline
// keeps the 0.2 of the heavy material; level 7, whose tubes are to bounce at 1.2 like the rest,
// lists its rules itself. Level 28 passes 0.7, and levels 5, 13, 15 and 18 pass 1.2.
std::vector<TypeRule> springyPads(float bounce) {
    // Round spikes are left to polygonTypeOf: in level 13, whose map lists them, they are
    // kinematic even with one outline, where dullPads would make them static.
    return {{kSpikes, Static}, {kGorilla, Kinematic, bounce}, {kSponges, Kinematic, bounce}};
}

// Finds the bodies of a joint by an attribute of its own, whatever their name and type. Level 24
// uses it to keep three joints apart: two share the base "pivotbody12" and differ in the arm, and
// the third has the base "pivotbody3" and the default arm key. The key keeps a view of `value`, so
// pass text that lasts, such as a literal.
constexpr Key pivot(std::string_view value) {
    // The whole value must match. As a prefix, "pivotbody1" would also accept "pivotbody12", and
    // the first joint's arm key would fit its own base.
    return {"pivot1", value};
}

// clang-format off
std::array<LevelProfile, kLevelCount> makeProfiles() { return {{
    {.level = 1,
     .hasTutorialHint = true,
     .hasWaterWaves = false,
     .spikesOutlastCoconut = true,
     .exactSweetNames = true,
     .firePoints = fires({379, 218}, {460, 220})},

    {.level = 2,
     .spikeBurstKey = kNone,
     .firePoints = fires({152, kH - 287}, {261, kH - 287}),
     .releaseSlabs = {{.slabName = "slab", .strikeSound = "lvl2_pivotSlabSound.mp3"}},
     .pivotJoints = {{.anchor = {283, 220}, .lowerLimit = -90, .upperLimit = 90}}},

    {.level = 3,
     .hasSkyAnimation = false,
     .stopsBirdsOnGorillaContact = false,
     .spikesOutlastCoconut = true,
     .firePoints = fires({379, kH - 228}, {464, kH - 228}),
     .movingSlabs = ReversalRule::boundSigns},

    {.level = 4,
     .hasTutorialHint = true,
     .spikesOutlastCoconut = true,
     .firePoints = fires({343, kH - 236}, {451, kH - 236}),
     .looseCoconutBody = RoundBody{4},
     .burstableWoodOutcome = destroyCoconut,
     .releaseSlabs = {{.slabName = "slab", .trigger = ReleaseSlab::Trigger::atLoad}},
     .pivotJoints = {{.anchor = {250, 78}, .lowerLimit = 0, .upperLimit = 90}}},

    {.level = 5,
     .hasTutorialHint = true,
     .hasWaterWaves = false,
     .spikesOutlastCoconut = true,
     .firePoints = fires({353, kH - 268}, {461, kH - 270}),
     .oneShapeRule = springyPads(1.2F),
     .spongePulses = {{"spounge1"}, {"spounge2"}}},

    {.level = 6,
     .hasTutorialHint = true,
     .spikeBurstKey = kNone,
     .firePoints = fires({360, kH - 125}, {440, kH - 125}),
     .looseCoconutBody = RoundBody{3.5F, {.density = 1, .friction = 0.6F, .bounce = 0.4F}},
     .releaseSlabs = {{.slabName = "slab"}},
     .buttons = {{"button1", kLeft}, {"button2", kLeft}},
     .buttonSteps = {{"button1", 500ms, "slidingslab1", SlabTween{Axis::y, 172, 4000ms}},
                     {"button2", 0ms, "slidingslab2", SlabPush{{50, 0}, 200ms, 317}}}},

    {.level = 7,
     .hasTutorialHint = true,
     .spikeBurstKey = kNone,
     .spikesOutlastCoconut = true,
     .firePoints = fires({363, kH - 227}, {461, kH - 228}),
     .looseCoconutBody = kLooseCoconut,
     .oneShapeRule = {{kSpikes, Static}, {kGorilla, Kinematic, 1.2F}, {kSponges, Kinematic, 1.2F},
                      {kTubes, Kinematic, 1.2F}},
     .tubeBodyRadius = 12.5F,
     .propCircles = {{namePrefix("roundspike"), Dynamic, {36}}},
     .spinningBodies = {{.key = namePrefix("roundspike"), .spinRate = 50, .makesKinematic = true,
                         .burstsCoconut = true}},
     .tubes = {{.key = named("spacetube1"), .spin = {-65, 60ms}, .exitPoint = Vec2{102, kH - 276},
                .hidesOnEntry = true},
               {.key = named("spacetube2"), .spin = {-65, 60ms}, .exitPoint = Vec2{195, kH - 47},
                .hidesOnEntry = true}},
     .spongePulses = {{"spounge1"}}},

    {.level = 8,
     .hasWaterWaves = false,
     .spikeBurstFilter = coconutOnly,
     .spikesOutlastCoconut = true,
     .firePoints = fires({162, kH - 92}, {241, kH - 92}),
     .looseCoconutBody = kLooseCoconut,
     .oneShapeRule = dullPads(),
     .twoShapeSpikesOnly = true,
     .propCircles = {{named("rotatingwoodblock"), Kinematic, {12}}},
     .spinningBodies = {{.key = named("rotatingwoodblock"), .spinRate = 500, .makesKinematic = true}},
     .burstableWoodOutcome = returnCoconut,
     .noSleepAttribute = true},

    {.level = 9,
     .spikeBurstKey = kNone,
     .firePoints = fires({185, kH - 299}, {283, kH - 299}),
     .looseCoconutBody = kLooseCoconut,
     .oneShapeRule = dullPads(),
     .buttons = {{"button1", kLeft}},
     .buttonSteps = {{"button1", 50ms, "bidirectionalMovingSlab",
                      SlabTween{.coordinate = Axis::y, .target = -90, .durationMs = 5000ms, .relative = true,
                                .startsSlabSound = true, .onArrival = stopSlabSound}, Static},
                     {"button1", 6000ms, "bidirectionalMovingSlab",
                      SlabTween{.coordinate = Axis::y, .target = +90, .durationMs = 5000ms, .relative = true,
                                .startsSlabSound = true, .onArrival = levelFailCheck}, Static}}},

    {.level = 10,
     .spikeBurstKey = kNone,
     .looseCoconutBody = kLooseCoconut,
     .polygonTypeMap = padsAnd({kRoundSpikes, kStoneCw, kStoneCcw}),
     .oneShapeRule = {},
     .spinningBodies = {{kStoneCw, 60}, {kStoneCcw, -60}}},

    {.level = 11,
     .spikeBurstKey = kNone,
     .firePoints = fires({349, kH - 284}, {452, kH - 285}),
     .looseCoconutBody = RoundBody{4.5F},
     .oneShapeRule = dullPads(),
     .burstableWoodOutcome = returnCoconut,
     .pivotJoints = {{.anchor = {261, kH - 92}, .lowerLimit = -45, .upperLimit = 180}},
     .buttons = {{"button1", kLeft}},
     .buttonSteps = {{"button1", 500ms, "slab1",
                      SlabTween{.coordinate = Axis::x, .target = +100, .durationMs = 3000ms, .relative = true}}},
     .swingSlabKick = SwingSlabKick{.rotationThreshold = -1, .whenBelow = 310, .otherwise = 200}},

    {.level = 12,
     .hasSkyAnimation = false,
     .stopsBirdsOnGorillaContact = false,
     .firePoints = fires({82, kH - 272}, {155, kH - 272}),
     .looseCoconutBody = kLooseCoconut,
     .polygonTypeMap = padsAnd(),
     .oneShapeRule = {},
     .movingSlabs = ReversalRule::slabSigns,
     .tubes = {{.key = typed("spacetube1"), .spin = {+65, 60ms}, .exitPoint = Vec2{90, kH - 285},
                .hidesOnEntry = true},
               {.key = typed("spacetube2"), .spin = {+65, 60ms}, .exitPoint = Vec2{394, kH - 60},
                .hidesOnEntry = true}}},

    {.level = 13,
     .hasSkyAnimation = false,
     .stopsBirdsOnGorillaContact = false,
     .spikeBurstKey = kNone,
     .firePoints = fires({26, kH - 302}, {130, kH - 302}),
     .looseCoconutBody = kLooseCoconut,
     .polygonTypeMap = padsAnd({kRoundSpikes, kStoneCw, kStoneCcw}),
     .oneShapeRule = springyPads(1.2F),
     .tubeBodyRadius = 12.5F,
     .propCircles = {{.key = typed("roundspounge"), .bodyType = Kinematic,
                      .body = {32, {.density = 0.5F, .friction = 0.6F, .bounce = 1.2F}}, .whateverItsType = true}},
     .spinningBodies = {{kStoneCw, 60}},
     .spongePulses = {{"spounge1"}}},

    {.level = 14,
     .stopsBirdsOnGorillaContact = false,
     .wakeRemovesLooseCoconut = true,
     .firePoints = fires({348, kH - 107}, {453, kH - 107}),
     .plainDynamicBounce = 0.4F,
     .looseCoconutBody = RoundBody{7, {.density = 0.5F, .friction = 0.6F, .bounce = 0.4F}},
     .oneShapeRule = dullPads(),
     .burstableWoodOutcome = returnCoconut,
     .pivotJoints = {{.anchor = {118, 70}, .lowerLimit = -180, .upperLimit = 0}},
     .buttons = {{"button1", kUp}},
     .buttonSteps = {{"button1", 500ms, "slab",
                      SlabTween{.coordinate = Axis::y, .target = +150, .durationMs = 3000ms, .relative = true}}},
     .leverType = true},

    {.level = 15,
     .stopsBirdsOnGorillaContact = false,
     .firePoints = fires({257, kH - 89}, {336, kH - 89}),
     .looseCoconutBody = kLooseCoconut,
     .polygonTypeMap = padsAnd(),
     .oneShapeRule = springyPads(1.2F),
     .propCircles = {{.key = named("roundspounge"), .bodyType = Kinematic, .body = kRoundSponge,
                      .whateverItsType = true}},
     .buttons = {{"button1", kAngled, 0.05F}},
     .buttonSteps = {{"button1", 50ms, "downwardMovingSlab",
                      SlabTween{.coordinate = Axis::y, .target = +150, .durationMs = 8000ms, .relative = true},
                      Static}},
     .tubes = {{.key = typed("spacetube1"), .spin = {+18, 50ms}, .exitPoint = Vec2{114, kH - 183},
                .keepsOffset = true},
               {.key = typed("spacetube2"), .spin = {+18, 50ms}},
               {.key = typed("spacetube3"), .spin = {+18, 50ms}, .exitPoint = Vec2{93, kH - 68},
                .keepsOffset = true},
               {.key = typed("spacetube4"), .spin = {+18, 50ms}}},
     .spongePulses = {{"spounge1"}, {"spounge2"}}},

    {.level = 16,
     .stopsBirdsOnGorillaContact = false,
     .hasWaterWaves = false,
     .spikeBurstFilter = coconutOnly,
     .firePoints = fires({379, kH - 100}, {469, kH - 100}),
     .looseCoconutBody = kLooseCoconut,
     .polygonTypeMap = padsAnd({kFan}),
     .oneShapeRule = dullPads(),
     .burstableWoodOutcome = returnCoconut,
     .movingSlabs = ReversalRule::timed,
     .buttons = {{"button1", kRight}, {"button2", kUp}},
     .buttonSteps = {{"button1", 2ms, "slabMovingRight", SlabTween{Axis::x, 35, 1000ms}, Static},
                     {"button2", 2ms, "slabMovingDown", SlabTween{Axis::y, 400, 3500ms}, Static}},
     .woodenBoxKey = named("woodenBox")},

    {.level = 17,
     .hasSkyAnimation = false,
     .stopsBirdsOnGorillaContact = false,
     .spikeBurstKey = kNone,
     .firePoints = fires({291, kH - 103}, {435, kH - 103}),
     .looseCoconutBody = kLooseCoconut,
     .polygonTypeMap = padsAnd({typed("horizontalMovingSlab")}),
     .oneShapeRule = {},
     .tubeBodyRadius = 9.5F,
     .movingSlabs = ReversalRule::sharedSign,
     .tubes = {{.key = named("spacetube1"), .spin = {+30, 50ms}, .exitPoint = Vec2{365, kH - 118},
                .keepsOffset = true},
               {.key = named("spacetube2"), .spin = {+30, 50ms}, .exitPoint = Vec2{38, kH - 117},
                .keepsOffset = true}}},

    {.level = 18,
     .stopsBirdsOnGorillaContact = false,
     .firePoints = fires({22, kH - 105}, {120, kH - 109}),
     .looseCoconutBody = kLooseCoconut,
     .polygonTypeMap = padsAnd(),
     .oneShapeRule = springyPads(1.2F),
     .tubeBodyRadius = 12.5F,
     .tubes = {{.key = named("spacetube1"), .spin = {+18, 50ms}, .exitPoint = Vec2{17, kH - 142},
                .keepsOffset = true},
               {.key = named("spacetube2"), .spin = {+18, 50ms}}},
     .spongePulses = {{"spounge1"}}},

    {.level = 19,
     .spikeBurstFilter = notRoundStone,
     .firePoints = fires({370, kH - 266}, {468, kH - 266}),
     .looseCoconutBody = kLooseCoconut,
     .polygonTypeMap = padsAnd(),
     .oneShapeRule = {},
     .tubeBodyRadius = 12.5F,
     .propCircles = {{namePrefix("roundstone"), Dynamic, {17.5F}}},
     .burstableWoodOutcome = returnCoconut,
     .buttons = {{"button1", kLeft}},
     .buttonSteps = {{"button1", 50ms, "upwardMovingSlab",
                      SlabTween{.coordinate = Axis::y, .target = -100, .durationMs = 8000ms, .relative = true,
                                .startsSlabSound = true, .onArrival = stopSlabSound}, Static}},
     .roundStoneBodyType = Dynamic},

    {.level = 20,
     .spikeBurstFilter = coconutOnly,
     .firePoints = fires({256, kH - 79}, {353, kH - 79}),
     .plainFriction = 0.9F,
     .looseCoconutBody = RoundBody{7, {.density = 0.5F, .friction = 0.9F, .bounce = 0.1F}},
     .polygonTypeMap = padsAnd(),
     .oneShapeRule = {},
     .tubeBodyRadius = 12.5F,
     .burstableWoodOutcome = returnCoconut,
     .movingSlabs = ReversalRule::sharedSign,
     .hasSlabOverLand = true},

    {.level = 21,
     .stopsBirdsOnGorillaContact = false,
     .spikeBurstKey = kNone,
     .firePoints = fires({218, kH - 268}, {315, kH - 269}),
     .looseCoconutBody = kLooseCoconut,
     .oneShapeRule = dullPads(),
     .buttons = {{"button1", kLeft}},
     .buttonSteps = {{"button1", 50ms, "slab1MovingUp", SlabTween{Axis::y, 205, 18000ms}, Static},
                     {"button1", 50ms, "slab1MovingDown", SlabTween{Axis::y, 205, 24000ms}, Static},
                     {"button1", 50ms, "slab2MovingUp", SlabTween{Axis::y, 205, 27000ms}, Static},
                     {"button1", 50ms, "slab2MovingDown",
                      SlabTween{.coordinate = Axis::y, .target = 60, .durationMs = 34000ms,
                                .startsSlabSound = true, .onArrival = levelFailCheck}, Static},
                     {"button1", 10ms, "slabMovingRight", SlabTween{Axis::x, 200, 2500ms}, Static}}},

    {.level = 22,
     .stopsBirdsOnGorillaContact = false,
     .hasWaterWaves = false,
     .firePoints = fires({336, kH - 95}, {413, kH - 95}),
     .looseCoconutBody = kLooseCoconut,
     .polygonTypeMap = padsAnd({kFan}),
     .oneShapeRule = dullPads(),
     .buttons = {{"button1", kLeft}},
     .buttonSteps = {{"button1", 50ms, "bidirectionalHorizontalSlab1",
                      SlabTween{.coordinate = Axis::x, .target = 230, .durationMs = 9500ms,
                                .startsSlabSound = true}, Static},
                     {"button1", 50ms, "bidirectionalHorizontalSlab2", SlabTween{Axis::x, 480, 9500ms}, Static},
                     {"button1", 7550ms, "bidirectionalHorizontalSlab1",
                      SlabTween{.coordinate = Axis::x, .target = 323, .durationMs = 9500ms,
                                .onArrival = stopSlabSound}, Static},
                     {"button1", 7550ms, "bidirectionalHorizontalSlab2", SlabTween{Axis::x, 397, 9500ms}, Static}}},

    {.level = 23,
     .hasSkyAnimation = false,
     .stopsBirdsOnGorillaContact = false,
     .gorillaContactFilter = coconutOnly,
     .firePoints = fires({345, kH - 87}, {413, kH - 87}),
     .looseCoconutBody = kLooseCoconut,
     .polygonTypeMap = padsAnd({kFan}),
     .oneShapeRule = dullPads(),
     .movingSlabs = ReversalRule::timed,
     .buttons = {{"button1", kRight}},
     .buttonSteps = {{"button1", 0ms, "slabMovingRight", SlabPush{{500, 0}, 45ms}, Kinematic}},
     .woodenBoxKey = Key{"secondName", "woodenBox"}},

    {.level = 24,
     .stopsBirdsOnGorillaContact = false,
     .hasWaterWaves = false,
     .firePoints = fires({366, kH - 90}, {456, kH - 90}),
     .looseCoconutBody = RoundBody{4.5F},
     .polygonTypeMap = padsAnd({kFan}),
     .oneShapeRule = dullPads(),
     .propCircles = {{namePrefix("roundstone"), Dynamic, {18}}},
     .burstableWoodOutcome = returnCoconut,
     .releaseSlabs = {{.slabName = "slab1", .alsoReleases = "roundstone"}, {"slab2"}, {"slab3"}},
     .pivotJoints = {{.baseKey = pivot("pivotbody12"), .armKey = pivot("pivotbody1"), .anchor = {129, 110},
                      .lowerLimit = 0, .upperLimit = 90, .armFriction = 0.4F},
                     {.baseKey = pivot("pivotbody12"), .armKey = pivot("pivotbody2"), .anchor = {296, 110},
                      .lowerLimit = 0, .upperLimit = 270, .armFriction = 0.4F},
                     {.baseKey = pivot("pivotbody3"), .anchor = {270, 196}, .lowerLimit = -270, .upperLimit = 0}},
     .buttons = {{"button1", kLeft}},
     .buttonSteps = {{"button1", 50ms, "downwardMovingSlab",
                      SlabTween{.coordinate = Axis::y, .target = +150, .durationMs = 5000ms, .relative = true},
                      Static}},
     .roundStoneBodyType = Static},

    {.level = 25,
     .spikeBurstKey = named("spikes"),
     .firePoints = fires({195, kH - 297}, {285, kH - 297}),
     .looseCoconutBody = RoundBody{4},
     .polygonTypeMap = padsAnd({kFan}),
     .oneShapeRule = dullPads(),
     .tubeBodyRadius = 12.5F,
     .buttons = {{"button1", kLeft}},
     .buttonSteps = {{"button1", 50ms, "bidirectionalVerticalSlab",
                      SlabTween{.coordinate = Axis::y, .target = -45, .durationMs = 9000ms,
                                .startsSlabSound = true, .onArrival = stopSlabSound}, Static},
                     {"button1", 10000ms, "bidirectionalVerticalSlab",
                      SlabTween{.coordinate = Axis::y, .target = 44, .durationMs = 11000ms,
                                .startsSlabSound = true, .onArrival = levelFailCheck}, Static}},
     .tubes = {{.key = named("spacetube1"), .spin = {-65, 60ms}, .exitPoint = Vec2{399, kH - 278},
                .keepsOffset = true, .hidesOnEntry = true},
               {.key = named("spacetube2"), .spin = {-65, 60ms}, .hidesOnEntry = true}}},

    {.level = 26,
     .spikeBurstKey = kNone,
     .firePoints = fires({40, kH - 96}, {127, kH - 98}),
     .looseCoconutBody = kLooseCoconut,
     .polygonTypeMap = padsAnd({kFan}),
     .oneShapeRule = dullPads(),
     .burstableWoodOutcome = returnCoconut,
     .buttons = {{"button1", {"angled/lvl26_button#.png", kAngled.size}},
                 {"button2", {"angled/lvl26_button#-#.png", kAngled.size}}},
     .buttonSteps = {{"button1", 500ms, "slabMovingRight", SlabTween{Axis::x, 245, 4000ms}},
                     {"button2", 500ms, "slabMovingLeft", SlabTween{Axis::x, 100, 6000ms}}}},

    {.level = 27,
     .hasSkyAnimation = false,
     .stopsBirdsOnGorillaContact = false,
     .spikeBurstKey = kNone,
     .firePoints = fires({361, kH - 294}, {451, kH - 294}),
     .looseCoconutBody = kLooseCoconut,
     .polygonTypeMap = padsAnd({kFan}),
     .oneShapeRule = dullPads(),
     .spinningBodies = {{kFan, -50}}},

    {.level = 28,
     .stopsBirdsOnGorillaContact = false,
     .spikeBurstKey = kNone,
     .firePoints = fires({25, kH - 99}, {122, kH - 99}),
     .looseCoconutBody = kLooseCoconut,
     .polygonTypeMap = padsAnd({kFan}),
     .oneShapeRule = springyPads(0.7F),
     .tubeBodyRadius = 12.5F,
     .propCircles = {{.key = namePrefix("roundspounge"), .bodyType = Kinematic, .body = kRoundSponge,
                      .whateverItsType = true}},
     .spongePulses = {{"spounge1", engine::ContactPhase::ended}, {"spounge2"}}},

    {.level = 29,
     .stopsBirdsOnGorillaContact = false,
     .spikeBurstKey = kNone,
     .firePoints = fires({357, kH - 298}, {456, kH - 298}),
     .looseCoconutBody = kLooseCoconut,
     .polygonTypeMap = padsAnd({kFan}),
     .oneShapeRule = dullPads(),
     .propCircles = {{.key = named("rollingStone"), .bodyType = Dynamic,
                      .body = {33.5F, {.density = 1, .friction = 1, .bounce = 0.2F}}, .whateverItsType = true}},
     .burstableWoodOutcome = returnCoconut,
     .buttons = {{"button1", kLeft}},
     .buttonSteps = {{"button1", 500ms, "upwardMovingSlab",
                      SlabTween{.coordinate = Axis::y, .target = -60, .durationMs = 3000ms,
                                .startsSlabSound = true, .onArrival = stopSlabSound}}}},

    {.level = 30,
     .stopsBirdsOnGorillaContact = false,
     .spikeBurstKey = named("spikes"),
     .firePoints = fires({367, kH - 112}, {465, kH - 112}),
     .looseCoconutBody = kLooseCoconut,
     .polygonTypeMap = padsAnd({kFan, kRoundSpikes, kStoneCw, kStoneCcw}),
     .oneShapeRule = dullPads(),
     .spinningBodies = {{kStoneCw, 50}},
     .rotatingSpikes = true},
}}; }
// clang-format on

} // namespace

// The reference stays valid until the program ends, and callers count on that: defineScenes stores
// it through std::cref in the factory of each level. A return by value would not compile there,
// because std::cref refuses a temporary.
const LevelProfile& levelProfile(int level) {
    // Built at the first call and once only, even if several threads call; later calls just index
    // it. Profiles are found by their place and not by their `level` field, so the entries must
    // stay in order without gaps: level 24 is element 23. If kLevelCount grows without a new
    // entry, the array still compiles and its last element is a default LevelProfile.
    static const std::array<LevelProfile, kLevelCount> kProfiles = makeProfiles();
    // Level 1 reads element 0. Level 0 gives -1, which the cast turns into the largest
    // std::size_t, so `at` throws std::out_of_range for it just as for a number above the count.
    return kProfiles.at(static_cast<std::size_t>(level - 1));
}

// The sandbox has no level number, so its profile stands outside the table, and a change to a
// level's entry does not reach it. Being static, it can be referred to for as long as the program
// runs.
const LevelProfile& sandboxProfile() {
    // Sets what bodies need and leaves the rest to the defaults. The empty oneShapeRule takes the
    // place of any default list, so a gorilla of one outline is kinematic through padsAnd and
    // keeps the heavy material's bounce of 0.2. An image named "roundspounge" becomes a circle of
    // radius 32, and a kinematic one whose name starts with "spacetube" a circle of radius 12.5.
    static const LevelProfile kProfile{.looseCoconutBody = kLooseCoconut,
                                       .polygonTypeMap = padsAnd(),
                                       .oneShapeRule = {},
                                       .tubeBodyRadius = 12.5F,
                                       .propCircles = {{.key = named("roundspounge"),
                                                        .bodyType = Kinematic,
                                                        .body = kRoundSponge,
                                                        .whateverItsType = true}}};
    return kProfile;
}

} // namespace zumbar
