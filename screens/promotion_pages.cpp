/*
 * Joins page addresses from the settings, and recognises store links by how they begin.
 */
#include "screens/promotion_pages.hpp"

namespace zumbar {
namespace {

// Starts with the question mark, so further parameters are appended with "&", as moreGamesAddress
// does.
std::string gameQuery(const Settings& settings) {
    return "?format=json&app_key=" + settings.promotionKey + "&app_bundle_id=" + settings.bundleId;
}

} // namespace

std::string newsListAddress(const Settings& settings) {
    return settings.promotionServer + "/admin/moregames?pubPlatform=amazon";
}

std::string moreGamesAddress(const Settings& settings) {
    return settings.promotionServer + "/server/more" + gameQuery(settings) + "&platform=amazon";
}

std::string giftAddress(const Settings& settings) {
    return settings.promotionServer + "/server/application/gift-this-app" + gameQuery(settings);
}

bool isStoreAddress(const Settings& settings, std::string_view address) {
    // The prefix is tested for being empty first, because any address starts with an empty string.
    return address.starts_with("market://") ||
           (!settings.storePagePrefix.empty() && address.starts_with(settings.storePagePrefix));
}

} // namespace zumbar
