#pragma once

#include <string>
#include <string_view>

namespace zumbar {

inline constexpr std::string_view kApplicationName = "Dorvel Kambu";
inline constexpr std::string_view kDisplayName = "Snarvy Zumbar";

/// The keys, ids and addresses of a build; see cmake/Settings.cmake. Keys and secrets are never printed.
struct Settings {
    std::string version;
    std::string bundleId;
    std::string analyticsKey;

    std::string productKey;
    std::string productSecret;
    std::string applicationId;
    std::string leaderboardId;
    std::string developerPage;

    std::string ratingLink;
    std::string socialPage;
    /// How the addresses of the iOS store's web pages begin.
    std::string storePagePrefix;
    /// Scheme and host; empty if there is no server.
    std::string promotionServer;
    std::string promotionKey;

    /// The page that shows whether there is a connection.
    std::string probeAddress;
    /// Scheme and host; empty if there is no server.
    std::string loggerServer;
};

/// The values that this build was configured with.
Settings buildSettings();

} // namespace zumbar
