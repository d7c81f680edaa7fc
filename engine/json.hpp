#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

namespace engine {

using Json = nlohmann::json;

/// Null if the text is no JSON, or is nested too deeply to be copied or written safely.
Json parseJson(std::string_view text);

} // namespace engine
