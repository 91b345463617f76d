// The user's details through a real X server: the status bar's Settings button, the Global scope,
// a name typed into its input, and the application's settings file holding it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app_under_x.hpp"
#include "file_helpers.hpp"

namespace varnolith {
namespace {

using test::file_text;
using test::shows;
using test::xdotool;

using SettingsUnderX = test::AppUnderX;

TEST_F(SettingsUnderX, ATypedNameIsKeptInTheSettingsFile) {
    ASSERT_TRUE(start_shown()) << shown;
    ASSERT_TRUE(click_element("Settings")) << shown;
    ASSERT_TRUE(dump_until([](const std::string& t) { return shows(t, "Global"); })) << shown;
    ASSERT_TRUE(click_element("Global")) << shown;
    ASSERT_TRUE(dump_until([](const std::string& t) { return shows(t, "Your Details"); })) << shown;
    ASSERT_TRUE(click_element("Your name")) << shown;
    ASSERT_TRUE(xdotool({"type", "--delay", "20", "Mara Quist"}));
    ASSERT_TRUE(dump_until([](const std::string& t) {
        return t.find("value=\"Mara Quist\"") != std::string::npos;
    })) << shown;

    const std::filesystem::path settings = dir.home() / ".varnolith" / "projects.yaml";
    EXPECT_TRUE(ui::qt::test::process_until([&] {
        return file_text(settings).find("user_name: Mara Quist\n") != std::string::npos;
    })) << file_text(settings);
}

}  // namespace
}  // namespace varnolith
