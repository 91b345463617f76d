#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "app/state/toast_level.hpp"

namespace varnolith::msg {

struct ShowToast {
    std::string text;
    ToastLevel level = ToastLevel::Info;
};
struct DismissToast {
    std::uint64_t id = 0;
    friend bool operator==(const DismissToast&, const DismissToast&) = default;
};
struct ExpireToasts {};
struct ToggleThemeMode {};
struct AnimationTick {};
struct ConfirmInputChanged {
    std::string text;
};
struct ConfirmDialogConfirmed {};
struct ConfirmDialogCancelled {};

namespace notifications {
using Any = std::variant<ShowToast, DismissToast, ExpireToasts, ToggleThemeMode, AnimationTick,
                         ConfirmInputChanged, ConfirmDialogConfirmed, ConfirmDialogCancelled>;
}

}  // namespace varnolith::msg
