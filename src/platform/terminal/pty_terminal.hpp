#pragma once

// The terminal component on a pseudo-terminal and libvterm.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/terminal/terminal_launch.hpp"
#include "platform/terminal/terminal_session.hpp"

namespace varnolith {

class PtyTerminalComponent final : public TerminalComponent {
public:
    // The shell from $SHELL, the user database or /bin/sh; HOME or the user database's home.
    PtyTerminalComponent();
    PtyTerminalComponent(std::string shell, std::filesystem::path home)
        : shell_(std::move(shell)), home_(std::move(home)) {}

    Result<std::shared_ptr<TerminalSession>, std::string> start(
        const TerminalStart& start) override;
    std::string shell() const override { return shell_; }

private:
    std::string shell_;
    std::filesystem::path home_;
    std::uint64_t next_widget_ = 0;
};

}  // namespace varnolith
