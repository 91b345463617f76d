/*
 * Renders the agent tasks view from hand-made app states and reads the result back as texts,
 * messages and styles. The view is a row whose first child is the sidebar and whose second is the
 * main area, and most checks compare the texts of the two separately. The helpers build on one
 * another: with_lists gives two task lists, and open_shop opens the first of them with the given
 * tasks. The last two tests call the card text and empty-state helpers directly, for cutting and
 * text sizes.
 */
#include "views/agents/agent_tasks_view.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "agent_task_builder.hpp"
#include "app/message/agents.hpp"
#include "element_query.hpp"
#include "style_text.hpp"

namespace varnolith::test {
namespace {

const std::filesystem::path shop_path = "/home/me/.claude/tasks/s1";
const std::filesystem::path other_path = "/home/me/.claude/tasks/s2";

// The sidebar shows the lists in this order. No list is open yet, which is the state behind the
// "Select a project" text.
App with_lists() {
    App app;
    app.agent_task_lists = {{"shop", shop_path}, {"Claude Code Tasks", other_path}};
    return app;
}

// Opening is by path, not by name: the view must find shop_path among the lists to show the
// heading "shop". Loading and error fields keep their defaults for the caller to set.
App open_shop(std::vector<AgentTask> tasks) {
    App app = with_lists();
    app.open_agent_task_list = shop_path;
    app.agent_tasks = std::move(tasks);
    return app;
}

// The texts of the main area: everything after the sidebar's.
std::vector<std::string> main_texts(const Tree& tree) {
    // Relies on the root having the sidebar at index 0 and the main area at index 1; at() throws
    // if the layout loses one of them.
    const ui::Node& row = tree.root();
    return tree.texts_under(row.children.at(1).get());
}
std::vector<std::string> sidebar_texts(const Tree& tree) {
    return tree.texts_under(tree.root().children.at(0).get());
}

// The two areas react separately. A failed scan shows its error only in the main area, while a
// running scan replaces the sidebar's rows and leaves the main area as it was.
TEST(AgentTasksView, EachStateShowsItsSidebarAndMainArea) {
    App missing;
    App failed;
    failed.agent_tasks_error = "Failed to read agent tasks directory: denied";
    App first_scan;
    first_scan.agent_tasks_loading = true;
    App list_failed = open_shop({});
    list_failed.agent_task_list_error = "Invalid JSON in a.json: x";
    App gone = with_lists();
    // A path that matches none of the lists, as after a folder is deleted, must read like no open
    // list rather than an empty board.
    gone.open_agent_task_list = "/home/me/.claude/tasks/removed";
    // A rescan must not blank a board that is already open, so this state has both a task and the
    // loading flag.
    App rescanning = open_shop({agent_task("Keep", AgentTaskStatus::Done)});
    rescanning.agent_tasks_loading = true;
    const struct {
        const char* name;
        App app;
        std::vector<std::string> sidebar;
        std::vector<std::string> main;
    } cases[] = {
        {"no_task_folder",
         std::move(missing),
         {"Agent Tasks", "No task projects found."},
         {"No agent task projects found in ~/.claude/tasks.",
          "Run Claude Code tasks to populate this view."}},
        {"scan_failed",
         std::move(failed),
         {"Agent Tasks", "No task projects found."},
         {"Unable to load task projects.", "Failed to read agent tasks directory: denied"}},
        {"first_scan",
         std::move(first_scan),
         {"Agent Tasks", "Loading agent tasks..."},
         {"No agent task projects found in ~/.claude/tasks.",
          "Run Claude Code tasks to populate this view."}},
        {"none_open",
         with_lists(),
         {"Agent Tasks", "shop", "Claude Code Tasks"},
         {"Select a project to view tasks.",
          "Choose a project from the sidebar to open its kanban board."}},
        {"open_list_gone",
         std::move(gone),
         {"Agent Tasks", "shop", "Claude Code Tasks"},
         {"Select a project to view tasks.",
          "Choose a project from the sidebar to open its kanban board."}},
        {"list_failed",
         std::move(list_failed),
         {"Agent Tasks", "shop", "Claude Code Tasks"},
         {"Unable to load tasks.", "Invalid JSON in a.json: x"}},
        {"empty_list",
         open_shop({}),
         {"Agent Tasks", "shop", "Claude Code Tasks"},
         {"shop", "0 tasks", "No tasks found for this project.",
          "Claude Code will populate tasks as it works."}},
        {"rescan_keeps_the_board",
         std::move(rescanning),
         {"Agent Tasks", "Loading agent tasks..."},
         {"shop", "1 tasks", "Pending", "0", "No tasks", "In Progress", "0", "No tasks",
          "Completed", "1", "Keep"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tree tree(agent_tasks_view(c.app));
        EXPECT_EQ(sidebar_texts(tree), c.sidebar);
        EXPECT_EQ(main_texts(tree), c.main);
    }
}

TEST(AgentTasksView, EachTaskStandsInTheColumnOfItsStatus) {
    // Columns come as Pending, In Progress, Completed whatever the order of the tasks, and within
    // a column the list order holds: Ship before Plan. An optional field that is missing leaves no
    // text, so Plan shows its title alone. The App is a temporary, so the tree must own the texts
    // it is asked for afterwards.
    Tree tree(agent_tasks_view(open_shop({
        agent_task("Write tests", AgentTaskStatus::InProgress, "7", "high", "Cover the reader"),
        agent_task("Ship", AgentTaskStatus::Pending, std::nullopt, "low"),
        agent_task("Plan", AgentTaskStatus::Pending),
        agent_task("Read spec", AgentTaskStatus::Done, "3"),
    })));
    EXPECT_EQ(main_texts(tree),
              (std::vector<std::string>{"shop", "4 tasks", "Pending", "2", "Ship", "low", "Plan",
                                        "In Progress", "1", "Write tests", "7", "high",
                                        "Cover the reader", "Completed", "1", "Read spec", "3"}));
    // Titles at base 14, the marks and details at base 12.
    EXPECT_EQ(tree.find_text("Plan")->get<ui::TextProps>().size, 14);
    EXPECT_EQ(tree.find_text("low")->get<ui::TextProps>().size, 12);
    EXPECT_EQ(tree.find_text("Cover the reader")->get<ui::TextProps>().size, 12);
}

TEST(AgentTasksView, SidebarRowsOpenTheirListAndMarkTheOpenOne) {
    App app = open_shop({});
    // Comparing the paths as written would find no match because of the "." element, and the row
    // would lose its mark.
    app.open_agent_task_list = "/home/me/.claude/tasks/./s1";  // the same folder, spelt otherwise
    Tree tree(agent_tasks_view(app));
    const struct {
        const char* name;
        std::filesystem::path path;
        bool open;
    } rows[] = {{"shop", shop_path, true}, {"Claude Code Tasks", other_path, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const ui::Node* button = tree.button_with_text(r.name);
        ASSERT_NE(button, nullptr);
        // The message carries the path from the list, not the spelling stored as open.
        EXPECT_EQ(pressed(button), Message{msg::OpenAgentTaskList{r.path}});
        const std::string look = describe(
            button->get<ui::ButtonProps>().style(ui::Theme::light(), ui::ButtonStatus::Active));
        // Only the open row is filled in the Active status; the other row's description must not
        // begin with a fill.
        EXPECT_EQ(look.starts_with("fill "), r.open) << look;
    }
}

// Details of up to 100 bytes stay whole. Longer ones keep at most 97 bytes, so that the three dots
// bring them to 100 again.
TEST(AgentTasksView, LongDetailsAreCutAtACharacterStart) {
    // With 96 letters first, the two-byte character covers bytes 96 and 97, and a cut at 97 would
    // split it, so it is dropped whole. With 95 letters it ends just before the cut and stays.
    const std::string ninety_six(96, 'a');
    const struct {
        const char* name;
        std::string details;
        std::string shown;
    } cases[] = {
        {"exactly_100", std::string(100, 'x'), std::string(100, 'x')},
        {"101", std::string(101, 'x'), std::string(97, 'x') + "..."},
        {"two_byte_character_across_the_cut", ninety_six + "\xC3\xA9" + std::string(10, 'b'),
         ninety_six + "..."},
        {"two_byte_character_before_the_cut",
         std::string(95, 'a') + "\xC3\xA9" + std::string(10, 'b'),
         std::string(95, 'a') + "\xC3\xA9" + "..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(agent_task_card_details(c.details), c.shown);
        // Checks that the card really shows the cut text, not only that the helper returns it.
        Tree tree(agent_tasks_view(open_shop(
            {agent_task("T", AgentTaskStatus::Pending, std::nullopt, std::nullopt, c.details)})));
        EXPECT_TRUE(tree.has_text(c.shown));
    }
}

// Title and message grow by the same factor of 1.5 from Small to ExtraLarge: 14 to 21 and 12 to
// 18.
TEST(AgentTasksView, EmptyStateTextSizesFollowTheTextSize) {
    const struct {
        TextSize size;
        float title, message;
    } cases[] = {{TextSize::Small, 14, 12}, {TextSize::ExtraLarge, 21, 18}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.size));
        Tree tree(agent_tasks_label("Title", "Message", c.size));
        EXPECT_EQ(tree.find_text("Title")->get<ui::TextProps>().size, c.title);
        EXPECT_EQ(tree.find_text("Message")->get<ui::TextProps>().size, c.message);
    }
}

}  // namespace
}  // namespace varnolith::test
