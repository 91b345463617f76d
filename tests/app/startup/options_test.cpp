/*
 * Checks the command line parser with two tables: argument lists it accepts, with every resulting
 * field compared, and lists it refuses. Options may come in any order around the mode, but the
 * theme, size and project are accepted only together with a screenshot or view dump.
 */
#include "app/startup/options.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace varnolith {
namespace {

using Mode = Options::Mode;

Result<Options, std::string> parse(std::vector<std::string_view> args) {
    return parse_options(args);
}

TEST(ParseOptions, ReadsTheCheckingAids) {
    // No value means the option was not given, which keeps it apart from a given one. The size has
    // no such state: without --size it is 1200 by 800. An empty screenshot text stands for an
    // empty path.
    const struct {
        const char* name;
        std::vector<std::string_view> args;
        Mode mode;
        const char* screenshot;
        std::optional<std::filesystem::path> project;
        std::optional<ThemeMode> theme;
        ui::Size size;
    } cases[] = {
        {"none", {}, Mode::Application, "", std::nullopt, std::nullopt, {1200, 800}},
        {"screenshot",
         {"--screenshot", "out.png"},
         Mode::Screenshot,
         "out.png",
         std::nullopt,
         std::nullopt,
         {1200, 800}},
        {"screenshot_with_all",
         {"--size", "1999x700", "--screenshot", "a.png", "--theme", "dark", "--project", "p"},
         Mode::Screenshot,
         "a.png",
         "p",
         ThemeMode::Dark,
         {1999, 700}},
        {"dump_view",
         {"--dump-view", "--theme", "light"},
         Mode::DumpView,
         "",
         std::nullopt,
         ThemeMode::Light,
         {1200, 800}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto o = parse(c.args);
        ASSERT_TRUE(o) << o.error();
        EXPECT_EQ(o->mode, c.mode);
        EXPECT_EQ(o->screenshot, std::filesystem::path(c.screenshot));
        EXPECT_EQ(o->project, c.project);
        EXPECT_EQ(o->theme, c.theme);
        EXPECT_EQ(o->size, c.size);
    }
}

TEST(ParseOptions, RefusesWhatIsNotUnderstood) {
    // The theme and size rows carry a valid mode, because a missing mode is an error by itself and
    // would hide the one under test. "size_overflow" has a width beyond 32 bits, so it has to be
    // refused rather than wrapped into a small number.
    const struct {
        const char* name;
        std::vector<std::string_view> args;
    } cases[] = {
        {"unknown", {"--verbose"}},
        {"plain_argument", {"project"}},
        {"missing_value", {"--screenshot"}},
        {"empty_file", {"--screenshot", ""}},
        {"two_modes", {"--screenshot", "a.png", "--dump-view"}},
        {"mode_twice", {"--dump-view", "--dump-view"}},
        {"option_twice", {"--dump-view", "--theme", "dark", "--theme", "light"}},
        {"without_a_mode", {"--project", "p"}},
        {"bad_theme", {"--dump-view", "--theme", "Dark"}},
        {"size_without_x", {"--dump-view", "--size", "1200"}},
        {"size_zero", {"--dump-view", "--size", "0x800"}},
        {"size_negative", {"--dump-view", "--size", "-5x800"}},
        {"size_trailing", {"--dump-view", "--size", "1200x800px"}},
        {"size_huge", {"--dump-view", "--size", "10001x800"}},
        {"size_overflow", {"--dump-view", "--size", "99999999999x800"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto o = parse(c.args);
        ASSERT_FALSE(o);
        // Only the presence of a message is checked, so its wording can change freely.
        EXPECT_FALSE(o.error().empty());
    }
}

}  // namespace
}  // namespace varnolith
