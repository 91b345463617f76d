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
using test::Point;
using test::shows;
using test::xdotool;

// At the window's default size: the status bar's button, the scope tab, then the name input of
// the General tab.
constexpr Point settings_button{62, 776}, global_scope{52, 195}, name_field{300, 704};

using SettingsUnderX = test::AppUnderX;

TEST_F(SettingsUnderX, ATypedNameIsKeptInTheSettingsFile) {
    ASSERT_TRUE(start_shown()) << shown;
    ASSERT_TRUE(click(settings_button));
    ASSERT_TRUE(dump_until([](const std::string& t) { return shows(t, "Global"); })) << shown;
    ASSERT_TRUE(click(global_scope));
    ASSERT_TRUE(dump_until([](const std::string& t) { return shows(t, "Your Details"); })) << shown;
    ASSERT_TRUE(click(name_field));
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
