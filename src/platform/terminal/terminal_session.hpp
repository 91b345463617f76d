#pragma once

// The terminal component as the update function sees it: a component starts sessions, a session
// handles its events, reads its process side on a thread of the caller's and takes pasted text.
// The pty implementation is pty_terminal.hpp; tests give a fake one.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

#include "base/result.hpp"
#include "platform/terminal/terminal_event.hpp"
#include "ui/terminal.hpp"

namespace varnolith {

class TerminalSession : public ui::TerminalSurface {
public:
    // Applies one event on the main thread: output goes into the screen, input to the process.
    virtual TerminalOutcome handle(const TerminalEvent& event) = 0;
    // The process side's events, until the process has let go or `stop` is asked; `send` waits
    // while the receiver is full and answers false once it stopped receiving. Runs on the
    // caller's thread; any thread but the main one.
    virtual void read_events(std::stop_token stop,
                             const std::function<bool(TerminalEvent)>& send) = 0;
    // Writes text as if pasted (bracketed when the program asked for it). False when the
    // process side has ended.
    virtual bool paste(std::string_view text) = 0;
    // Its widget's number; its decimal text is the widget's id.
    virtual std::uint64_t widget_number() const = 0;
};

struct TerminalStart {
    std::uint64_t id = 0;
    std::filesystem::path folder;        // entered by the child
    std::optional<std::string> command;  // shell text run first; none: only the shell
};

class TerminalComponent {
public:
    virtual ~TerminalComponent() = default;
    // The process starts here; the error is a display text.
    virtual Result<std::shared_ptr<TerminalSession>, std::string> start(
        const TerminalStart& start) = 0;
    // The shell a terminal runs, as saved with a terminal that has no command.
    virtual std::string shell() const = 0;
};

}  // namespace varnolith
