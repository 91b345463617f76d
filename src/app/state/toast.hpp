#pragma once

// A notification: shown in a corner of the window until it expires or is dismissed.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/state/toast_level.hpp"
#include "models/time.hpp"

namespace varnolith {

struct Toast {
    std::string text;
    std::uint64_t id = 0;  // unique within the run
    Timestamp created_at;
    ToastLevel level = ToastLevel::Info;

    bool operator==(const Toast&) const = default;
};

// `created_at` is the caller's clock reading, so expiry can be tested without waiting.
inline Toast toast_from_string(std::uint64_t id, std::string text, ToastLevel level,
                               Timestamp created_at) {
    return Toast{.text = std::move(text), .id = id, .created_at = created_at, .level = level};
}

// The list has no size limit: every notification stays until it expires or is dismissed.
inline void push_toast(std::vector<Toast>& toasts, Toast toast) {
    toasts.push_back(std::move(toast));
}

}  // namespace varnolith
