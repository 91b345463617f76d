/*
 * Defines the messages for toasts, the theme switch, the animation tick and the confirmation
 * dialog, joined in one variant. A toast is shown by text and level but dismissed by id, and the
 * dialog's typed input arrives apart from its outcome.
 */
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "app/state/toast_level.hpp"

namespace varnolith::msg {

struct ShowToast {
    std::string text;
    // Info applies when no level is given: ShowToast{"Saved"} is an Info toast.
    ToastLevel level = ToastLevel::Info;
    bool operator==(const ShowToast&) const = default;
};
struct DismissToast {
    std::uint64_t id = 0;
    friend bool operator==(const DismissToast&, const DismissToast&) = default;
};
// Carries no time, so the receiver must get the current time elsewhere to decide which toasts are
// over.
struct ExpireToasts {
    bool operator==(const ExpireToasts&) const = default;
};
struct ToggleThemeMode {
    bool operator==(const ToggleThemeMode&) const = default;
};
struct AnimationTick {
    bool operator==(const AnimationTick&) const = default;
};
struct ConfirmInputChanged {
    std::string text;
    bool operator==(const ConfirmInputChanged&) const = default;
};
struct ConfirmDialogConfirmed {
    bool operator==(const ConfirmDialogConfirmed&) const = default;
};
struct ConfirmDialogCancelled {
    bool operator==(const ConfirmDialogCancelled&) const = default;
};

namespace notifications {
using Any = std::variant<ShowToast, DismissToast, ExpireToasts, ToggleThemeMode, AnimationTick,
                         ConfirmInputChanged, ConfirmDialogConfirmed, ConfirmDialogCancelled>;
}

}  // namespace varnolith::msg
