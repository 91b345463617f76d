#include "platform/terminal/child_reaper.hpp"

#include <poll.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

namespace varnolith {
namespace {

using namespace std::chrono_literals;

// After the kill, how long the end waits for the children to be gone before leaving the rest to
// whoever inherits them.
constexpr auto kill_settle = 200ms;

// Reaps the child once it has ended; true when it is gone. Without a pidfd the kill it just had
// lets the wait be short.
bool reap(pid_t pid, bool has_pidfd) {
    const pid_t got = ::waitpid(pid, nullptr, has_pidfd ? WNOHANG : 0);
    return got == pid || (got < 0 && errno == ECHILD);
}

bool readable(const UniqueFd& fd) {
    pollfd p{fd.get(), POLLIN, 0};
    return ::poll(&p, 1, 0) > 0;
}

// Through the system call: the C library's declaration of it cannot be linked from C++ here.
int open_pidfd(pid_t pid) { return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)); }

int millis_until(std::chrono::steady_clock::time_point at) {
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(at - std::chrono::steady_clock::now());
    return static_cast<int>(std::max<std::int64_t>(0, left.count()));
}

// Waits until every child with a pidfd has ended or `deadline` has passed.
template <class Children>
void wait_ended(const Children& children, std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        std::vector<pollfd> fds;
        for (const auto& c : children)
            if (c.ended.valid() && !readable(c.ended)) fds.push_back({c.ended.get(), POLLIN, 0});
        const int timeout = millis_until(deadline);
        if (fds.empty() || timeout == 0) return;
        if (::poll(fds.data(), fds.size(), timeout) < 0 && errno != EINTR) return;
    }
}

}  // namespace

ChildReaper::ChildReaper(std::chrono::milliseconds grace)
    : grace_(grace), wake_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)), thread_([this] { run(); }) {}

ChildReaper::~ChildReaper() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake();
    thread_.join();
    // One grace for all: the children were hung up when their terminals went.
    wait_ended(children_, Clock::now() + grace_);
    for (Child& c : children_) ::kill(-c.pid, SIGKILL);
    wait_ended(children_, Clock::now() + kill_settle);
    for (Child& c : children_) ::waitpid(c.pid, nullptr, WNOHANG);
}

void ChildReaper::adopt(pid_t child) {
    Child c{child, UniqueFd(open_pidfd(child)), Clock::now() + grace_};
    {
        std::lock_guard lock(mutex_);
        children_.push_back(std::move(c));
    }
    wake();
}

void ChildReaper::wake() {
    const std::uint64_t one = 1;
    [[maybe_unused]] ssize_t n = ::write(wake_.get(), &one, sizeof one);
}

// The child is reaped only after its group was killed, so the group id cannot have been reused.
void ChildReaper::run() {
    for (;;) {
        std::vector<pollfd> fds{{wake_.get(), POLLIN, 0}};
        int timeout = -1;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) return;
            const auto now = Clock::now();
            for (Child& c : children_) {
                if (c.killed || c.kill_at > now) continue;
                ::kill(-c.pid, SIGKILL);
                c.killed = true;
            }
            std::erase_if(children_, [](const Child& c) {
                return c.killed && (!c.ended.valid() || readable(c.ended)) &&
                       reap(c.pid, c.ended.valid());
            });
            for (const Child& c : children_) {
                if (c.killed) {
                    fds.push_back({c.ended.get(), POLLIN, 0});
                    continue;
                }
                const int left = millis_until(c.kill_at);
                timeout = timeout < 0 ? left : std::min(timeout, left);
            }
        }
        if (::poll(fds.data(), fds.size(), timeout) < 0 && errno != EINTR) return;
        std::uint64_t count;
        [[maybe_unused]] ssize_t n = ::read(wake_.get(), &count, sizeof count);
    }
}

}  // namespace varnolith
