/*
 * Lets SIGUSR1 ask for a text dump through the Qt event loop. The environment decides whether the
 * signal is blocked and opened as a descriptor; a notifier on it then drains the requests and
 * writes the text. The DumpSignal has to outlive the DumpOnSignal, which keeps only a reference to
 * it.
 */
#include "app/shell/dump_on_signal.hpp"

#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "storage/atomic_write.hpp"

namespace varnolith::shell {
namespace {

sigset_t usr1() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGUSR1);
    return set;
}

}  // namespace

Result<std::unique_ptr<DumpSignal>, std::string> DumpSignal::open() {
    const sigset_t set = usr1();
    sigset_t old;
    // Blocking comes first: an unblocked SIGUSR1 would take its default action and end the process
    // instead of waiting for the descriptor.
    if (const int failed = pthread_sigmask(SIG_BLOCK, &set, &old); failed != 0)
        return Unexpected{std::string("cannot block SIGUSR1: ") + std::strerror(failed)};
    const bool was_blocked = sigismember(&old, SIGUSR1) == 1;
    const int fd = signalfd(-1, &set, SFD_NONBLOCK | SFD_CLOEXEC);
    if (fd < 0) {
        // Saved at once, since the calls below may overwrite errno.
        const int error = errno;
        if (!was_blocked) pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
        return Unexpected{std::string("cannot read SIGUSR1: ") + std::strerror(error)};
    }
    return std::unique_ptr<DumpSignal>(new DumpSignal(fd, was_blocked));
}

DumpSignal::~DumpSignal() {
    ::close(fd_);
    // The mask belongs to a thread, so destruction has to happen on the one that called open().
    if (!was_blocked_) {
        const sigset_t set = usr1();
        pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    }
}

bool DumpSignal::take() {
    // The descriptor is non-blocking, so the loop ends once nothing is pending.
    bool taken = false;
    signalfd_siginfo info;
    while (::read(fd_, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) taken = true;
    return taken;
}

Result<std::optional<DumpHook>, std::string> dump_hook_from_environment() {
    const char* file = std::getenv(dump_view_variable);
    if (file == nullptr || *file == '\0') return std::optional<DumpHook>();
    auto signal = DumpSignal::open();
    if (!signal) return Unexpected{std::move(signal).error()};
    return std::optional<DumpHook>(DumpHook{file, std::move(*signal)});
}

DumpOnSignal::DumpOnSignal(DumpSignal& signal, std::filesystem::path file,
                           std::function<std::string()> text)
    : signal_(signal),
      file_(std::move(file)),
      text_(std::move(text)),
      notifier_(signal.fd(), QSocketNotifier::Read) {
    QObject::connect(&notifier_, &QSocketNotifier::activated, [this] {
        // Drained before the text is built, so a signal arriving during the write stays pending
        // and causes another dump.
        if (!signal_.take()) return;
        if (auto written = write_file_atomically(file_, text_()); !written)
            std::fprintf(stderr, "Error: could not write %s: %s\n", display_path(file_).c_str(),
                         written.error().display().c_str());
    });
}

}  // namespace varnolith::shell
