#pragma once

#include "engine/console.hpp"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// Whether it is an http or https address: the only kinds that are ever fetched.
bool isWebAddress(std::string_view address);
/// Where a link on the page at `base` leads; empty if that cannot be told.
std::string resolveAddress(const std::string& base, const std::string& link);

/// Opens addresses outside the game, in the player's browser or store.
class Browser {
public:
    using Opener = std::function<void(const std::string& address)>;

    /// Without an opener nothing is opened.
    Browser(const Console& console, Opener opener) : console_(console), opener_(std::move(opener)) {}

    /// Anything but a web or store address is refused, since servers name some of them.
    void open(const std::string& address) const;

private:
    const Console& console_;
    Opener opener_;
};

} // namespace engine
