/*
 * Sorts addresses by their prefix, resolves links against the page they stand on, and passes web
 * and store addresses to the opener. A resolved link may be of any kind, so `open` checks what it
 * is given for itself.
 */
#include "engine/services/address.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>

namespace engine {
namespace {

constexpr std::array<std::string_view, 2> kWebPrefixes{"http://", "https://"};
constexpr std::array<std::string_view, 5> kStorePrefixes{"market://", "amzn://", "itms://", "itms-apps://",
                                                         "macappstore://"};

// Only the address is lowered, so the prefixes must be in lower case. An address shorter than a
// prefix does not match it, and one with a control character anywhere is refused.
bool isOfKind(std::string_view address, const auto& prefixes) {
    const auto beginsWith = [address](std::string_view prefix) {
        return std::ranges::equal(address.substr(0, prefix.size()), prefix, {},
                                  [](unsigned char c) { return std::tolower(c); });
    };
    return std::ranges::any_of(prefixes, beginsWith) &&
           std::ranges::none_of(address, [](unsigned char c) { return std::iscntrl(c) != 0; });
}

bool namesScheme(std::string_view link) {
    const auto end = link.find_first_of(":/?#");
    return end != std::string_view::npos && link[end] == ':';
}

} // namespace

bool isWebAddress(std::string_view address) {
    return isOfKind(address, kWebPrefixes);
}

std::string resolveAddress(const std::string& base, const std::string& link) {
    // Left as it is, since tidying a store address would change its meaning.
    if (namesScheme(link))
        return link;
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    // Setting the link on top of the base makes curl resolve it: "c" on a page at path "/a/b"
    // gives "/a/c".
    if (curl_url_set(url.get(), CURLUPART_URL, base.c_str(), 0) != CURLUE_OK ||
        curl_url_set(url.get(), CURLUPART_URL, link.c_str(), 0) != CURLUE_OK ||
        curl_url_get(url.get(), CURLUPART_URL, &text, 0) != CURLUE_OK)
        return {};
    // Copied before curl's own buffer is freed.
    std::string resolved = text;
    curl_free(text);
    return resolved;
}

void Browser::open(const std::string& address) const {
    if (!isWebAddress(address) && !isOfKind(address, kStorePrefixes))
        console_.print("An address was not opened: it leads to neither a web page nor a store");
    else if (opener_)
        opener_(address);
}

} // namespace engine
