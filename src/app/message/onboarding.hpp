#pragma once

// The first-run wizard, the Getting Started checklist and the hints the user has seen.

#include <cstdint>
#include <string>
#include <variant>

#include "models/enums.hpp"

namespace varnolith::msg {

struct WizardNext {
    bool operator==(const WizardNext&) const = default;
};
struct WizardBack {
    bool operator==(const WizardBack&) const = default;
};
// Skips the remaining questions: nothing answered is recorded.
struct WizardDismiss {
    bool operator==(const WizardDismiss&) const = default;
};
struct WizardThemeSelected {
    ThemeMode theme = ThemeMode::Light;
    bool operator==(const WizardThemeSelected&) const = default;
};
struct WizardArchiveModeSelected {
    ArchiveMode mode = ArchiveMode::Manual;
    bool operator==(const WizardArchiveModeSelected&) const = default;
};
// A negative count is no choice and leaves the days as they are.
struct WizardArchiveDaysSelected {
    std::int32_t days = 0;
    bool operator==(const WizardArchiveDaysSelected&) const = default;
};
struct WizardAgentPresetsSelected {
    bool selected = false;
    bool operator==(const WizardAgentPresetsSelected&) const = default;
};
struct WizardDefaultLabelsSelected {
    bool selected = false;
    bool operator==(const WizardDefaultLabelsSelected&) const = default;
};
struct WizardGitignoreSelected {
    bool selected = false;
    bool operator==(const WizardGitignoreSelected&) const = default;
};
struct WizardFinish {
    bool operator==(const WizardFinish&) const = default;
};
struct DismissGettingStarted {
    bool operator==(const DismissGettingStarted&) const = default;
};
// 0 created a project, 1 created a task, 2 visited the board, 3 visited the settings.
struct MarkGettingStartedStep {
    std::uint8_t step = 0;
    bool operator==(const MarkGettingStartedStep&) const = default;
};
struct MarkHintSeen {
    std::string hint_id;
    bool operator==(const MarkHintSeen&) const = default;
};
struct MarkDefaultHintsSeen {
    bool operator==(const MarkDefaultHintsSeen&) const = default;
};

namespace onboarding {
using Any =
    std::variant<WizardNext, WizardBack, WizardDismiss, WizardThemeSelected,
                 WizardArchiveModeSelected, WizardArchiveDaysSelected, WizardAgentPresetsSelected,
                 WizardDefaultLabelsSelected, WizardGitignoreSelected, WizardFinish,
                 DismissGettingStarted, MarkGettingStartedStep, MarkHintSeen, MarkDefaultHintsSeen>;
}

}  // namespace varnolith::msg
