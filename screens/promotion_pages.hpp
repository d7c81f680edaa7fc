#pragma once

#include "frame/settings.hpp"

/// The pages of the promotion server. A build without a server gets addresses that are never fetched.
namespace zumbar {

std::string newsListAddress(const Settings& settings);
std::string moreGamesAddress(const Settings& settings);
std::string giftAddress(const Settings& settings);

/// Whether a link on the more-games page leads to a store, and so out of the game.
bool isStoreAddress(const Settings& settings, std::string_view address);

} // namespace zumbar
