/*
 * Joins a shell process to a terminal screen: handle() feeds the process's output to the screen,
 * and the bytes the screen makes of typed or pasted input go to the process, or into a buffer
 * until there is one. The main thread starts the process on the first usable resize, while another
 * thread blocks in read_events(). Those two meet at pty_ and launched_, which are set together
 * under start_mutex_. The component chooses the shell and home folder once and gives each session
 * its own widget number.
 */
#include "platform/terminal/pty_terminal.hpp"

#include <pwd.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <utility>

#include "platform/terminal/pty_process.hpp"
#include "platform/terminal/terminal_screen.hpp"

namespace varnolith {
namespace {

std::optional<std::string> variable(const char* name) {
    const char* value = std::getenv(name);
    // An empty variable counts as unset, so HOME="" falls through to the user database.
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

// The entry lives in storage the C library reuses on the next lookup, so its strings must be
// copied before then. It is null when the user has no entry.
const passwd* user_entry() { return ::getpwuid(::getuid()); }

// The process starts at the first grid the widget is laid out to, so the shell draws its first
// prompt at the size it is shown at and sees no resize before it. Until then what is typed or
// pasted waits, and the reading thread waits for the process.
class PtySession final : public TerminalSession {
public:
    // 24 by 80 is only a starting size for the screen; rows() and cols() report 0 until a start
    // was tried.
    PtySession(TerminalLaunch launch, std::uint64_t widget, std::shared_ptr<ChildReaper> reaper)
        : launch_(std::move(launch)),
          reaper_(std::move(reaper)),
          screen_(24, 80,
                  [this](std::string_view bytes) {
                      if (!pty_) {
                          waiting_input_.append(bytes);
                      } else if (!pty_->write(bytes)) {
                          write_failed_ = true;
                      }
                  }),
          widget_(widget) {}
    ~PtySession() override {
        // The reading thread may hold its own reference to the process, which can then outlive the
        // session. Hanging up here reaches the shell at once, without waiting for that last
        // reference to go.
        if (pty_) pty_->hang_up();
    }

    TerminalOutcome handle(const TerminalEvent& event) override {
        if (const auto* out = std::get_if<TerminalOutput>(&event)) {
            if (auto title = screen_.feed(out->bytes))
                return {TerminalOutcome::Kind::TitleChanged, std::move(*title)};
            return {};
        }
        if (std::holds_alternative<TerminalExited>(event)) {
            ended_ = true;
            return {TerminalOutcome::Kind::ShellEnded, {}};
        }
        const auto& input = std::get<ui::TerminalInput>(event);
        if (const auto* r = std::get_if<ui::terminal_input::Resize>(&input)) {
            // A grid without rows or columns is ignored, so it can neither start the process nor
            // shrink a running one to nothing.
            if (r->rows <= 0 || r->cols <= 0) return {};
            // The screen takes the new size before the process learns of it, so output drawn for
            // that size meets a matching grid.
            screen_.input(input);
            if (pty_)
                pty_->resize(r->rows, r->cols);
            else
                start(r->rows, r->cols);
            return {};
        }
        screen_.input(input);
        return {};
    }
    void read_events(std::stop_token stop,
                     const std::function<bool(TerminalEvent)>& send) override {
        std::shared_ptr<PtyProcess> pty;
        {
            std::unique_lock lock(start_mutex_);
            // The wait ends with false when a stop comes before a start was tried. The pointer is
            // copied under the lock and the long read then runs without it, so the main thread is
            // not held up.
            if (!started_.wait(lock, stop, [this] { return launched_; })) return;
            pty = pty_;
        }
        // After a failed start there is no process, and this returns without sending an exit
        // event; start() has marked the session ended itself.
        if (pty) pty->read_events(std::move(stop), send);
    }
    bool paste(std::string_view text) override {
        // ended() asks the system, which catches a shell that is gone although its exit event has
        // not been handled yet.
        if (ended_ || (pty_ && pty_->ended())) return false;
        // The screen's paste gives no result of its own here: the output callback records a failed
        // write in this flag, so it must be cleared first. Before the process starts, the text is
        // only buffered and the paste counts as done.
        write_failed_ = false;
        screen_.paste(text);
        return !write_failed_;
    }
    std::uint64_t widget_number() const override { return widget_; }

    // No grid until the widget gave one: its first size always differs and is reported.
    int rows() const override { return launched_ ? screen_.rows() : 0; }
    int cols() const override { return launched_ ? screen_.cols() : 0; }
    ui::TerminalCell cell(int row, int col) const override { return screen_.cell(row, col); }
    bool cursor_at(int& row, int& col) const override {
        return launched_ && screen_.cursor_at(row, col);
    }
    ui::Color background() const override { return screen_.background(); }
    std::string text(int row, int col, int end_row, int end_col) const override {
        return screen_.text(row, col, end_row, end_col);
    }
    void set_damage_listener(const void* owner, std::function<void()> listener) override {
        screen_.set_damage_listener(owner, std::move(listener));
    }
    void clear_damage_listener(const void* owner) override { screen_.clear_damage_listener(owner); }

private:
    void start(int rows, int cols) {
        // Spawning happens outside the lock. Pointer and flag are then set in one locked step, so
        // the reading thread cannot see a started session without its process.
        auto pty = PtyProcess::spawn(launch_, rows, cols, reaper_);
        {
            std::lock_guard lock(start_mutex_);
            if (pty) pty_ = std::move(*pty);
            launched_ = true;
        }
        started_.notify_all();
        if (!pty) {
            ended_ = true;
            // The error is fed in like program output, so the user reads it in the terminal
            // itself.
            screen_.feed("Failed to start the terminal: " + pty.error() + "\r\n");
            return;
        }
        // Input that waited goes out before anything newer, since later input is handled on this
        // same thread. The exchange leaves the buffer empty, so nothing is sent twice.
        if (!waiting_input_.empty() && !pty_->write(std::exchange(waiting_input_, {})))
            write_failed_ = true;
    }

    TerminalLaunch launch_;
    std::shared_ptr<ChildReaper> reaper_;  // shared with the component and every session
    std::shared_ptr<PtyProcess> pty_;      // set once, on the main thread, under start_mutex_
    TerminalScreen screen_;
    std::uint64_t widget_;
    std::string waiting_input_;  // typed or pasted before the process started
    std::mutex start_mutex_;
    std::condition_variable_any started_;
    bool launched_ = false;  // a start was tried; under start_mutex_ off the main thread
    bool ended_ = false;
    bool write_failed_ = false;
};

}  // namespace

PtyTerminalComponent::PtyTerminalComponent() {
    // The entry is used for both the shell and the home folder, and each string is copied as it is
    // taken.
    const passwd* entry = user_entry();
    shell_ = choose_user_shell(ShellSources{
        .shell_variable = variable("SHELL"),
        .passwd_shell =
            entry && entry->pw_shell ? std::optional<std::string>(entry->pw_shell) : std::nullopt,
        .is_executable = [](const std::string& path) { return ::access(path.c_str(), X_OK) == 0; },
    });
    if (auto home = variable("HOME"))
        home_ = *home;
    else if (entry && entry->pw_dir)
        home_ = entry->pw_dir;
    else
        home_ = "/";
}

Result<std::shared_ptr<TerminalSession>, std::string> PtyTerminalComponent::start(
    const TerminalStart& start) {
    // No process is started here, so this returns a session even for a shell that cannot run; that
    // failure appears on the screen after the first resize.
    return std::shared_ptr<TerminalSession>(std::make_shared<PtySession>(
        terminal_launch(shell_, start.folder, start.command, home_), next_widget_++, reaper_));
}

}  // namespace varnolith
