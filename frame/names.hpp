#pragma once

#include "engine/geometry.hpp"

#include <string>
#include <string_view>

namespace zumbar {

/// The content area, in landscape. It is stretched over the whole window.
inline constexpr float kW = 480;
inline constexpr float kH = 320;
inline constexpr engine::Size kContentSize{kW, kH};
inline constexpr engine::Vec2 kScreenCentre{kW / 2, kH / 2};

inline constexpr int kLevelCount = 30;

/// Scenes reach each other by these names.
namespace scene {
inline constexpr std::string_view kLoading = "cSceneLoad";
inline constexpr std::string_view kReloader = "reloader";
inline constexpr std::string_view kMainMenu = "index";
inline constexpr std::string_view kLevelSelect = "selectlevel";
inline constexpr std::string_view kCredits = "credit";
inline constexpr std::string_view kLevelComplete = "ingamemenu";
inline constexpr std::string_view kLevelFailed = "gamelosemenu";
inline constexpr std::string_view kSandbox = "start";
inline constexpr std::string_view kInterstitial = "sceneLoad";
inline constexpr std::string_view kTemplate = "template";
} // namespace scene

/// What devices call themselves.
namespace platform {
inline constexpr std::string_view kIos = "iPhone OS";
inline constexpr std::string_view kMacOs = "Mac OS X";
inline constexpr std::string_view kAndroid = "Android";
} // namespace platform

inline std::string levelSceneName(int level) {
    return "start-" + std::to_string(level);
}

inline std::string layoutFileName(int level) {
    return "level-" + std::to_string(level) + ".svg";
}

/// The number between the first "-" and the ".svg" after it; 0 if there is none.
int getLevel(std::string_view layoutFile);

/// The level that a scene of that name plays; 0 if it plays none.
int levelOfScene(std::string_view sceneName);

} // namespace zumbar
