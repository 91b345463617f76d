/*
 * Starts a program on a new pseudo-terminal and moves bytes through its master side. spawn()
 * prepares the arguments and environment, forks, and wraps the parent's end in a PtyProcess. Input
 * goes in through write(), and output comes back on whichever thread runs read_events(), which
 * blocks until the terminal ends, the receiver declines or a stop is asked for. The child stays
 * unreaped for the object's whole life, and ended() looks at its state without changing that.
 */
#include "platform/terminal/pty_process.hpp"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

extern char** environ;

namespace varnolith {
namespace {

constexpr std::size_t read_chunk = 64 * 1024;

// Everything the child needs, built before the fork: after it only async-signal-safe calls.
struct ChildPlan {
    std::vector<std::string> env_text;
    std::vector<char*> env;
    std::vector<char*> argv;
    std::string folder;
    std::string fallback;
};

void build_env(ChildPlan& plan) {
    // The '=' is part of the comparison, so TERM itself is replaced while a variable such as
    // TERMINFO is kept.
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "TERM=", 5) != 0) plan.env_text.emplace_back(*e);
    plan.env_text.emplace_back("TERM=xterm-256color");
    // Pointers are taken only once env_text is complete: adding a string later could move the
    // others and leave env dangling.
    for (auto& e : plan.env_text) plan.env.push_back(e.data());
    plan.env.push_back(nullptr);
}

[[noreturn]] void run_child(const TerminalLaunch& launch, ChildPlan& plan) {
    // Blocked and ignored signals survive execve, so without this reset the program could start
    // deaf to a hang-up or Ctrl+C.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    for (int sig : {SIGPIPE, SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGCHLD}) signal(sig, SIG_DFL);
    ::close_range(3, ~0U, 0);
    if (::chdir(plan.folder.c_str()) != 0) {
        // With the folder out of reach, a launch without a command argument ends. Otherwise that
        // argument is blanked before moving to the fallback, so its text is not passed on in a
        // folder it was not meant for.
        if (!launch.command_argument) _exit(1);
        static char empty[] = "";
        plan.argv[*launch.command_argument] = empty;
        [[maybe_unused]] int ignored = ::chdir(plan.fallback.c_str());
    }
    ::execve(launch.program.c_str(), plan.argv.data(), plan.env.data());
    // Reached only when execve failed. The parent is not told: spawn() has succeeded, and the
    // failure shows as a terminal that ends at once.
    _exit(127);
}

}  // namespace

Result<std::shared_ptr<PtyProcess>, std::string> PtyProcess::spawn(
    const TerminalLaunch& launch, int rows, int cols, std::shared_ptr<ChildReaper> reaper) {
    ChildPlan plan;
    build_env(plan);
    std::vector<std::string> args = launch.argv;
    for (auto& a : args) plan.argv.push_back(a.data());
    plan.argv.push_back(nullptr);
    plan.folder = launch.folder.string();
    plan.fallback = launch.fallback_folder ? launch.fallback_folder->string() : "/";

    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(cols);
    int master = -1;
    // The child leads a new session, so its process id is also its group id; that is why signals
    // go to the negated id.
    const pid_t pid = ::forkpty(&master, nullptr, nullptr, &size);
    if (pid < 0) return Unexpected{std::string(std::strerror(errno))};
    if (pid == 0) run_child(launch, plan);
    ::fcntl(master, F_SETFD, FD_CLOEXEC);
    return std::make_shared<PtyProcess>(UniqueFd(master), pid, std::move(reaper));
}

PtyProcess::~PtyProcess() {
    hang_up();
    // The shell may take its time to go, and nothing here waits for it.
    reaper_->adopt(child_);
}

bool PtyProcess::write(std::string_view bytes) {
    // A write may take only part: if 4096 of 5000 bytes go, the next round sends the other 904. On
    // failure, earlier parts have already been delivered.
    while (!bytes.empty()) {
        const ssize_t n = ::write(master_.get(), bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

void PtyProcess::resize(int rows, int cols) {
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(cols);
    ::ioctl(master_.get(), TIOCSWINSZ, &size);
}

// The child is not reaped before the last owner goes, so its group id cannot be reused yet.
void PtyProcess::hang_up() { ::kill(-child_, SIGHUP); }

bool PtyProcess::ended() const {
    // WNOWAIT leaves the child to be reaped later. With WNOHANG a running child leaves si_pid at
    // the zero set here, so it does not match; an error counts as ended.
    siginfo_t info{};
    if (::waitid(P_PID, static_cast<id_t>(child_), &info, WEXITED | WNOHANG | WNOWAIT) != 0)
        return true;
    return info.si_pid == child_;
}

void PtyProcess::read_events(std::stop_token stop, const std::function<bool(TerminalEvent)>& send) {
    // The poll below has no timeout, so a stop has to make a descriptor readable. The eventfd is
    // declared before the callback and so outlives it.
    const UniqueFd wake(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
    std::stop_callback on_stop(stop, [fd = wake.get()] {
        const std::uint64_t one = 1;
        [[maybe_unused]] ssize_t n = ::write(fd, &one, sizeof one);
    });
    std::string buffer(read_chunk, '\0');
    while (!stop.stop_requested()) {
        pollfd fds[2] = {{master_.get(), POLLIN, 0}, {wake.get(), POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (fds[1].revents) return;
        // After a hang-up poll returns too, and reading on delivers the output still buffered
        // before the end is reported.
        const ssize_t n = ::read(master_.get(), buffer.data(), buffer.size());
        if (n > 0) {
            if (!send(TerminalOutput{buffer.substr(0, static_cast<std::size_t>(n))})) return;
            continue;
        }
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        send(TerminalExited{});  // EOF or EIO: no one holds the terminal's other side
        return;
    }
}

}  // namespace varnolith
