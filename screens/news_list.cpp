#include "screens/news_list.hpp"

#include "engine/json.hpp"
#include "frame/names.hpp"

#include <optional>

namespace zumbar {
using engine::Json;

namespace {

/// Far more than a banner holds, and little enough to be laid out within a frame.
constexpr std::size_t kLongestText = 1000;

/// Null on a platform that has no store.
const char* storeLinkKey(std::string_view platformName) {
    if (platformName == platform::kIos || platformName == platform::kMacOs)
        return "itunesurl";
    return platformName == platform::kAndroid ? "androidmarketurl" : nullptr;
}

/// Empty if the entry has no such value; nothing if the value is no text.
std::optional<std::string> textAt(const Json& entry, const char* key) {
    const auto value = entry.find(key);
    if (value == entry.end() || value->is_null())
        return "";
    return value->is_string() ? std::optional(value->get<std::string>()) : std::nullopt;
}

/// A link ends at its first line break or, if it has none, at its first space.
std::string cutLink(const std::string& link) {
    const auto lineBreak = link.find_first_of("\r\n");
    return link.substr(0, lineBreak != std::string::npos ? lineBreak : link.find(' '));
}

} // namespace

std::vector<NewsEntry> readNewsList(std::string_view json, std::string_view platformName) {
    const Json list = engine::parseJson(json);
    const char* const linkKey = storeLinkKey(platformName);
    if (!list.is_array() || !linkKey)
        return {};

    std::vector<NewsEntry> entries;
    for (const Json& entry : list) {
        const std::string link = textAt(entry, linkKey).value_or("");
        const std::string image = textAt(entry, "imageurl").value_or("");
        const std::optional<std::string> text = textAt(entry, "promotiontext");
        if (!link.empty() && !image.empty() && text && text->size() <= kLongestText)
            entries.push_back({cutLink(link), image, *text});
    }
    return entries;
}

} // namespace zumbar
