#pragma once

// A scripted HTTP server on 127.0.0.1 for tests of the HTTP client: it answers one connection
// per scripted reply, in order, records each request as received, and stops by itself when the
// script is done, when it is destroyed or after a time limit.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace varnolith::test {

struct ScriptedReply {
    std::string bytes;       // written as they stand: status line, headers, body
    bool hold_open = false;  // after writing, keep the connection open and silent
};

inline std::string http_reply(int status, std::string_view reason, std::string_view body) {
    return "HTTP/1.1 " + std::to_string(status) + " " + std::string(reason) +
           "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + std::string(body);
}

class LoopbackHttpServer {
public:
    explicit LoopbackHttpServer(std::vector<ScriptedReply> script,
                                std::chrono::seconds limit = std::chrono::seconds(20))
        : script_(std::move(script)), deadline_(std::chrono::steady_clock::now() + limit) {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (listener_ < 0 ||
            ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(listener_, 4) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            std::abort();
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~LoopbackHttpServer() {
        stop_ = true;
        thread_.join();
        ::close(listener_);
    }
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // Every request received so far, head and body as they arrived.
    std::vector<std::string> requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    bool running() const { return !stop_ && std::chrono::steady_clock::now() < deadline_; }

    // Waits for `fd` to become readable while the server runs.
    bool readable(int fd) const {
        pollfd p{fd, POLLIN, 0};
        while (running())
            if (::poll(&p, 1, 20) > 0) return true;
        return false;
    }

    std::string read_request(int fd) const {
        std::string in;
        char buffer[4096];
        std::size_t wanted = std::string::npos;
        while (in.size() < wanted && readable(fd)) {
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            in.append(buffer, static_cast<std::size_t>(n));
            const std::size_t head_end = in.find("\r\n\r\n");
            if (head_end != std::string::npos && wanted == std::string::npos) {
                const std::size_t at = in.find("Content-Length: ");
                const std::size_t body = at == std::string::npos || at > head_end
                                             ? 0
                                             : std::strtoul(in.c_str() + at + 16, nullptr, 10);
                wanted = head_end + 4 + body;
            }
        }
        return in;
    }

    // Until the client hangs up (or the server stops).
    void wait_for_hangup(int fd) const {
        char buffer[256];
        while (readable(fd))
            if (::recv(fd, buffer, sizeof buffer, 0) <= 0) return;
    }

    void serve() {
        for (const ScriptedReply& reply : script_) {
            if (!readable(listener_)) return;
            const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) return;
            std::string request = read_request(fd);
            {
                std::lock_guard lock(mutex_);
                requests_.push_back(std::move(request));
            }
            if (!reply.bytes.empty())
                (void)::send(fd, reply.bytes.data(), reply.bytes.size(), MSG_NOSIGNAL);
            if (reply.hold_open) wait_for_hangup(fd);
            ::close(fd);
        }
    }

    std::vector<ScriptedReply> script_;
    std::chrono::steady_clock::time_point deadline_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

}  // namespace varnolith::test
