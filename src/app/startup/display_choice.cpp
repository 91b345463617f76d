/*
 * Picks a platform by probing candidates in order and stopping at the first that answers without a
 * failure. A platform list in the environment replaces the built-in candidates entirely, with no
 * fallback to them. The reasons of failed candidates are joined with "; " and returned when none
 * is left.
 */
#include "app/startup/display_choice.hpp"

#include <algorithm>
#include <string_view>
#include <utility>

namespace varnolith {
namespace {

// The toolkit's own default when WAYLAND_DISPLAY is unset.
constexpr const char* default_wayland_display = "wayland-0";

std::optional<std::string> reach(const std::string& platform, const DisplayEnvironment& env,
                                 const DisplayProbes& probes) {
    // Without its plugin a platform cannot start, so this reason is returned before any server is
    // contacted.
    if (auto missing = probes.plugin(platform)) return missing;
    if (platform == "xcb") {
        if (!env.display) return std::string("DISPLAY is not set");
        return probes.x_server(*env.display);
    }
    if (platform == "wayland")
        return probes.wayland(env.wayland_display.value_or(default_wayland_display));
    // Other platforms need no display server here; having the plugin is enough.
    return std::nullopt;
}

}  // namespace

Result<std::string, std::string> choose_display_platform(const DisplayEnvironment& env,
                                                         const DisplayProbes& probes) {
    std::string reasons;
    auto add_reason = [&](const std::string& reason) {
        reasons += (reasons.empty() ? "" : "; ") + reason;
    };
    if (env.platform) {
        // A list separated by ";" is tried in order, each entry with its own arguments.
        std::string_view rest = *env.platform;
        while (!rest.empty()) {
            const std::string entry(rest.substr(0, rest.find(';')));
            // Drops the entry and its ";". For "xcb;wayland:a" it removes 4 characters, then all 9
            // left, as `min` caps the 10 asked for on the last entry.
            rest.remove_prefix(std::min(rest.size(), entry.size() + 1));
            if (entry.empty()) continue;
            auto failed = reach(entry.substr(0, entry.find(':')), env, probes);
            if (!failed) return entry;
            add_reason(*failed);
        }
        // A value such as ";" holds nothing but empty entries, so no probe ran and there is no
        // reason to report.
        if (reasons.empty()) return Unexpected{std::string("QT_QPA_PLATFORM names no platform")};
        return Unexpected{std::move(reasons)};
    }
    if (!env.display && !env.wayland_display)
        return Unexpected{std::string("no display: neither DISPLAY nor WAYLAND_DISPLAY is set")};
    const std::pair<const char*, bool> candidates[] = {
        {"xcb", env.display.has_value()}, {"wayland", env.wayland_display.has_value()}};
    for (const auto& [platform, named] : candidates) {
        if (!named) continue;
        auto failed = reach(platform, env, probes);
        if (!failed) return std::string(platform);
        add_reason(*failed);
    }
    return Unexpected{std::move(reasons)};
}

}  // namespace varnolith
