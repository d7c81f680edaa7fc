/*
 * Parses JSON without throwing on malformed text, giving null for that and for excessive nesting.
 */
#include "engine/json.hpp"

namespace engine {
namespace {

constexpr int kMaxDepth = 64;

} // namespace

Json parseJson(std::string_view text) {
    bool tooDeep = false;
    const auto watchDepth = [&tooDeep](int depth, Json::parse_event_t, Json&) {
        // Returning false merely discards one value, so the flag remembers it.
        tooDeep = tooDeep || depth > kMaxDepth;
        return !tooDeep;
    };
    Json value = Json::parse(text, watchDepth, false);
    return tooDeep || value.is_discarded() ? Json() : value;
}

} // namespace engine
