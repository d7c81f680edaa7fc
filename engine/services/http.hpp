#pragma once

#include "engine/picture.hpp"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

struct HttpRequest {
    std::string address;
    /// With a body the request is a POST.
    std::optional<std::string> body;
    bool followsRedirects = true;
    std::size_t sizeLimit = 1 << 20;
    std::chrono::milliseconds timeLimit = std::chrono::seconds(20);
};

struct HttpResponse {
    /// No whole answer came: a bad address, no connection, too slow or too long. "404" is an answer.
    bool isError = true;
    int status = 0;
    std::string body;
    /// Where a redirect that was not followed leads.
    std::string redirect;

    bool isSuccess() const { return !isError && status / 100 == 2; }
};

/// Requests over http and https. Any other address, or an empty one, fails without traffic. A callback
/// always comes in a later frame; wrap it in Scope::guard if its owner may be gone by then.
class Http {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    explicit Http(const Files& files);
    ~Http();

    void send(HttpRequest request, Callback onComplete);
    void get(std::string address, Callback onComplete) { send({std::move(address)}, std::move(onComplete)); }
    void post(std::string address, std::string body, Callback onComplete) {
        send({std::move(address), std::move(body)}, std::move(onComplete));
    }

    /// Fetches a JPEG or PNG picture, a pixel to a unit, and keeps it as a document. The picture is null,
    /// and nothing is written, if it does not arrive, is too large or does not decode.
    void downloadPicture(std::string address, std::string documentName,
                         std::function<void(const PicturePtr&)> onComplete);

    /// Whether anything at all answers there. Blocks for two seconds at most.
    static bool probe(const std::string& address);

    /// Moves the requests along and reports those that are over.
    void poll();
    bool isIdle() const { return !transfers_; }

private:
    class Transfers;

    const Files& files_;
    /// Exists only while requests are under way.
    std::unique_ptr<Transfers> transfers_;
};

} // namespace engine
