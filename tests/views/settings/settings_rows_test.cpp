/*
 * Checks the building blocks of the settings views: the tab bar, the hex colour reader and the
 * rows for statuses, assignees and labels. The tab and row builders take a flag that picks the
 * scope, and the tests confirm that they send global messages when it is true and project messages
 * when it is false. The builders are called directly with hand-made values, with no App involved,
 * and their result is wrapped in a Tree to read texts and press buttons.
 */
#include "views/settings/settings_rows.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/message/global_settings.hpp"
#include "app/message/project_lists.hpp"
#include "element_query.hpp"
#include "style_text.hpp"
#include "ui/theme/choice_button_styles.hpp"
#include "views/settings/settings_fixture.hpp"

namespace varnolith::test {
namespace {

TEST(SettingsTabs, EachScopeOffersItsTabsAndSendsItsOwnMessage) {
    const std::vector<std::string> all{"General",  "Assignees", "Labels",
                                       "Statuses", "Sprints",   "Archive"};
    for (const bool global : {true, false}) {
        SCOPED_TRACE(global ? "global" : "project");
        Tree tree(settings_tabs(SettingsTab::Labels, global, TextSize::Medium));
        // The global scope has the first four tabs and the project scope all six, so the global
        // bar is a prefix of the same list.
        const std::vector<std::string> expected(all.begin(), all.begin() + (global ? 4 : 6));
        EXPECT_EQ(tree.texts(), expected);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(expected[i]);
            // The position in the bar doubles as the enum value, so the labels and SettingsTab
            // must keep the same order: index 2 is Labels in both.
            const auto tab = static_cast<SettingsTab>(i);
            const auto sent = pressed(tree, expected[i]);
            ASSERT_TRUE(sent);
            if (global)
                EXPECT_EQ(*sent, Message{msg::SelectGlobalSettingsTab{tab}});
            else
                EXPECT_EQ(*sent, Message{msg::SelectProjectSettingsTab{tab}});
        }
    }
}

TEST(SettingsTabs, OnlyTheActiveTabLooksSelected) {
    Tree tree(settings_tabs(SettingsTab::Statuses, false, TextSize::Medium));
    // Style functions cannot be compared directly, so both are run with the same theme and button
    // status and the described results are compared.
    const auto look = [](const ui::ButtonStyleFn& style) {
        return describe(style(ui::Theme::of(light), ui::ButtonStatus::Active));
    };
    for (const char* tab : {"General", "Assignees", "Labels", "Statuses", "Sprints", "Archive"}) {
        SCOPED_TRACE(tab);
        const bool selected = std::string(tab) == "Statuses";
        EXPECT_EQ(look(tree.button_with_text(tab)->get<ui::ButtonProps>().style),
                  look(ui::theme::settings_tab_style(selected)));
    }
}

// Leading hashes are dropped and six bytes must remain, otherwise the whole colour is the fallback
// #3B82F6. The pairs are then read one by one: in #GG0000 the red pair fails and becomes 3B while
// the zeros stand, giving #3B0000. A plus sign is accepted, so +F reads as 0F, while -F is
// refused. In the case with é, FF is read and the other two pairs hold no hex digits, so they fall
// back to 82 and F6.
TEST(SettingsHexColour, ReadsPairsAndFallsBackPerChannel) {
    const struct {
        const char* name;
        std::string text;
        const char* expected;
    } cases[] = {
        {"hash", "#61AFEF", "#61AFEF"},
        {"bare", "61AFEF", "#61AFEF"},
        {"two_hashes", "##61AFEF", "#61AFEF"},
        {"lower_case", "#61afef", "#61AFEF"},
        {"three_digits", "#FFF", "#3B82F6"},
        {"empty", "", "#3B82F6"},
        {"bad_red_pair", "#GG0000", "#3B0000"},
        {"plus_digit_pairs", "+F+0+A", "#0F000A"},
        {"minus_pair", "-F0000", "#3B0000"},
        // "é" is two bytes: the second and third pairs are cut inside characters.
        {"several_byte_characters", "FF\xC3\xA9\xC3\xA9", "#FF82F6"},
        {"seven_bytes", "#61AFEF0", "#3B82F6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ui::Color colour = settings_hex_colour(c.text);
        EXPECT_EQ(colour_text(colour), c.expected);
        EXPECT_EQ(colour.a, 1.0f);
    }
}

// ▲ works when the position is above 0 and ▼ when another row follows, so position 1 of 3 has both
// and a single row has neither. What counts is the position passed in, not the stored order, which
// is 4 throughout.
TEST(StatusSettingsRow, ArrowsAreDisabledAtTheEndsAndSendTheScopesMessages) {
    const Status status = fixture_status("review", "Review", false, true, 4);
    const struct {
        const char* name;
        std::size_t position, count;
        bool up, down;
    } cases[] = {
        {"only_row", 0, 1, false, false},
        {"first_of_three", 0, 3, false, true},
        {"middle_of_three", 1, 3, true, true},
        {"last_of_three", 2, 3, true, false},
    };
    for (const auto& c : cases) {
        for (const bool global : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (global ? " global" : " project"));
            Tree tree(status_settings_row(status, global, TextSize::Medium, c.position, c.count));
            const auto up = pressed(tree, "▲");
            const auto down = pressed(tree, "▼");
            ASSERT_EQ(up.has_value(), c.up);
            ASSERT_EQ(down.has_value(), c.down);
            if (up) {
                EXPECT_EQ(*up, global ? Message{msg::MoveGlobalStatusUp{"review"}}
                                      : Message{msg::MoveProjectStatusUp{"review"}});
            }
            if (down) {
                EXPECT_EQ(*down, global ? Message{msg::MoveGlobalStatusDown{"review"}}
                                        : Message{msg::MoveProjectStatusDown{"review"}});
            }
            const auto edit = pressed(tree, "Edit");
            ASSERT_TRUE(edit);
            if (global)
                EXPECT_EQ(edit->get_if<msg::OpenGlobalStatusModal>()->id, "review");
            else
                EXPECT_EQ(edit->get_if<msg::OpenProjectStatusModal>()->id, "review");
        }
    }
}

// Gaps in the order stay visible: 9 shows as 10 although the row is placed first of two. The
// largest 32-bit order, 4294967295, must show as 4294967296, so the sum needs a wider type or it
// would wrap to 0.
TEST(StatusSettingsRow, ShowsStoredOrderPlusOneAndBothBadges) {
    const struct {
        const char* name;
        Status status;
        std::vector<std::string> texts;
    } cases[] = {
        {"outstanding_on_board",
         fixture_status("a", "Open", false, true, 0),
         {"1", "Open", "▲", "▼", "Outstanding", "Board", "Edit"}},
        {"complete_hidden_with_gap",
         fixture_status("b", "Done", true, false, 9),
         {"10", "Done", "▲", "▼", "Complete", "Hidden", "Edit"}},
        {"largest_order",
         fixture_status("c", "Far", false, true, 4294967295u),
         {"4294967296", "Far", "▲", "▼", "Outstanding", "Board", "Edit"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Tree(status_settings_row(c.status, true, TextSize::Medium, 0, 2)).texts(),
                  c.texts);
    }
}

// A stored avatar is shown exactly as it is, even in lower case. Without one, the first two
// characters of the name are put in upper case, or the single one if there is no more. Characters
// count, not bytes: é takes two bytes, yet the name starting with it gives É and M.
TEST(AssigneeSettingsRow, ShowsInitialsKindAndEditsItsScope) {
    const struct {
        const char* name;
        Assignee assignee;
        std::vector<std::string> texts;
    } cases[] = {
        {"derived_from_name",
         fixture_assignee("a", "adam", AssigneeType::Person),
         {"AD", "adam", "Person", "Edit"}},
        {"stored_avatar",
         fixture_assignee("a", "adam", AssigneeType::Person, "AL"),
         {"AL", "adam", "Person", "Edit"}},
        {"lower_case_avatar_kept",
         fixture_assignee("a", "adam", AssigneeType::AiAgent, "al"),
         {"al", "adam", "AI Agent", "Edit"}},
        {"one_character_name",
         fixture_assignee("a", "q", AssigneeType::Person),
         {"Q", "q", "Person", "Edit"}},
        {"characters_not_bytes",
         fixture_assignee("a", "\xc3\xa9mile", AssigneeType::Person),
         {"\xc3\x89M", "\xc3\xa9mile", "Person", "Edit"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tree global(assignee_settings_row(c.assignee, true, TextSize::Medium));
        EXPECT_EQ(global.texts(), c.texts);
        EXPECT_EQ(pressed(global, "Edit")->get_if<msg::OpenGlobalAssigneeModal>()->id, "a");
        Tree project(assignee_settings_row(c.assignee, false, TextSize::Medium));
        EXPECT_EQ(pressed(project, "Edit")->get_if<msg::OpenProjectAssigneeModal>()->id, "a");
    }
}

TEST(LabelSettingsRow, ShowsNameNotDescriptionAndEditsItsScope) {
    const Label label{"ui", "UI", "#E06C75", "Screens"};
    Tree global(label_settings_row(label, true, TextSize::Large));
    // Comparing the whole list also proves that the description, Screens, is not drawn in the row.
    EXPECT_EQ(global.texts(), (std::vector<std::string>{"UI", "Edit"}));
    EXPECT_EQ(global.find_text("UI")->get<ui::TextProps>().size, 16);
    EXPECT_EQ(pressed(global, "Edit")->get_if<msg::OpenGlobalLabelModal>()->id, "ui");
    Tree project(label_settings_row(label, false, TextSize::Large));
    EXPECT_EQ(pressed(project, "Edit")->get_if<msg::OpenProjectLabelModal>()->id, "ui");
}

}  // namespace
}  // namespace varnolith::test
