/*
 * Checks how a work item appears as a card in a flow: its shortened title, its indicator glyphs,
 * the messages its controls send and the frame it gets while dragged. Titles and badges are
 * compared as plain strings, while built cards are wrapped in test::Tree and searched for texts,
 * buttons and mouse areas. The table loops name the current case through SCOPED_TRACE, so a
 * failure points to its row.
 */
#include "views/flows/flow_card.hpp"

#include <gtest/gtest.h>

#include "app/message/item_editor.hpp"
#include "flow_queries.hpp"
#include "ui/theme/theme.hpp"

namespace varnolith::flow_card_test {
namespace {

// The limit counts bytes, not characters. Thirty bytes pass unchanged; a longer title keeps at
// most 27 and gains three dots, so 31 bytes become 27 + 3 = 30.
TEST(FlowCardTitle, CutsLongTitlesAtACharacterStart) {
    const std::string thirty(30, 'a');
    // "é" is two bytes: placed at bytes 27 and 28 (counted from 1) it cannot be split.
    const std::string split = std::string(26, 'b') + "é" + std::string(5, 'c');
    // The last case has 26 + 2 + 5 = 33 bytes. Cutting after byte 27 would leave half of the
    // two-byte character, so the cut moves back to 26 and the result has 29 bytes.
    const struct {
        const char* name;
        std::string title;
        std::string shown;
    } cases[] = {
        {"empty", "", ""},
        {"thirty_bytes_whole", thirty, thirty},
        {"thirty_one_bytes", thirty + "z", std::string(27, 'a') + "..."},
        {"two_byte_character_at_the_cut", split, std::string(26, 'b') + "..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(flow_card_title(c.title), c.shown);
    }
}

// Joins the glyphs in the order indicator_badges returns them, so one string comparison checks
// both which badges appear and their sequence.
std::string glyphs(const WorkItem& item, const std::vector<Assignee>& assignees = {}) {
    std::string out;
    for (const IndicatorBadge& b : indicator_badges(item, assignees)) out += b.glyph;
    return out;
}

TEST(IndicatorBadges, FollowTheirRulesInOrder) {
    auto person = [](const char* id, AssigneeType type, const char* alias) {
        Assignee a;
        a.id = id;
        a.name = id;
        a.type = type;
        a.alias = alias;
        return a;
    };
    // The order of this list matters: p1 and x share the alias pat, and p1 comes first. An item
    // assigned to pat therefore resolves to a person and gets no @, although x is an AI agent.
    const std::vector<Assignee> people = {person("a1", AssigneeType::AiAgent, "robo"),
                                          person("p1", AssigneeType::Person, "pat"),
                                          person("x", AssigneeType::AiAgent, "pat")};
    // Starts from an issue that has only an id, so whatever differs from the bare result "?" is
    // due to the fields that change sets.
    auto issue = [](auto change) {
        Issue i;
        i.id = "I-1";
        change(i);
        return WorkItem{i};
    };
    auto bug = [](auto change) {
        Bug b;
        b.id = "B-1";
        change(b);
        return WorkItem{b};
    };
    // The ? appears when description and acceptance criteria are both missing; a completion
    // requirement does not silence it, hence "R?". B comes from blocked_by, ! from blocks, and @
    // from an assignee who is an AI agent, matched by id or by alias.
    const struct {
        const char* name;
        WorkItem item;
        std::string expected;
    } cases[] = {
        {"bare_issue", issue([](Issue&) {}), "?"},
        {"empty_description_is_missing", issue([](Issue& i) { i.description = ""; }), "?"},
        {"criteria_silence_the_question",
         issue([](Issue& i) { i.requirements.acceptance_criteria = {"works"}; }), "A"},
        {"requirement_alone_keeps_it",
         issue([](Issue& i) { i.requirements.completion_requirements = "tests"; }), "R?"},
        {"everything_on_an_issue", issue([](Issue& i) {
             i.relationships.blocked_by = {"X"};
             i.relationships.blocks = {"Y"};
             i.requirements.completion_requirements = "tests";
             i.requirements.acceptance_criteria = {"works"};
             i.description = "why";
             i.people.assignee_id = "a1";
         }),
         "B!RAD@"},
        {"agent_by_alias", issue([](Issue& i) { i.people.assignee_id = "robo"; }), "?@"},
        {"unknown_assignee", issue([](Issue& i) { i.people.assignee_id = "nobody"; }), "?"},
        {"first_match_decides", issue([](Issue& i) { i.people.assignee_id = "pat"; }), "?"},
        {"bug_links_and_agent", bug([](Bug& b) {
             b.relationships.blocks = {"Y"};
             b.description = "steps";
             b.people.assignee_id = "a1";
         }),
         "!D@"},
        {"epic_only_description", WorkItem{flow_test::epic_of("E-1", "goal")}, "D"},
        {"epic_without_description", WorkItem{flow_test::epic_of("E-2")}, "?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(glyphs(c.item, people), c.expected);
    }
}

TEST(FlowCard, ShowsItsPlaceAndSendsViewAndDrag) {
    Issue issue = flow_test::issue_in("PRO-7", "F1", "PRO-7");
    issue.workflow.status = "in-progress";
    issue.scheduling.position = 4;
    const FlowCardContext context;
    // The position argument counts from zero while the card shows it from one, so 0 is expected as
    // the text "1".
    const test::Tree tree(flow_card_horizontal(WorkItem{issue}, 0, context));
    EXPECT_TRUE(tree.has_text("[PRO-7]"));
    EXPECT_TRUE(tree.has_text("Task PRO-7"));
    EXPECT_TRUE(tree.has_text("1"));
    EXPECT_EQ(test::pressed(tree, "View"), Message{msg::OpenItem{"PRO-7"}});
    const auto areas = tree.of_kind(ui::Kind::MouseArea);
    ASSERT_EQ(areas.size(), 1u);
    const auto& area = areas[0]->get<ui::MouseAreaProps>();
    EXPECT_EQ(*area.on_press.get<Message>(), (Message{msg::DragStart{"PRO-7", "in-progress", 4}}));
    EXPECT_EQ(*area.on_release.get<Message>(), Message{msg::DragDrop{}});
    // The card itself reacts to press and release only; in the lane layouts, places to drop are
    // separate areas that announce themselves through on_enter.
    EXPECT_EQ(area.on_enter.get<Message>(), nullptr);
}

TEST(FlowCard, OnlyTheDraggedCardLooksDragged) {
    const ui::Theme theme = ui::Theme::light();
    const struct {
        const char* name;
        std::optional<std::string> dragged;
        float border;
    } cases[] = {{"nothing", std::nullopt, 1}, {"other", "PRO-9", 1}, {"this", "PRO-7", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FlowCardContext context;
        context.dragged_id = c.dragged;
        for (bool vertical : {false, true}) {
            const WorkItem item{flow_test::issue_in("PRO-7", std::nullopt, std::nullopt)};
            const test::Tree tree(vertical ? flow_card_vertical(item, 2, context)
                                           : flow_card_horizontal(item, 2, context));
            // The first container in the tree is taken as the card's frame, so a new container
            // wrapped around the card would make this read the wrong border.
            const ui::Node* box = tree.of_kind(ui::Kind::Container).front();
            EXPECT_EQ(box->get<ui::ContainerProps>().style(theme).border.width, c.border);
            EXPECT_TRUE(tree.has_text("3"));
        }
    }
}

TEST(IndicatorBadge, CarriesItsTip) {
    const test::Tree tree(
        indicator_badge("B", {0.86f, 0.15f, 0.15f, 1}, 10, "Blocked by other items"));
    EXPECT_EQ(tree.texts(), (std::vector<std::string>{"B", "Blocked by other items"}));
    EXPECT_EQ(tree.of_kind(ui::Kind::Tooltip).size(), 1u);
}

}  // namespace
}  // namespace varnolith::flow_card_test
