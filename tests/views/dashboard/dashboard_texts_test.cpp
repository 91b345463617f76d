/*
 * Runs three text helpers of the dashboard through tables of cases: the age of the last refresh, a
 * channel's colour and a project's folder name. Each test loops over its own table and puts the
 * case's name or path in the trace, so a failure tells which row broke. The tables share no state,
 * so rows can be added or reordered freely.
 */
#include "views/dashboard/dashboard_texts.hpp"

#include <gtest/gtest.h>

#include "style_text.hpp"

namespace varnolith::test {
namespace {

TEST(RefreshTimeText, WholeSecondsSinceTheRefresh) {
    // The half second lets cases fall just beside a full second. With 60 s more and one nanosecond
    // less, 59.999999999 s have passed, still "Just now"; with 61 s more and no nanoseconds, 60.5
    // s have passed, so a minute counts.
    const Timestamp at{1'800'000'000, 500'000'000};
    const struct {
        const char* name;
        Timestamp now;
        const char* expected;
    } cases[] = {
        {"same_instant", at, "Just now"},
        {"fifty_nine", {at.seconds + 59, at.nanos}, "Just now"},
        {"just_short_of_sixty", {at.seconds + 60, at.nanos - 1}, "Just now"},
        {"sixty", {at.seconds + 60, at.nanos}, "1 min ago"},
        {"sixty_with_less_nanos_past_a_second", {at.seconds + 61, 0}, "1 min ago"},
        {"3599", {at.seconds + 3599, at.nanos}, "59 min ago"},
        {"3600", {at.seconds + 3600, at.nanos}, "1 hr ago"},
        {"7199", {at.seconds + 7199, at.nanos}, "1 hr ago"},
        {"a_day", {at.seconds + 86'400, at.nanos}, "24 hr ago"},
        {"clock_went_back", {at.seconds - 3600, at.nanos}, "Just now"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(refresh_time_text(at, c.now), c.expected);
    }
}

TEST(DashboardChannelColour, SixHexDigitsAfterAnyHashesElseTheDefaultBlue) {
    const struct {
        const char* name;
        const char* text;
        const char* colour;
    } cases[] = {
        {"one_hash", "#61AFEF", "#61AFEF"},      {"no_hash", "61afef", "#61AFEF"},
        {"two_hashes", "##61AFEF", "#61AFEF"},   {"five_digits", "#61AFE", "#2563EB"},
        {"seven_digits", "#61AFEF0", "#2563EB"}, {"letter_past_f", "#61AFEG", "#2563EB"},
        {"a_name", "blue", "#2563EB"},           {"empty", "", "#2563EB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Comparing the colour as text puts it in one form, so the lower-case "61afef" without a
        // hash matches "#61AFEF".
        EXPECT_EQ(colour_text(dashboard_channel_colour(c.text)), c.colour);
    }
}

TEST(ProjectFolderName, TheLastPlainComponentElseUnknown) {
    const struct {
        const char* path;
        const char* expected;
    } cases[] = {
        {"/work/acme", "acme"}, {"/work/acme/", "acme"}, {"/work/acme/..", "Unknown"},
        {"/", "Unknown"},       {"", "Unknown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // A path ending in ".." is not resolved to its parent: "/work/acme/.." gives "Unknown",
        // not "work".
        EXPECT_EQ(project_folder_name(c.path), c.expected);
    }
}

}  // namespace
}  // namespace varnolith::test
