/*
 * Checks with one table how the display variables and the platform name together choose a capture
 * backend. A Wayland display or platform gives the portal, an X display under xcb gives X11, and
 * the offscreen platform gives none even when DISPLAY is set.
 */
#include "app/startup/capture_choice.hpp"

#include <gtest/gtest.h>

namespace varnolith {
namespace {

TEST(ChooseCaptureBackend, FollowsTheSessionBeforeThePlatform) {
    using Text = std::optional<std::string>;
    const struct {
        const char* name;
        Text display, wayland_display;
        const char* platform;
        CaptureChoice expected;
    } cases[] = {
        {"x_server", ":0", std::nullopt, "xcb", CaptureChoice::X11},
        {"x_server_with_arguments", ":0", std::nullopt, "xcb:nograb", CaptureChoice::X11},
        {"xwayland_in_a_wayland_session", ":0", "wayland-0", "xcb", CaptureChoice::Portal},
        {"wayland", std::nullopt, "wayland-0", "wayland", CaptureChoice::Portal},
        {"wayland_plugin_variant", std::nullopt, std::nullopt, "wayland-egl",
         CaptureChoice::Portal},
        {"offscreen", std::nullopt, std::nullopt, "offscreen", CaptureChoice::None},
        {"offscreen_despite_display", ":0", std::nullopt, "offscreen", CaptureChoice::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The platform goes in twice, inside the environment and as the argument, so no row covers
        // the two disagreeing.
        const DisplayEnvironment env{c.display, c.wayland_display, c.platform};
        EXPECT_EQ(choose_capture_backend(env, c.platform), c.expected);
    }
}

}  // namespace
}  // namespace varnolith
