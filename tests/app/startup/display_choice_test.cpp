/*
 * Checks how a Qt platform is chosen from the environment and from probes that say whether a
 * plugin, an X server or a compositor is available. The probes are built from plain sets of names,
 * so no real display is touched. One test covers the platforms chosen, the other the exact reason
 * given when none can start.
 */
#include "app/startup/display_choice.hpp"

#include <gtest/gtest.h>

#include <set>

namespace varnolith {
namespace {

// A system with the given plugins installed and the given displays answering.
DisplayProbes system_with(std::set<std::string> plugins, std::set<std::string> x_servers,
                          std::set<std::string> wayland) {
    // Builds one probe from the names that are up. The returned function owns its set and text, as
    // it outlives this call. No value means the name answers; otherwise the value is the reason,
    // so "no X server" and ":7" give "no X server :7".
    auto answer = [](std::set<std::string> up, std::string what) {
        return [up = std::move(up), what](const std::string& name) -> std::optional<std::string> {
            if (up.contains(name)) return std::nullopt;
            return what + " " + name;
        };
    };
    return {.plugin = answer(std::move(plugins), "no plugin"),
            .x_server = answer(std::move(x_servers), "no X server"),
            .wayland = answer(std::move(wayland), "no compositor")};
}

using Text = std::optional<std::string>;

DisplayEnvironment env(Text display = {}, Text wayland_display = {}, Text platform = {}) {
    return {std::move(display), std::move(wayland_display), std::move(platform)};
}

TEST(ChooseDisplayPlatform, StartsWhereADisplayAnswers) {
    const DisplayProbes probes =
        system_with({"xcb", "wayland", "offscreen"}, {":0"}, {"wayland-1", "wayland-0"});
    // With no platform named, X is tried before Wayland: ":5" does not answer, so that row moves
    // on to "wayland-1". In the list row "wayland-egl" is not among the plugins, so the next
    // entry, "xcb", is taken. "wayland-0" serves the row that names wayland with no socket set,
    // being libwayland's default.
    const struct {
        const char* name;
        DisplayEnvironment env;
        const char* platform;
    } cases[] = {
        {"x_server", env(":0", std::nullopt, std::nullopt), "xcb"},
        {"x_preferred", env(":0", "wayland-1", std::nullopt), "xcb"},
        {"wayland_when_x_is_down", env(":5", "wayland-1", std::nullopt), "wayland"},
        {"wayland_only", env(std::nullopt, "wayland-1", std::nullopt), "wayland"},
        {"named_kept_with_arguments",
         env(std::nullopt, std::nullopt, "offscreen:fontengine=freetype"),
         "offscreen:fontengine=freetype"},
        {"named_needs_no_display", env(std::nullopt, std::nullopt, "offscreen"), "offscreen"},
        {"named_xcb", env(":0", std::nullopt, "xcb"), "xcb"},
        {"named_wayland_default_socket", env(std::nullopt, std::nullopt, "wayland"), "wayland"},
        {"list_falls_through", env(":0", std::nullopt, "wayland-egl;xcb"), "xcb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto chosen = choose_display_platform(c.env, probes);
        // The error is printed only on failure, and the assertion stops the test before an empty
        // result is dereferenced below.
        ASSERT_TRUE(chosen) << chosen.error();
        EXPECT_EQ(*chosen, c.platform);
    }
}

TEST(ChooseDisplayPlatform, SaysWhyNoneCanStart) {
    const DisplayProbes probes = system_with({"xcb", "offscreen"}, {":0"}, {});
    // Reasons are joined with "; " in the order the platforms were tried. In "both_down" the
    // missing Wayland plugin is reported, not the compositor "w", so the plugin check comes first.
    // A named platform is not replaced by another: "eglfs" and ";" fail although ":0" would
    // answer.
    const struct {
        const char* name;
        DisplayEnvironment env;
        const char* reason;
    } cases[] = {
        {"nothing_set", env(), "no display: neither DISPLAY nor WAYLAND_DISPLAY is set"},
        {"x_server_down", env(":7", std::nullopt, std::nullopt), "no X server :7"},
        {"both_down", env(":7", "w", std::nullopt), "no X server :7; no plugin wayland"},
        {"named_without_plugin", env(":0", std::nullopt, "eglfs"), "no plugin eglfs"},
        {"named_xcb_without_display", env(std::nullopt, std::nullopt, "xcb"), "DISPLAY is not set"},
        {"named_xcb_down", env(":7", std::nullopt, "xcb"), "no X server :7"},
        {"named_list_all_down", env(":7", std::nullopt, "wayland;xcb"),
         "no plugin wayland; no X server :7"},
        {"named_nothing", env(":0", std::nullopt, ";"), "QT_QPA_PLATFORM names no platform"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto chosen = choose_display_platform(c.env, probes);
        ASSERT_FALSE(chosen) << *chosen;
        EXPECT_EQ(chosen.error(), c.reason);
    }
}

}  // namespace
}  // namespace varnolith
