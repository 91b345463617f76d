#pragma once

// A file descriptor closed when its owner goes.

#include <unistd.h>

#include <utility>

namespace varnolith {

class UniqueFd {
public:
    explicit UniqueFd(int fd) : fd_(fd) {}
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd() {
        if (fd_ >= 0) ::close(fd_);
    }
    UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Hands the descriptor over, for a close whose failure matters.
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

}  // namespace varnolith
