/*
 * Posts a message to the configured address and prints the answer or a network error. The callback
 * holds only the console, so the logger itself need not outlive the request.
 */
#include "frame/httplogger.hpp"

namespace zumbar {

void HttpLogger::log(const std::string& message) const {
    engine_.http.post(address_, "msg=" + message,
                      [&console = engine_.console](const engine::HttpResponse& response) {
                          console.print(response.isError ? "Network error!" : "RESPONSE: " + response.body);
                      });
}

} // namespace zumbar
