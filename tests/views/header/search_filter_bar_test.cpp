/*
 * Builds application states with chosen filters, sort criteria and views, lays the search and
 * filter bar out as a widget tree, and checks the texts, fills, widths and messages found there.
 * Each test sets up its App first and then builds the Tree, because the bar is a function of the
 * state it is given and later changes to the App would not show. Presses are read as the message a
 * widget would send, so no state changes during a test. Filter ids that name no record are mixed
 * in on purpose, since they must leave no trace in the bar.
 */
#include "views/header/search_filter_bar.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/message/palette.hpp"
#include "app/message/view_filters.hpp"
#include "style_text.hpp"
#include "ui/contrast.hpp"
#include "views/header/header_fixture.hpp"
#include "views/header/header_queries.hpp"

namespace varnolith::test {
namespace {

// Nine filters are set and three of them name nothing: label "gone", sprint "s0" and epic "APO-9".
// The WorkItem terminology is set because the chip for ItemType::Issue takes its text from it,
// while the filter value itself stays ItemType::Issue.
App filtered_app() {
    App app = header_app();
    app.item_terminology = ItemTerminology::WorkItem;
    app.sprints = {{"s1", "Sprint 1", std::nullopt, std::nullopt, true}};
    app.epics = {fixture_epic("APO-1", "A very long epic title that is shown whole on its chip")};
    app.type_filters = {ItemType::Bug, ItemType::Issue};
    app.label_filters = {"gone", "ui", "docs"};
    app.sprint_filters = {"s0", "s1"};
    app.epic_filters = {"APO-1", "APO-9"};
    return app;
}

// The texts of the filter chips and sort chips: everything between "Filter" and "Status:".
std::vector<std::string> chip_texts(const Tree& tree) {
    // Both marker texts must be in the tree, with "Filter" before "Status:", or the range built
    // below is not valid. The slice also contains the "Clear all", "+" and "Sort" texts that lie
    // between the chips, so callers have to expect them.
    std::vector<std::string> texts = tree.texts();
    auto from = std::find(texts.begin(), texts.end(), "Filter");
    auto to = std::find(texts.begin(), texts.end(), "Status:");
    return {from + 1, to};
}

TEST(SearchFilterBar, ChipsForFiltersThatNameARecord) {
    const App app = filtered_app();
    Tree tree(search_filter_bar(app, app.text_size, false));
    // Chips come grouped as types, labels, sprints and epics. The nine filters give six chips, as
    // the three without a record are left out. "Clear all" appears once because there is no sort
    // chip to bring a second one.
    EXPECT_EQ(chip_texts(tree),
              (std::vector<std::string>{"Bug", "Work Item", "ui", "docs", "Sprint 1",
                                        "A very long epic title that is shown whole on its chip",
                                        "Clear all", "+", "Sort"}));
    // The remove message carries the stored value, not the text on the chip: "Sprint 1" removes
    // "s1", and the long epic title removes "APO-1".
    const struct {
        const char* chip;
        Message remove;
    } cases[] = {
        {"Bug", msg::RemoveTypeFilter{ItemType::Bug}},
        {"Work Item", msg::RemoveTypeFilter{ItemType::Issue}},
        {"ui", msg::RemoveLabelFilter{"ui"}},
        {"Sprint 1", msg::RemoveSprintFilter{"s1"}},
        {"A very long epic title that is shown whole on its chip", msg::RemoveEpicFilter{"APO-1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chip);
        EXPECT_EQ(chip_remove(tree, c.chip), c.remove);
        EXPECT_EQ(tree.find_text(c.chip)->get<ui::TextProps>().size, 11);
    }
    EXPECT_EQ(pressed(buttons_reading(tree, "Clear all").at(0)), Message{msg::ClearAllFilters{}});
}

// The fill is a style function of the theme, so the test calls it with the light theme and
// compares the described result.
TEST(SearchFilterBar, LabelChipsAreFilledWithTheLabelColour) {
    const App app = filtered_app();
    Tree tree(search_filter_bar(app, TextSize::Medium, false));
    const struct {
        const char* chip;
        const char* fill;
    } cases[] = {{"ui", "fill #E06C75 r4"}, {"docs", "fill #3B82F6 r4"}};  // "teal" is no hex
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chip);
        const ui::Node* chip = nullptr;
        // A chip's container is recognised by holding exactly one text, its own name; a container
        // around several chips holds more and is passed over. The loop does not stop at a match,
        // so if containers are nested around the same text the last one listed is tested.
        for (const ui::Node* n : tree.of_kind(ui::Kind::Container))
            if (tree.texts_under(n) == std::vector<std::string>{c.chip}) chip = n;
        ASSERT_NE(chip, nullptr);
        EXPECT_EQ(describe(chip->get<ui::ContainerProps>().style(ui::Theme::light())), c.fill);
    }
}

// Filters and sort criteria each bring their own "Clear all" button, and both read the same, so
// they are told apart by the message they send. What counts is the chips built, not the filters
// set: with only "gone" filtered there is no chip and hence no button.
TEST(SearchFilterBar, ClearAllFollowsTheChipsBuilt) {
    const struct {
        const char* name;
        std::vector<std::string> labels;
        std::vector<SortCriterion> sorts;
        std::vector<Message> clears;
    } cases[] = {
        {"nothing", {}, {}, {}},
        {"only_a_label_that_is_gone", {"gone"}, {}, {}},
        {"a_label", {"ui"}, {}, {msg::ClearAllFilters{}}},
        {"a_sort", {}, {{SortField::Id, SortDirection::Ascending}}, {msg::ClearSort{}}},
        {"both",
         {"ui"},
         {{SortField::Id, SortDirection::Ascending}},
         {msg::ClearAllFilters{}, msg::ClearSort{}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App app = header_app();
        app.label_filters = c.labels;
        app.sort_criteria = c.sorts;
        Tree tree(search_filter_bar(app, TextSize::Medium, false));
        std::vector<Message> clears;
        // The order matters for the "both" case: the button for the filters comes before the one
        // for the sort. Each button found must send something, since its message is dereferenced
        // here.
        for (const ui::Node* b : buttons_reading(tree, "Clear all")) clears.push_back(*pressed(b));
        EXPECT_EQ(clears, c.clears);
        // This also covers "a_sort", whose label list is empty: sort chips do not fill the place
        // of the filter chips, so the empty space is still expected there.
        if (c.labels.empty() || c.labels[0] == "gone") {
            // A space of width 0 holds the place of the chips: "Filter" is followed by it.
            const ui::Node* slot = next_sibling(tree, tree.button_with_text("Filter"));
            ASSERT_NE(slot, nullptr);
            EXPECT_EQ(slot->kind, ui::Kind::Space);
            EXPECT_EQ(slot->width, ui::Fixed(0));
        }
    }
}

// The chips keep the order of sort_criteria, which is not alphabetical here, so any reordering by
// the bar would fail the test.
TEST(SearchFilterBar, SortChipsInOrderWithTheirDirection) {
    App app = header_app();
    app.sort_criteria = {{SortField::Priority, SortDirection::Descending},
                         {SortField::Title, SortDirection::Ascending},
                         {SortField::DueDate, SortDirection::Ascending}};
    Tree tree(search_filter_bar(app, TextSize::Medium, false));
    std::vector<std::string> texts = chip_texts(tree);
    // The slice from chip_texts ends just before "Status:", so its last four texts are the three
    // sort chips and their "Clear all". Counting from the end keeps the test independent of what
    // stands before them.
    EXPECT_EQ(std::vector<std::string>(texts.end() - 4, texts.end()),
              (std::vector<std::string>{"Priority ↓", "Title ↑", "Due Date ↑", "Clear all"}));
    const struct {
        const char* chip;
        SortField field;
    } cases[] = {{"Priority ↓", SortField::Priority},
                 {"Title ↑", SortField::Title},
                 {"Due Date ↑", SortField::DueDate}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chip);
        // A sort chip has two targets: its text flips the direction and its remove control drops
        // the criterion. Both messages name just the field, so the field alone has to identify the
        // criterion.
        EXPECT_EQ(pressed(tree, c.chip), Message{msg::ToggleSortDirection{c.field}});
        EXPECT_EQ(chip_remove(tree, c.chip), Message{msg::RemoveSortCriterion{c.field}});
    }
}

// The toggle is expected when the screen is split or the active view is Terminals. The group
// button is expected when the deciding view is List: the second pane's view while split, otherwise
// the active one.
TEST(SearchFilterBar, SplitToggleAndGroupButtonFollowTheView) {
    const struct {
        const char* name;
        // The two views differ in every row, so reading the wrong one changes the outcome. For
        // example, Board active with List second shows no group button unsplit, but shows it once
        // the split is on.
        ActiveView active, second;
        bool split;
        bool toggle, group;
    } cases[] = {
        {"list", ActiveView::List, ActiveView::Board, false, false, true},
        {"board", ActiveView::Board, ActiveView::List, false, false, false},
        {"agents_without_split", ActiveView::Terminals, ActiveView::List, false, true, false},
        {"split_second_pane_list", ActiveView::Board, ActiveView::List, true, true, true},
        {"split_second_pane_board", ActiveView::List, ActiveView::Board, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App app = header_app();
        app.active_view = c.active;
        app.split_view = c.second;
        app.split_screen_enabled = c.split;
        app.group_by = GroupBy::Sprint;
        app.completion_filter = CompletionFilter::Completed;
        Tree tree(search_filter_bar(app, TextSize::Medium, false));
        EXPECT_EQ(sends(tree, msg::ToggleSplitView{}), c.toggle);
        EXPECT_EQ(tree.has_text("Group:"), c.group);
        // A menu button reads as its label, the current choice and an arrow. The completion button
        // is checked for all rows, as it does not depend on the view, unlike the group button
        // below.
        EXPECT_EQ(tree.texts_under(tree.button_with_text("Status:")),
                  (std::vector<std::string>{"Status:", "Completed", "▾"}));
        EXPECT_EQ(pressed(tree, "Status:"), Message{msg::ToggleCompletionMenu{}});
        if (c.group) {
            EXPECT_EQ(tree.texts_under(tree.button_with_text("Group:")),
                      (std::vector<std::string>{"Group:", "Sprint", "▾"}));
            EXPECT_EQ(pressed(tree, "Group:"), Message{msg::ToggleGroupByMenu{}});
        }
    }
}

// The split toggle is on: its icon stands on the highlight fill and must stand out from it.
TEST(SearchFilterBar, TheSplitToggleIconStandsOutOnItsFill) {
    // With the split on, the toggle is built whatever the active view is, so the search for it
    // below has something to find.
    App app = header_app();
    app.active_view = ActiveView::Board;
    app.split_view = ActiveView::List;
    app.split_screen_enabled = true;
    Tree tree(search_filter_bar(app, TextSize::Medium, false));
    const ui::Node* toggle = nullptr;
    // The toggle is looked up by the message it sends, as what it shows is an icon and not a text.
    for (const ui::Node* b : tree.of_kind(ui::Kind::Button))
        if (pressed(b) == Message{msg::ToggleSplitView{}}) toggle = b;
    ASSERT_NE(toggle, nullptr);
    const ui::Node* icon = nullptr;
    for (const ui::Node* n : tree.descendants(toggle))
        if (n->kind == ui::Kind::Svg) icon = n;
    ASSERT_NE(icon, nullptr);
    // Styles are functions that take the theme, so one tree serves for both themes and nothing
    // needs rebuilding.
    for (const ui::Theme* theme : {&ui::Theme::light(), &ui::Theme::dark()}) {
        SCOPED_TRACE(theme->is_dark() ? "dark" : "light");
        const auto fill =
            toggle->get<ui::ButtonProps>().style(*theme, ui::ButtonStatus::Active).background;
        const auto colour = icon->get<ui::SvgProps>().style(*theme).color;
        ASSERT_TRUE(fill && colour);
        // The icon colour is first laid over the fill, and the result is then compared with that
        // same fill. Both optional colours must be set for this, hence the assertion before it.
        EXPECT_GE(contrast(over(*colour, *fill), *fill), 3.0f);
    }
}

TEST(SearchFilterBar, SearchFieldAndMenuButtons) {
    App app = header_app();
    app.search_query = "crash";
    // The narrow flag changes the layout alone: the query, placeholder and messages must be the
    // same both times. The field has a fixed width of 300 when wide and takes the available width
    // when narrow.
    for (bool narrow : {false, true}) {
        SCOPED_TRACE(narrow ? "narrow" : "wide");
        Tree tree(search_filter_bar(app, TextSize::Medium, narrow));
        const auto inputs = tree.of_kind(ui::Kind::TextInput);
        ASSERT_EQ(inputs.size(), 1u);
        const ui::Node& search = *inputs[0];
        EXPECT_EQ(search.get<ui::TextInputProps>().placeholder, "Type to Search...");
        EXPECT_EQ(search.get<ui::TextInputProps>().value, "crash");
        EXPECT_EQ(search.width, narrow ? ui::Fill : ui::Fixed(300));
        // Typing sends the whole new text rather than the added character. The field keeps showing
        // "crash", because the tree is not rebuilt from a changed query.
        EXPECT_EQ(typed(&search, "crash!"), Message{msg::SearchQueryChanged{"crash!"}});
        EXPECT_EQ(pressed(tree, "Filter"), Message{msg::ToggleFilterMenu{}});
        EXPECT_EQ(pressed(tree, "Sort"), Message{msg::ToggleSortMenu{}});
        // Narrow: the search field stands alone on the first line.
        const ui::Node& content = *tree.root().children.at(0);
        EXPECT_EQ(content.kind, narrow ? ui::Kind::Column : ui::Kind::Row);
    }
}

}  // namespace
}  // namespace varnolith::test
