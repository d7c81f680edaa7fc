#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zumbar {

struct NewsEntry {
    std::string storeLink;
    std::string imageurl;
    std::string promotiontext;
};

/// The entries that have a store link for the platform, in order. Those of the wrong shape are skipped.
std::vector<NewsEntry> readNewsList(std::string_view json, std::string_view platformName);

} // namespace zumbar
