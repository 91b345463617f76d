#pragma once

// One pass of the update cycle, apart from any toolkit: apply every pending message in order,
// then refresh the subscriptions once, the window title when it changed and the view once. A pass
// that applied no message rebuilds nothing.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "app/runtime/runtime.hpp"
#include "ui/element.hpp"
#include "ui/theme/theme.hpp"

namespace varnolith::shell {

template <class State, class M>
struct AppFunctions {
    std::function<runtime::Task<M>(State&, M)> update;
    std::function<ui::Element<M>(const State&)> view;
    std::function<std::vector<runtime::Subscription<M>>(const State&)> subscription;
    std::function<std::string(const State&)> title;
    std::function<ui::ThemeKind(const State&)> theme;
};

// What the loop needs from the window; the Qt window implements it, tests record it.
class WindowPort {
public:
    virtual ~WindowPort() = default;
    virtual void set_title(const std::string& title) = 0;
    virtual void set_theme(ui::ThemeKind theme) = 0;
    virtual void show_view(ui::NodePtr root) = 0;
    virtual void perform(const runtime::WidgetOp& op) = 0;
    virtual void close() = 0;
    // Shows a native dialog and returns the chosen paths (none when cancelled).
    virtual std::vector<std::filesystem::path> run_dialog(
        const runtime::DialogRequest& request) = 0;
    // The picture on the clipboard, or why there is none.
    virtual runtime::ClipboardImageResult read_clipboard_image() = 0;
    virtual runtime::ClipboardResult use_clipboard(const runtime::ClipboardRequest& request) = 0;
};

template <class State, class M>
class RunLoop {
public:
    RunLoop(State state, AppFunctions<State, M> fns, WindowPort& window,
            const runtime::Clock& clock, std::size_t workers = 0)
        : state_(std::move(state)),
          fns_(std::move(fns)),
          window_(window),
          runtime_(clock, workers) {}

    // Title, theme, subscriptions and the first view; then the start-up task.
    void start(runtime::Task<M> boot = runtime::Task<M>::none()) {
        refresh();
        runtime_.spawn(std::move(boot));
    }

    void pass() {
        bool applied = false;
        for (auto& delivery : runtime_.drain()) {
            std::visit([&](auto&& item) { applied |= handle(std::move(item)); },
                       std::move(delivery.item));
        }
        if (applied) refresh();
    }

    // A message from a widget or a filter; it is applied in the next pass.
    void publish(M message) { runtime_.publish(std::move(message)); }
    // True when a subscription turned the event into a message.
    bool broadcast(const ui::Event& event, ui::EventStatus status) {
        return runtime_.subscriptions().broadcast(event, status);
    }
    void fire_timers() { runtime_.subscriptions().fire_timers(); }

    // Nothing left to apply: no message waits and no task job is running.
    bool settled() const { return runtime_.idle(); }

    const State& state() const { return state_; }
    runtime::Runtime<M>& runtime() { return runtime_; }

private:
    bool handle(M message) {
        runtime_.spawn(fns_.update(state_, std::move(message)));
        return true;
    }
    bool handle(runtime::WidgetOp op) {
        window_.perform(op);
        return false;
    }
    bool handle(runtime::WindowOp) {
        window_.close();
        return false;
    }
    bool handle(typename runtime::Task<M>::Dialog dialog) {
        runtime_.publish(dialog.on_result(window_.run_dialog(dialog.request)));
        return false;
    }
    bool handle(typename runtime::Task<M>::ClipboardImageRead read) {
        runtime_.spawn(read.then(window_.read_clipboard_image()));
        return false;
    }
    bool handle(typename runtime::Task<M>::Clipboard clipboard) {
        runtime_.publish(clipboard.on_result(window_.use_clipboard(clipboard.request)));
        return false;
    }

    void refresh() {
        if (fns_.subscription) runtime_.subscriptions().sync(fns_.subscription(state_));
        if (fns_.title) {
            std::string title = fns_.title(state_);
            if (title != title_) {
                window_.set_title(title);
                title_ = std::move(title);
            }
        }
        if (fns_.theme) {
            const ui::ThemeKind theme = fns_.theme(state_);
            if (theme != theme_) {
                window_.set_theme(theme);
                theme_ = theme;
            }
        }
        window_.show_view(fns_.view(state_).share());
    }

    State state_;
    AppFunctions<State, M> fns_;
    WindowPort& window_;
    runtime::Runtime<M> runtime_;
    std::optional<std::string> title_;
    std::optional<ui::ThemeKind> theme_;
};

}  // namespace varnolith::shell
