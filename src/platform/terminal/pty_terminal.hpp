#pragma once

// The terminal component on a pseudo-terminal and libvterm.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/terminal/child_reaper.hpp"
#include "platform/terminal/terminal_launch.hpp"
#include "platform/terminal/terminal_session.hpp"

namespace varnolith {

class PtyTerminalComponent final : public TerminalComponent {
public:
    // The shell from $SHELL, the user database or /bin/sh; HOME or the user database's home.
    PtyTerminalComponent();
    PtyTerminalComponent(std::string shell, std::filesystem::path home,
                         std::chrono::milliseconds kill_grace = ChildReaper::default_grace)
        : shell_(std::move(shell)),
          home_(std::move(home)),
          reaper_(std::make_shared<ChildReaper>(kill_grace)) {}

    Result<std::shared_ptr<TerminalSession>, std::string> start(
        const TerminalStart& start) override;
    std::string shell() const override { return shell_; }

private:
    std::string shell_;
    std::filesystem::path home_;
    // Shared with every session's process: the last of them to go ends what is left.
    std::shared_ptr<ChildReaper> reaper_ = std::make_shared<ChildReaper>();
    std::uint64_t next_widget_ = 0;
};

}  // namespace varnolith
