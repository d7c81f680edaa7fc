/*
 * Runs HTTP requests through libcurl without blocking the game. send() hands a request to
 * Transfers, which owns a curl multi handle and the running Transfer objects; each poll() drives
 * them and calls back for those that have finished. A Transfer gathers the body in received_ and
 * turns the outcome into an HttpResponse. Only probe() waits, as it runs a Transfer on its own.
 */
#include "engine/services/http.hpp"

#include "engine/services/address.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <list>

namespace engine {
using namespace std::chrono_literals;

namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 8;
constexpr std::chrono::milliseconds kProbeTime = 1900ms;
constexpr std::size_t kLargestPictureFile = 4 << 20;
constexpr int kLongestPictureSide = 2048;

void startCurl() {
    // A static local is initialised once, so curl is set up a single time however many transfers
    // start.
    [[maybe_unused]] static const CURLcode kStarted = curl_global_init(CURL_GLOBAL_DEFAULT);
}

/// One request, and what has come of it so far.
class Transfer {
public:
    explicit Transfer(HttpRequest request) : request_(std::move(request)) {
        startCurl();
        easy_ = curl_easy_init();
        // Left without an address, the transfer fails like any other.
        if (isWebAddress(request_.address))
            set(CURLOPT_URL, request_.address.c_str());
        set(CURLOPT_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_FOLLOWLOCATION, static_cast<long>(request_.followsRedirects));
        set(CURLOPT_MAXREDIRS, kMostRedirects);
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeLimit.count()));
        set(CURLOPT_QUICK_EXIT, 1L); // Or giving up would wait for a name server that does not answer.
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        // curl does not copy POSTFIELDS, so the bytes must stay in request_ until the transfer
        // ends. The size is given because a body may hold zero bytes.
        if (request_.body) {
            set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request_.body->size()));
            set(CURLOPT_POSTFIELDS, request_.body->data());
        }
    }
    // curl holds a pointer to this object for receive(), so it must stay at one address.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() { curl_easy_cleanup(easy_); }

    CURL* easy() const { return easy_; }

    int status() const {
        long code = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &code);
        return static_cast<int>(code);
    }

    HttpResponse finish(CURLcode result) {
        // The default response is an error with status 0; a body that came in part is dropped.
        if (result != CURLE_OK)
            return {};
        HttpResponse response{.isError = false, .status = status(), .body = std::move(received_)};
        curl_header* location = nullptr;
        if (response.status / 100 == 3 &&
            curl_easy_header(easy_, "Location", 0, CURLH_HEADER, -1, &location) == CURLHE_OK)
            response.redirect = resolveAddress(request_.address, location->value);
        return response;
    }

private:
    // curl_easy_setopt takes variable arguments and reads numbers as long, so an int must be cast
    // first.
    void set(CURLoption option, auto value) { curl_easy_setopt(easy_, option, value); }

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
        Transfer& self = *static_cast<Transfer*>(transfer);
        // A body of exactly the limit passes. One byte more makes curl abort with a write error,
        // which finish() reports as no answer.
        if (self.received_.size() + count > self.request_.sizeLimit)
            return CURL_WRITEFUNC_ERROR;
        self.received_.append(bytes, count);
        return count;
    }

    HttpRequest request_;
    std::string received_;
    CURL* easy_ = nullptr;
};

// The size is checked first: a small file can claim gigabytes of pixels.
PicturePtr decodeDownload(std::string_view bytes) {
    const std::optional<PixelSize> size = peekPictureSize(bytes);
    if (!size || std::max(size->width, size->height) > kLongestPictureSide)
        return nullptr;
    const std::optional<Bitmap> bitmap = decodeBitmap(bytes);
    return bitmap ? pictureOf(*bitmap, 1) : nullptr;
}

} // namespace

class Http::Transfers {
public:
    Transfers() {
        startCurl();
        multi_ = curl_multi_init();
    }
    Transfers(const Transfers&) = delete;
    Transfers& operator=(const Transfers&) = delete;
    ~Transfers() {
        // The easy handles go before the multi handle; left to the members' own destruction, they
        // would go after it. Callbacks of unfinished requests are dropped uncalled.
        running_.clear();
        curl_multi_cleanup(multi_);
    }

    bool isEmpty() const { return running_.empty(); }

    void start(HttpRequest request, Callback onComplete) {
        running_.emplace_back(std::move(request), std::move(onComplete));
        curl_multi_add_handle(multi_, running_.back().first.easy());
    }

    void poll() {
        int count = 0;
        curl_multi_perform(multi_, &count);
        while (const CURLMsg* const message = curl_multi_info_read(multi_, &count)) {
            const auto done =
                std::ranges::find(running_, message->easy_handle, [](auto& r) { return r.first.easy(); });
            // The result is read before erase(), which cleans up the handle and with it the
            // message. The callback is moved out and called last, so it may send a new request.
            const HttpResponse response = done->first.finish(message->data.result);
            const Callback onComplete = std::move(done->second);
            running_.erase(done);
            onComplete(response);
        }
    }

private:
    CURLM* multi_ = nullptr;
    // A list, since its elements keep their addresses as others come and go.
    std::list<std::pair<Transfer, Callback>> running_;
};

Http::Http(const Files& files) : files_(files) {}

// Defined here, where Transfers is complete, as unique_ptr needs for deleting it.
Http::~Http() = default;

void Http::send(HttpRequest request, Callback onComplete) {
    if (!transfers_)
        transfers_ = std::make_unique<Transfers>();
    transfers_->start(std::move(request), std::move(onComplete));
}

void Http::downloadPicture(std::string address, std::string documentName,
                           std::function<void(const PicturePtr&)> onComplete) {
    send(
        {.address = std::move(address), .sizeLimit = kLargestPictureFile},
        [this, name = std::move(documentName), report = std::move(onComplete)](const HttpResponse& response) {
            const PicturePtr picture = response.isSuccess() ? decodeDownload(response.body) : nullptr;
            if (picture)
                files_.writeDocument(name, response.body);
            report(picture);
        });
}

bool Http::probe(const std::string& address) {
    // The status line is answer enough, so the transfer may stop at the first byte of the page.
    Transfer transfer(
        {.address = address, .followsRedirects = false, .sizeLimit = 0, .timeLimit = kProbeTime});
    // The result is ignored: with a limit of 0 bytes a page ends in a write error, yet its status
    // is known. The status stays 0 if no answer came.
    curl_easy_perform(transfer.easy());
    return transfer.status() != 0;
}

void Http::poll() {
    if (!transfers_)
        return;
    transfers_->poll();
    // Checked after the callbacks, since one of them may have sent a new request. A reset from
    // within a callback would destroy the list that is being polled.
    if (transfers_->isEmpty())
        transfers_.reset();
}

} // namespace engine
