/*
 * Checks the small badges that show an item's due date, kind, labels and effort. Functions
 * returning text and colour are compared directly, while the elements built by the badge functions
 * are put into a Tree whose texts and container fills are read back. Today's date is passed in as
 * a fixed value, apart from one test that turns a fixed instant into a local date and therefore
 * changes the process's TZ variable and puts it back.
 */
#include "views/components/field_badges.hpp"

#include <gtest/gtest.h>

#include <stdlib.h>

#include "element_query.hpp"
#include "models/local_date.hpp"
#include "style_text.hpp"

namespace varnolith::test {
namespace {

constexpr Date badge_today{2027, 1, 1};  // a Friday

// Counting in days lets month ends take care of themselves: 35 days after 1 January is 5 February.
Date days_after(Date d, std::int64_t n) {
    return Date::from_days_since_epoch(d.days_since_epoch() + n);
}

TEST(DueDateBadge, ReadsTheDaysFromToday) {
    // Below 0 is overdue, 0 and 1 have words of their own, 2 to 6 give the weekday and 7 onwards
    // the date. Day 7 is again a Friday like today, so a weekday name alone would be ambiguous
    // from there on.
    const struct {
        const char* name;
        std::int64_t days;
        const char* text;
        ui::Color colour;
    } cases[] = {
        {"long_overdue", -40, "Overdue", badge_colour::red},
        {"yesterday", -1, "Overdue", badge_colour::red},
        {"today", 0, "Today", badge_colour::amber},
        {"tomorrow", 1, "Tomorrow", badge_colour::amber},
        {"two_days", 2, "Sun", badge_colour::grey},
        {"six_days", 6, "Thu", badge_colour::grey},
        {"seven_days", 7, "Jan 08", badge_colour::grey},
        {"next_month", 35, "Feb 05", badge_colour::grey},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(due_date_text(days_after(badge_today, c.days), badge_today),
                  (BadgeText{c.text, c.colour}));
        const Tree tree(due_date_badge(days_after(badge_today, c.days), badge_today));
        EXPECT_EQ(tree.texts(), std::vector<std::string>{c.text});
    }
    // No due date still gives an element, but one without text.
    EXPECT_TRUE(Tree(due_date_badge(std::nullopt, badge_today)).texts().empty());
}

// The shell reads today once per pass from the local clock; the badge follows the local date,
// not the UTC one.
class LocalMidnight : public testing::Test {
protected:
    void SetUp() override {
        // getenv gives null for an unset TZ, and saved_ then stays empty, which is how TearDown
        // knows to unset the variable instead of setting it.
        if (const char* tz = ::getenv("TZ")) saved_ = tz;
    }
    void TearDown() override {
        // TZ belongs to the whole process, so a zone left behind would shift local times in later
        // tests.
        if (saved_)
            ::setenv("TZ", saved_->c_str(), 1);
        else
            ::unsetenv("TZ");
    }

private:
    std::optional<std::string> saved_;
};

TEST_F(LocalMidnight, TheBadgeFollowsTheLocalDate) {
    const Date due{2027, 1, 1};
    const struct {
        const char* name;
        // POSIX zone strings count hours west of Greenwich, so EST5 is UTC-5 and JST-9 is UTC+9.
        // 03:00 UTC on 1 January is 22:00 on 31 December in the first, so the due date is
        // tomorrow; 15:00 UTC is midnight of 2 January in the second, so it has passed.
        const char* tz;
        Timestamp now;
        const char* text;
    } cases[] = {
        {"utc_just_after_midnight", "UTC0", Timestamp::from_parts(due, 0, 0, 30, 0), "Today"},
        {"new_york_still_the_day_before", "EST5", Timestamp::from_parts(due, 3, 0, 0, 0),
         "Tomorrow"},
        {"tokyo_already_the_day", "JST-9", Timestamp::from_parts(Date{2026, 12, 31}, 16, 0, 0, 0),
         "Today"},
        {"tokyo_next_day", "JST-9", Timestamp::from_parts(due, 15, 0, 0, 0), "Overdue"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ::setenv("TZ", c.tz, 1);
        EXPECT_EQ(due_date_text(due, local_date(c.now)).text, c.text);
    }
}

TEST(KindBadge, TheIssueWordFollowsTheTerminology) {
    const struct {
        ItemType kind;
        ItemTerminology terminology;
        BadgeText expected;
    } cases[] = {
        {ItemType::Epic, ItemTerminology::Task, {"Epic", badge_colour::violet}},
        {ItemType::Bug, ItemTerminology::Task, {"Bug", badge_colour::red}},
        {ItemType::Issue, ItemTerminology::Issue, {"Issue", badge_colour::blue}},
        {ItemType::Issue, ItemTerminology::WorkItem, {"Work Item", badge_colour::blue}},
        {ItemType::Issue, ItemTerminology::Task, {"Task", badge_colour::blue}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.text);
        EXPECT_EQ(item_kind_text(c.kind, c.terminology), c.expected);
    }
}

// Lists container fills in tree order. Containers without a style or background are left out, so
// plain layout boxes do not count as chips.
std::vector<std::string> chip_fills(const Tree& tree) {
    std::vector<std::string> fills;
    for (const ui::Node* n : tree.of_kind(ui::Kind::Container)) {
        const auto& style = n->get<ui::ContainerProps>().style;
        if (!style) continue;
        const ui::ContainerStyle s = style(ui::Theme::light());
        if (s.background) fills.push_back(colour_text(*s.background));
    }
    return fills;
}

TEST(LabelChips, ShowTheFirstNThatHaveRecordsAndTellTheRestInATooltip) {
    const std::vector<Label> labels = {
        Label{.id = "a", .name = "Alpha", .colour = "#ff8800", .description = {}},
        Label{.id = "c", .name = "Gamma", .colour = "#F00", .description = {}},
        Label{.id = "d", .name = "Delta", .colour = "##00FF00", .description = {}},
    };
    const struct {
        const char* name;
        // The limit of 2 counts values, not chips. For a, b, c, zz the first two places go to a
        // and b; b has no record and shows nothing, and +2 stands for c and zz. The tooltip names
        // c by its record and zz by its raw value.
        std::vector<std::string> values;
        std::vector<std::string> texts;  // chips, then the overflow chip and its tooltip
        std::vector<std::string> fills;
    } cases[] = {
        {"no_labels", {}, {}, {}},
        {"three_digit_colour_is_the_default_blue", {"c"}, {"Gamma"}, {"#3B82F6"}},
        {"exactly_n", {"a", "d"}, {"Alpha", "Delta"}, {"#FF8800", "#00FF00"}},
        {"overflow_names_the_record_else_the_value",
         {"a", "b", "c", "zz"},
         {"Alpha", "+2", "Gamma, zz"},
         {"#FF8800", "#F2F4F6"}},
        {"no_records_no_chips", {"x", "y"}, {}, {}},
        {"no_records_still_overflow", {"x", "y", "a"}, {"+1", "Alpha"}, {"#F2F4F6"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Tree tree(label_chips(c.values, labels, 2));
        EXPECT_EQ(tree.texts(), c.texts);
        EXPECT_EQ(chip_fills(tree), c.fills);
        EXPECT_EQ(tree.of_kind(ui::Kind::Tooltip).size(), c.values.size() > 2 ? 1u : 0u);
    }
    EXPECT_EQ(hidden_labels_text(std::vector<std::string>{"a", "c", "d"}, labels, 1),
              "Gamma, Delta");
}

TEST(EffortBadge, EveryCellIsSixtyWide) {
    const struct {
        std::optional<EstimatedEffort> effort;
        // A missing effort keeps one empty text and no fill, but the same width as the others.
        std::vector<std::string> texts;
        std::vector<std::string> fills;
    } cases[] = {
        {EstimatedEffort::Small, {"Small"}, {"#22C55E"}},
        {EstimatedEffort::Medium, {"Medium"}, {"#F59E0B"}},
        {EstimatedEffort::Large, {"Large"}, {"#EF4444"}},
        {std::nullopt, {""}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.texts.front());
        const Tree tree(effort_badge(c.effort));
        EXPECT_EQ(tree.root().width, ui::Length::fixed(effort_cell_width));
        EXPECT_EQ(tree.texts(), c.texts);
        EXPECT_EQ(chip_fills(tree), c.fills);
    }
    EXPECT_EQ(Tree(no_effort_badge()).root().width, ui::Length::fixed(effort_cell_width));
}

}  // namespace
}  // namespace varnolith::test
