#pragma once

// A checking hook: while VARNOLITH_DUMP_VIEW names a file, SIGUSR1 makes the running application
// write the element tree it shows to that file, replaced in one step so a reader never sees half.
// The signal is read from a descriptor (signalfd), so nothing runs inside a signal handler; it is
// blocked on the main thread before any other thread starts, since threads inherit the mask (so
// do processes started while it is on).

#include <QSocketNotifier>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/result.hpp"

namespace varnolith::shell {

inline constexpr const char* dump_view_variable = "VARNOLITH_DUMP_VIEW";

// SIGUSR1 blocked in the calling thread and readable from a descriptor; the old mask and the
// descriptor go back on destruction.
class DumpSignal {
public:
    static Result<std::unique_ptr<DumpSignal>, std::string> open();
    ~DumpSignal();
    DumpSignal(const DumpSignal&) = delete;
    DumpSignal& operator=(const DumpSignal&) = delete;

    int fd() const { return fd_; }
    // Consumes every pending request; true when there was one.
    bool take();

private:
    DumpSignal(int fd, bool was_blocked) : fd_(fd), was_blocked_(was_blocked) {}
    int fd_;
    bool was_blocked_;
};

// The signal when the variable names a file, none otherwise; call before any thread starts.
struct DumpHook {
    std::filesystem::path file;
    std::unique_ptr<DumpSignal> signal;
};
Result<std::optional<DumpHook>, std::string> dump_hook_from_environment();

// Writes `text()` to `file` for each request, from the Qt event loop of the calling thread.
// A failed write is reported on standard error; the application goes on.
class DumpOnSignal {
public:
    DumpOnSignal(DumpSignal& signal, std::filesystem::path file, std::function<std::string()> text);

private:
    DumpSignal& signal_;
    std::filesystem::path file_;
    std::function<std::string()> text_;
    QSocketNotifier notifier_;
};

}  // namespace varnolith::shell
