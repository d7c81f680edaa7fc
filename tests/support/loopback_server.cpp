/*
 * Runs an HTTP server on a thread of its own and answers by path from a table that tests fill
 * while it runs. The mutex guards the table, the list of requests and the held flag, which the
 * test's thread and the server's threads share.
 */
#include "support/loopback_server.hpp"

#include <cstdlib>

namespace test {
namespace {

constexpr const char* kHost = "127.0.0.1";

} // namespace

LoopbackServer::LoopbackServer() {
    // Keeps a proxy set in the environment from taking the requests to this host.
    setenv("no_proxy", kHost, 1);
    const Handler handler = [this](const auto& request, auto& response) { answer(request, response); };
    server_.Get(".*", handler).Post(".*", handler);
    server_.set_keep_alive_max_count(1); // Or stopping would wait for idle connections.
    // Binding comes before the thread starts, so the port is already known to address().
    port_ = server_.bind_to_any_port(kHost);
    if (port_ < 0)
        throw std::runtime_error("no port is free on loopback");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Comes first, since an answer still held would keep the thread from ending and join() from
    // returning.
    release();
    server_.stop();
    thread_.join();
}

std::string LoopbackServer::address(const std::string& path) const {
    return std::string("http://") + kHost + ':' + std::to_string(port_) + path;
}

void LoopbackServer::handle(const std::string& path, Handler handler) {
    const std::lock_guard lock(mutex_);
    handlers_[path] = std::move(handler);
}

void LoopbackServer::serve(const std::string& path, std::string body, std::string contentType) {
    handle(path, [body = std::move(body), type = std::move(contentType)](const auto&, auto& response) {
        response.set_content(body, type.c_str());
    });
}

void LoopbackServer::redirect(const std::string& path, std::string location) {
    handle(path, [to = std::move(location)](const auto&, auto& response) { response.set_redirect(to); });
}

std::vector<std::string> LoopbackServer::requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
}

void LoopbackServer::answer(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex_);
    // Recorded before the wait, so a test can see a request arrive while its answer is held. The
    // target includes the query; the path used below does not.
    requests_.push_back(request.target);
    released_.wait(lock, [this] { return !isHeld_; });
    // Looked up after the wait, so a handler set meanwhile counts. An unknown path gives an empty
    // handler and so a 404. The copy lets the handler run without the lock.
    const Handler handler = handlers_[request.path];
    lock.unlock();
    if (handler)
        handler(request, response);
    else
        response.status = 404;
}

void LoopbackServer::setHeld(bool isHeld) {
    const std::lock_guard lock(mutex_);
    isHeld_ = isHeld;
    released_.notify_all();
}

} // namespace test
