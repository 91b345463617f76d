/*
 * Builds the title, description and triage blocks of the item editor and turns each edit into a
 * message, changing no state itself. The title and description blocks show the drafts held in App
 * and build their Save message from those drafts. The triage row works differently: it shows the
 * values of the item itself and has no Save, so each pick sends its change at once. Which pick
 * lists the row holds depends on the fields the item's type has and, for the resolution, on the
 * current status.
 */
#include "views/item_editor/editor_blocks.hpp"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "app/message/item_editor.hpp"
#include "app/message/item_fields.hpp"
#include "app/message/item_status.hpp"
#include "app/state/editor_text.hpp"
#include "ui/theme/text_field_styles.hpp"
#include "views/components/item_options.hpp"
#include "views/item_editor/editor_parts.hpp"

namespace varnolith {
namespace {

using item_editor_parts::E;
using item_editor_parts::field_pick_list;
using item_editor_parts::field_title;
using item_editor_parts::outlined_save_button;

// Exact words: "Done" with a capital is not one of them.
constexpr std::string_view completed_statuses[] = {"done", "closed", "completed", "verified",
                                                   "archived"};
const ui::Padding pick_padding(6, 10);

// An empty or unknown status matches nothing and gives false, which keeps the resolution list out
// of the triage row.
bool is_completed_status(std::string_view status) {
    return std::find(std::begin(completed_statuses), std::end(completed_statuses), status) !=
           std::end(completed_statuses);
}

// A titled pick list of the triage row.
template <class Option, class Send>
E triage_column(const char* title, std::vector<Option> options, Option selected, Send send,
                TextSize size) {
    // The selected option becomes an optional that is always filled, so the list has a selection
    // even when that option stands for "no value".
    return ui::column<Message>(
               {field_title(title, size), field_pick_list(std::move(options), std::move(selected),
                                                          std::move(send), 13, pick_padding, size)})
        .spacing(4);
}

// The gap goes in front of the column, so gaps appear only between columns. The first column is
// placed when the row is made and gets none.
void push_spaced(ui::Row<Message>& row, E column) {
    row.push(ui::space(ui::Fixed(24), ui::Shrink));
    row.push(std::move(column));
}

}  // namespace

// Gets only the item's id, not the item, so the draft in App must already belong to that same
// item. Otherwise Save would send one item's title under the id of another.
ui::Element<Message> editor_title_block(const App& app, const std::string& item_id) {
    const TextSize size = app.text_size;
    auto input = ui::text_input<Message>("Enter title...", app.editor_title)
                     .size(text_size_scale(16, size))
                     .padding(ui::Padding(8, 12))
                     .style(ui::theme::form_input_style)
                     .on_input([](std::string text) {
                         return Message{msg::EditorTitleChanged{std::move(text)}};
                     });
    // The Save message takes the title from the draft while the view is built. Unlike the
    // description, an empty title goes out as an empty string.
    return ui::column<Message>(
               {field_title("Title", size),
                ui::row<Message>(
                    {std::move(input),
                     outlined_save_button(msg::SaveEditorTitle{item_id, app.editor_title}, size)})
                    .spacing(8)
                    .align_y(ui::Center)})
        .spacing(4);
}

ui::Element<Message> editor_description_block(const App& app, const std::string& item_id) {
    const TextSize size = app.text_size;
    std::optional<std::string> description;
    // An empty editor sends no description at all instead of an empty string. The test looks at
    // the raw text, so spaces alone still count as text.
    if (!app.editor_description_editor.text().empty())
        description = editor_text(app.editor_description_editor);
    return ui::column<Message>(
               {ui::row<Message>(
                    {field_title("Description", size), ui::horizontal_space(),
                     outlined_save_button(
                         msg::SaveEditorDescription{item_id, std::move(description)}, size)}),
                item_editor_parts::block_editor<msg::EditorDescriptionEdited>(
                    app.editor_description_editor, "Enter description...", 220,
                    ui::theme::form_input_style, size)})
        .spacing(4);
}

ui::Element<Message> triage_row(const WorkItem& item, TextSize size) {
    const std::string& id = work_item_id(item);
    const std::string& status = item_editor_parts::item_status(item);
    // The handlers capture `id` by value because they run after this function has returned, when a
    // reference to it could dangle.
    auto row = ui::row<Message>({triage_column(
                                    "Status", status_options(), status_selection(status),
                                    [id](const StatusOption& o) {
                                        return msg::ChangeItemStatus{id, o.value};
                                    },
                                    size)})
                   .align_y(ui::End);
    // An unset priority is wrapped as well, so the list gets an option without a value rather than
    // no selection.
    push_spaced(row, triage_column(
                         "Priority", priority_options(),
                         PriorityOption{item_editor_parts::item_priority(item)},
                         [id](const PriorityOption& o) {
                             return msg::ChangeItemPriority{id, o.value};
                         },
                         size));
    std::visit(
        [&](const auto& i) {
            // Inside this generic lambda a missing field makes `requires` false instead of
            // stopping the build, so types without an effort drop the list at compile time. If the
            // field is renamed, this test has to follow, or the list disappears with no compile
            // error.
            if constexpr (requires { i.scheduling.estimated_effort; })
                push_spaced(row, triage_column(
                                     "Effort", effort_options(),
                                     EffortOption{i.scheduling.estimated_effort},
                                     [id](const EffortOption& o) {
                                         return msg::ChangeItemEffort{id, o.value};
                                     },
                                     size));
            // Two conditions apply: the type must have the field, and the status must be a
            // completed word. With "closed" the list is added, with "in_progress" it is not.
            if constexpr (requires { i.workflow.resolution; })
                if (is_completed_status(status))
                    push_spaced(row, triage_column(
                                         "Resolution", resolution_options(),
                                         ResolutionOption{i.workflow.resolution},
                                         [id](const ResolutionOption& o) {
                                             return msg::ChangeItemResolution{id, o.value};
                                         },
                                         size));
        },
        item);
    return row;
}

}  // namespace varnolith
