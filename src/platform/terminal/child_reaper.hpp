#pragma once

// Ends and reaps the children of closed terminals. A hung-up child has a grace period to go;
// then whatever is left of its process group is killed and the child reaped, by one thread for
// all of them. The reaper's own end is the application's: every child left gets one shared
// grace, the groups still there are killed, and nothing is left waiting.

#include <sys/types.h>

#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "base/unique_fd.hpp"

namespace varnolith {

class ChildReaper {
public:
    // How long a hung-up group has to end before it is killed.
    static constexpr std::chrono::milliseconds default_grace{2000};

    explicit ChildReaper(std::chrono::milliseconds grace = default_grace);
    // Waits at most the grace (all children at once), kills what is left and joins its thread.
    ~ChildReaper();
    ChildReaper(const ChildReaper&) = delete;
    ChildReaper& operator=(const ChildReaper&) = delete;

    // Takes over a child whose group was just hung up; it must not have been reaped.
    void adopt(pid_t child);

private:
    using Clock = std::chrono::steady_clock;
    struct Child {
        pid_t pid;
        UniqueFd ended;  // a pidfd, readable once the child has ended; none on old kernels
        Clock::time_point kill_at;
        bool killed = false;
    };

    void run();
    void wake();

    std::chrono::milliseconds grace_;
    UniqueFd wake_;
    std::mutex mutex_;
    std::vector<Child> children_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace varnolith
