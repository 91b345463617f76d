#pragma once

// The dashboard's texts and colours that are worked out from its records.

#include <filesystem>
#include <string>
#include <string_view>

#include "models/time.hpp"
#include "ui/color.hpp"

namespace varnolith {

// Whole seconds from `refreshed_at` to `now`: under a minute (or negative, when the clock went
// back) "Just now", then "{n} min ago", from an hour on "{n} hr ago".
std::string refresh_time_text(Timestamp refreshed_at, Timestamp now);

// Leading "#" skipped, six hexadecimal digits; anything else is #2563EB.
ui::Color dashboard_channel_colour(std::string_view colour);

// The path's last component when it is a plain name, else "Unknown".
std::string project_folder_name(const std::filesystem::path& path);

}  // namespace varnolith
