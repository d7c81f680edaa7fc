/*
 * Pairs an attribute with the text that its value must equal or begin with, and offers short
 * makers for keys on name and type.
 */
#pragma once

#include <string_view>

namespace zumbar {

/// Picks out images of a layout by one of their attributes.
struct Key {
    std::string_view attribute;
    // Keys own no text, so it must outlive them, as a string literal does.
    std::string_view text;
    bool isPrefix = false;

    constexpr bool admits(std::string_view value) const {
        return isPrefix ? value.starts_with(text) : value == text;
    }
    friend constexpr bool operator==(const Key&, const Key&) = default;
};

constexpr Key named(std::string_view name) {
    return {"name", name};
}

constexpr Key namePrefix(std::string_view prefix) {
    return {"name", prefix, true};
}

constexpr Key typed(std::string_view type) {
    return {"type", type};
}

constexpr Key typePrefix(std::string_view prefix) {
    return {"type", prefix, true};
}

} // namespace zumbar
