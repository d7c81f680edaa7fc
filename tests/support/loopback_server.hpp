#pragma once

#include <httplib.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace test {

/// A real HTTP server on a free port of this machine. A path that nothing serves answers 404.
class LoopbackServer {
public:
    using Handler = httplib::Server::Handler;

    LoopbackServer();
    ~LoopbackServer();

    /// Without a path it is the scheme and host alone.
    std::string address(const std::string& path = "") const;
    /// An address at which every connection is refused.
    static std::string refusingAddress() { return "http://127.0.0.1:1"; }

    /// For GET and POST, whatever the query. The handler runs on one of the server's threads.
    void handle(const std::string& path, Handler handler);
    void serve(const std::string& path, std::string body, std::string contentType = "text/html");
    void redirect(const std::string& path, std::string location);

    /// Answers are kept back from `hold` until `release`.
    void hold() { setHeld(true); }
    void release() { setHeld(false); }

    /// The path and query of every request so far, as they were sent.
    std::vector<std::string> requests() const;

private:
    void answer(const httplib::Request& request, httplib::Response& response);
    void setHeld(bool isHeld);

    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool isHeld_ = false;
    std::map<std::string, Handler> handlers_;
    std::vector<std::string> requests_;
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

} // namespace test
