#include "platform/terminal/pty_terminal.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <utility>

#include "platform/terminal/pty_process.hpp"
#include "platform/terminal/terminal_screen.hpp"

namespace varnolith {
namespace {

std::optional<std::string> variable(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

const passwd* user_entry() { return ::getpwuid(::getuid()); }

class PtySession final : public TerminalSession {
public:
    PtySession(std::shared_ptr<PtyProcess> pty, std::uint64_t widget,
               std::shared_ptr<PtyTerminalComponent::Grid> grid)
        : pty_(std::move(pty)),
          screen_(grid->rows, grid->cols,
                  [this](std::string_view bytes) {
                      if (!pty_->write(bytes)) write_failed_ = true;
                  }),
          widget_(widget),
          grid_(std::move(grid)) {}
    ~PtySession() override { pty_->hang_up(); }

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
        if (const auto* r = std::get_if<ui::terminal_input::Resize>(&input))
            if (r->rows > 0 && r->cols > 0) {
                pty_->resize(r->rows, r->cols);
                *grid_ = {r->rows, r->cols};
            }
        screen_.input(input);
        return {};
    }
    void read_events(std::stop_token stop,
                     const std::function<bool(TerminalEvent)>& send) override {
        pty_->read_events(std::move(stop), send);
    }
    bool paste(std::string_view text) override {
        if (ended_ || pty_->ended()) return false;
        write_failed_ = false;
        screen_.paste(text);
        return !write_failed_;
    }
    std::uint64_t widget_number() const override { return widget_; }

    int rows() const override { return screen_.rows(); }
    int cols() const override { return screen_.cols(); }
    ui::TerminalCell cell(int row, int col) const override { return screen_.cell(row, col); }
    bool cursor_at(int& row, int& col) const override { return screen_.cursor_at(row, col); }
    ui::Color background() const override { return screen_.background(); }
    std::string text(int row, int col, int end_row, int end_col) const override {
        return screen_.text(row, col, end_row, end_col);
    }
    void set_damage_listener(const void* owner, std::function<void()> listener) override {
        screen_.set_damage_listener(owner, std::move(listener));
    }
    void clear_damage_listener(const void* owner) override { screen_.clear_damage_listener(owner); }

private:
    std::shared_ptr<PtyProcess> pty_;
    TerminalScreen screen_;
    std::uint64_t widget_;
    std::shared_ptr<PtyTerminalComponent::Grid> grid_;  // shared with the component
    bool ended_ = false;
    bool write_failed_ = false;
};

}  // namespace

PtyTerminalComponent::PtyTerminalComponent() {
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
    auto pty = PtyProcess::spawn(terminal_launch(shell_, start.folder, start.command, home_),
                                 grid_->rows, grid_->cols, reaper_);
    if (!pty) return Unexpected{pty.error()};
    return std::shared_ptr<TerminalSession>(
        std::make_shared<PtySession>(std::move(*pty), next_widget_++, grid_));
}

}  // namespace varnolith
