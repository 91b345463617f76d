/*
 * Builds the view's element tree from App on each call and keeps nothing between calls. The
 * sidebar and the main area read the same state independently: the sidebar lists the projects, and
 * the main area shows the first message that applies or else the board. The board sorts the loaded
 * tasks into columns by status. Pressing a sidebar row sends a message with that list's path; App
 * is const here, so the open list changes only through whatever handles that message.
 */
#include "views/agents/agent_tasks_view.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "app/message/agents.hpp"
#include "models/text_helpers.hpp"
#include "storage/agent_task_lists.hpp"
#include "ui/theme/choice_button_styles.hpp"
#include "ui/theme/container_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/components/scaled_text.hpp"

namespace varnolith {
namespace {

using E = ui::Element<Message>;

struct Column {
    AgentTaskStatus status;
    const char* label;
    ui::Color header;
};

// The order here is the order of the columns from left to right. A task whose status has no entry
// would still count in the header's total but appear in no column, so a new status needs a row
// here.
constexpr Column board_columns[] = {
    {AgentTaskStatus::Pending, "Pending", ui::Color::from_hex(0x8C8C8C)},
    {AgentTaskStatus::InProgress, "In Progress", ui::Color::from_hex(0x3B82F7)},
    {AgentTaskStatus::Done, "Completed", ui::Color::from_hex(0x0FBA82)},
};

// A faint line centred in a full-width padded strip.
E faint_note(const char* text, float padding, TextSize size) {
    // Filling the width gives center_x the room to centre in.
    return ui::container<Message>(scaled_text(text, 12, size).style(ui::theme::faint_text_style))
        .width(ui::Fill)
        .padding(padding)
        .center_x()
        .style(ui::theme::transparent_style);
}

E sidebar(const App& app) {
    const TextSize size = app.text_size;
    // Just a starting value: each branch below replaces it.
    E body = ui::space();
    // Loading is tested before emptiness, so an empty list is not reported as "none found" while a
    // load is still running. During a reload the note also takes the place of rows already held.
    if (app.agent_tasks_loading) {
        body = faint_note("Loading agent tasks...", 16, size);
    } else if (app.agent_task_lists.empty()) {
        body = faint_note("No task projects found.", 16, size);
    } else {
        std::vector<E> rows;
        for (const AgentTaskProject& list : app.agent_task_lists) {
            // The optional must be tested first, since the comparison dereferences it. With no
            // list open, no row is marked.
            const bool open = app.open_agent_task_list &&
                              same_agent_task_list(list.path, *app.open_agent_task_list);
            rows.push_back(ui::button<Message>(scaled_text(list.name, 14, size))
                               .width(ui::Fill)
                               .padding(ui::Padding(8, 12))
                               .style(ui::theme::list_row_style(open))
                               .on_press(msg::OpenAgentTaskList{list.path}));
        }
        body = ui::scrollable<Message>(ui::column<Message>(std::move(rows))
                                           .spacing(2)
                                           .padding(ui::Padding(0, 8))
                                           .width(ui::Fill))
                   .height(ui::Fill);
    }
    auto header = ui::row<Message>({scaled_text("Agent Tasks", 16, size), ui::horizontal_space()})
                      .padding(12)
                      .align_y(ui::Center);
    return ui::container<Message>(ui::column<Message>({std::move(header), std::move(body)}))
        .width(ui::Fixed(220))
        .height(ui::Fill)
        .style(ui::theme::sidebar_style);
}

E card(const AgentTask& task, TextSize size) {
    std::vector<E> lines;
    lines.push_back(scaled_text(task.title, 14, size));
    // The outer test keeps an empty row out of the column, where it would still add a 6-wide gap.
    // With one of the two values present, the row holds just that one.
    if (task.id || task.priority) {
        std::vector<E> marks;
        if (task.id)
            marks.push_back(scaled_text(*task.id, 12, size).style(ui::theme::muted_text_style));
        if (task.priority)
            marks.push_back(
                scaled_text(*task.priority, 12, size).style(ui::theme::faint_text_style));
        lines.push_back(ui::row<Message>(std::move(marks)).spacing(6));
    }
    if (task.details)
        lines.push_back(scaled_text(agent_task_card_details(*task.details), 12, size)
                            .style(ui::theme::muted_text_style));
    return ui::container<Message>(
               ui::column<Message>(std::move(lines)).spacing(6).padding(ui::Padding(10, 12)))
        .width(ui::Fill)
        .style(ui::theme::task_card_style);
}

E board_column(const Column& column, const std::vector<AgentTask>& tasks, TextSize size) {
    std::vector<E> cards;
    // Goes over all tasks once per column and keeps their relative order, so cards stand in the
    // order of the task vector.
    for (const AgentTask& task : tasks)
        if (task.status == column.status) cards.push_back(card(task, size));
    // Must be read before the cards are moved into the column below: the size of a moved-from
    // vector is not something to rely on.
    const std::size_t count = cards.size();
    // The explicit E gives both arms of the conditional one type; a bare column builder would
    // differ from the note's element type.
    E body = cards.empty() ? faint_note("No tasks", 12, size)
                           : E(ui::column<Message>(std::move(cards)).spacing(8).padding(8));
    auto header =
        ui::container<Message>(
            ui::row<Message>(
                {scaled_text(column.label, 14, size).style(ui::theme::white_text_style),
                 ui::horizontal_space(),
                 scaled_text(std::to_string(count), 12, size).style(ui::theme::white_text_style)})
                .spacing(8)
                .align_y(ui::Center))
            .width(ui::Fill)
            .padding(ui::Padding(8, 12))
            .style(ui::theme::agent_task_status_header_style(column.header));
    return ui::container<Message>(ui::column<Message>({std::move(header), std::move(body)}))
        .width(ui::Fixed(280))
        .style(ui::theme::muted_panel_style);
}

// The list supplies just the name. The total and the cards come from app.agent_tasks, so the
// caller must pass the project those tasks belong to.
E open_list(const App& app, const AgentTaskProject& list) {
    const TextSize size = app.text_size;
    auto header = ui::container<Message>(
                      ui::row<Message>(
                          {scaled_text(list.name, 16, size), ui::horizontal_space(),
                           scaled_text(std::to_string(app.agent_tasks.size()) + " tasks", 12, size)
                               .style(ui::theme::muted_text_style)})
                          .align_y(ui::Center))
                      .width(ui::Fill)
                      .padding(ui::Padding(12, 16))
                      .style(ui::theme::transparent_style);
    E body = ui::space();
    if (app.agent_tasks.empty()) {
        body = agent_tasks_label("No tasks found for this project.",
                                 "Claude Code will populate tasks as it works.", size);
    } else {
        std::vector<E> columns;
        for (const Column& column : board_columns)
            columns.push_back(board_column(column, app.agent_tasks, size));
        // The board's natural width is 896: three columns of 280, two gaps of 12 and 16 of padding
        // on either side.
        body = ui::scrollable<Message>(ui::row<Message>(std::move(columns)).spacing(12).padding(16))
                   .width(ui::Fill)
                   .height(ui::Fill);
    }
    return ui::column<Message>({std::move(header), std::move(body)})
        .width(ui::Fill)
        .height(ui::Fill);
}

// The order of the tests decides which message wins. A failure to load the projects comes first,
// then having no projects, then having none open, and last a failure to load the open project's
// tasks.
E main_area(const App& app) {
    const TextSize size = app.text_size;
    if (app.agent_tasks_error)
        return agent_tasks_label("Unable to load task projects.", *app.agent_tasks_error, size);
    if (app.agent_task_lists.empty())
        return agent_tasks_label("No agent task projects found in ~/.claude/tasks.",
                                 "Run Claude Code tasks to populate this view.", size);
    // Points into app.agent_task_lists, which does not change during this call. It stays null both
    // when nothing is selected and when the selected path is no longer among the lists; either way
    // the user is asked to select a project.
    const AgentTaskProject* open = nullptr;
    if (app.open_agent_task_list)
        for (const AgentTaskProject& list : app.agent_task_lists)
            if (same_agent_task_list(list.path, *app.open_agent_task_list)) {
                open = &list;
                break;
            }
    if (!open)
        return agent_tasks_label("Select a project to view tasks.",
                                 "Choose a project from the sidebar to open its kanban board.",
                                 size);
    // Tested after the lookup, so this error shows only while a listed project is open.
    if (app.agent_task_list_error)
        return agent_tasks_label("Unable to load tasks.", *app.agent_task_list_error, size);
    return open_list(app, *open);
}

}  // namespace

std::string agent_task_card_details(const std::string& details) {
    // Sizes are in bytes, not characters. Details of exactly 100 bytes pass unchanged, while 101
    // bytes become at most 97 + 3 = 100, so the shortened text never exceeds the limit.
    if (details.size() <= 100) return details;
    // The cut respects character starts, so less than 97 bytes may remain: a three-byte character
    // at offsets 96 to 98 is dropped whole, which leaves 96 + 3 = 99 bytes.
    return std::string(cut_at_char_start(details, 97)) + "...";
}

// Also carries the load errors, with the error text as the message. The column centres the two
// lines on each other, and the container, filling its area, centres the pair within it.
ui::Element<Message> agent_tasks_label(std::string title, std::string message, TextSize size) {
    return ui::container<Message>(
               ui::column<Message>(
                   {scaled_text(std::move(title), 16, size),
                    scaled_text(std::move(message), 14, size).style(ui::theme::muted_text_style)})
                   .spacing(8)
                   .align_x(ui::Center))
        .width(ui::Fill)
        .height(ui::Fill)
        .center_x()
        .center_y()
        .style(ui::theme::transparent_style);
}

ui::Element<Message> agent_tasks_view(const App& app) {
    // The sidebar has a fixed width of 220, so the main area, which fills, takes the rest.
    return ui::row<Message>({sidebar(app), main_area(app)}).width(ui::Fill).height(ui::Fill);
}

}  // namespace varnolith
