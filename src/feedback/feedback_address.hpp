#pragma once

// Where feature requests go. The address is a setting: VARNOLITH_FEEDBACK_URL, else a
// placeholder host that resolves nowhere, so nothing leaves the machine until one is configured.

#include <optional>
#include <string>
#include <string_view>

#include "base/result.hpp"

namespace varnolith::feedback {

inline constexpr std::string_view default_feedback_base = "https://varnolith.invalid";
inline constexpr std::string_view feature_request_path = "/api/v1/feedback/feature-request/";

// The service's base address from the setting's value (none: not set), joined with the path.
std::string feature_request_url(const std::optional<std::string>& configured_base);

// The setting as the environment holds it now.
std::optional<std::string> configured_feedback_base();

// Whether a request may go to `url`: https anywhere, plain http only to this machine.
Result<void, std::string> check_feedback_address(std::string_view url);

}  // namespace varnolith::feedback
