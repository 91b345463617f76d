#pragma once

// A child process on a pseudo-terminal. Hanging up sends SIGHUP to the child's process group;
// the last owner's drop hangs up too and hands the child to the reaper, which kills what of the
// group is left after its grace period and reaps the child.

#include <sys/types.h>

#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>

#include "base/result.hpp"
#include "base/unique_fd.hpp"
#include "platform/terminal/child_reaper.hpp"
#include "platform/terminal/terminal_event.hpp"
#include "platform/terminal/terminal_launch.hpp"

namespace varnolith {

class PtyProcess {
public:
    static Result<std::shared_ptr<PtyProcess>, std::string> spawn(
        const TerminalLaunch& launch, int rows, int cols, std::shared_ptr<ChildReaper> reaper);
    PtyProcess(UniqueFd master, pid_t child, std::shared_ptr<ChildReaper> reaper)
        : master_(std::move(master)), child_(child), reaper_(std::move(reaper)) {}
    PtyProcess(const PtyProcess&) = delete;
    PtyProcess& operator=(const PtyProcess&) = delete;
    ~PtyProcess();

    // False when the bytes could not all be written.
    bool write(std::string_view bytes);
    void resize(int rows, int cols);
    void hang_up();
    // The child has ended (it may not be reaped yet).
    bool ended() const;

    // Output and the end of the process side, until then or until `stop`.
    void read_events(std::stop_token stop, const std::function<bool(TerminalEvent)>& send);

private:
    UniqueFd master_;
    pid_t child_;
    std::shared_ptr<ChildReaper> reaper_;
};

}  // namespace varnolith
