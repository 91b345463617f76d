/*
 * Turns a span of time, a colour text and a folder path into what the dashboard shows, the last
 * two with a fixed fallback.
 */
#include "views/dashboard/dashboard_texts.hpp"

#include <cstdint>

#include "storage/project_summaries.hpp"
#include "ui/color_text.hpp"

namespace varnolith {

std::string refresh_time_text(Timestamp refreshed_at, Timestamp now) {
    constexpr std::int64_t nanos_per_second = 1'000'000'000;
    // The fractions count: from 10.9 s to 70.1 s is 59.2 s, so "Just now", where whole seconds
    // alone would give 60.
    const std::int64_t nanos = (now.seconds - refreshed_at.seconds) * nanos_per_second +
                               (std::int64_t(now.nanos) - std::int64_t(refreshed_at.nanos));
    const std::int64_t seconds = nanos / nanos_per_second;  // toward zero
    if (seconds < 60) return "Just now";
    // Divisions round down: 119 s is "1 min ago", 7199 s is "1 hr ago".
    if (seconds < 3600) return std::to_string(seconds / 60) + " min ago";
    return std::to_string(seconds / 3600) + " hr ago";
}

ui::Color dashboard_channel_colour(std::string_view colour) {
    return ui::try_parse_hex_colour(colour).value_or(ui::Color::from_hex(0x2563EB));
}

std::string project_folder_name(const std::filesystem::path& path) {
    return file_name_text(path).value_or("Unknown");
}

}  // namespace varnolith
