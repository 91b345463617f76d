/*
 * Draws the project side of the settings: a tab bar and, under it, the page for the tab held in
 * app.project_settings_tab. Nothing here changes state; everything is rebuilt from a const App,
 * and the controls only carry messages. The three list tabs share one path: each reads its inherit
 * flag, turns either the global entries or the project's own into cards or rows, and hands them to
 * list_tab with its words and messages. The other three pages are built by functions that the
 * header declares.
 */
#include "views/settings/project_settings_view.hpp"

#include <string_view>
#include <utility>
#include <vector>

#include "app/message/global_settings.hpp"
#include "app/message/project_lists.hpp"
#include "ui/theme/container_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/components/scaled_text.hpp"
#include "views/settings/default_complete_status.hpp"
#include "views/settings/settings_rows.hpp"

namespace varnolith {
namespace {

using E = ui::Element<Message>;

// Handed to the shared tab bar and row builders, so that they offer the project's tabs and send
// the project's messages rather than the global ones.
constexpr bool is_global = false;

// With no project open every list counts as inherited.
struct InheritFlags {
    bool assignees = true;
    bool labels = true;
    bool statuses = true;
};

// The flags are filled by position, so the order in the braces must follow the fields of
// InheritFlags. All three are bool, and a swapped pair would still compile.
InheritFlags inherit_flags(const App& app) {
    // The empty braces take the field defaults, all true. This has to come before the settings are
    // read, since there is no project to read them from.
    if (!app.project) return {};
    const ProjectSettings& s = app.project->settings;
    return {s.inherit_assignees, s.inherit_labels, s.inherit_statuses};
}

// Null when no project is open or when the project keeps no status list of its own. The pointer
// leads into app, so use it only while drawing and do not store it.
const StatusConfig* own_statuses(const App& app) {
    if (!app.project || !app.project->settings.statuses) return nullptr;
    return &*app.project->settings.statuses;
}

// The words and messages of a list tab.
struct ListTab {
    // A plain function pointer: the lambda given here cannot capture anything, so all it knows is
    // the new position of the switch.
    Message (*toggle)(bool);
    std::string_view using_global;  // the line above the inherited cards
    std::string_view title;
    std::string_view add_text;
    // Used only in the branch with the project's own rows; an inherited list has no add button.
    Message add;
};

// The caller's items end with the fill space where the card wants it.
E inherited_card(std::vector<E> items, TextSize size) {
    // Appended last, so with a horizontal_space at the end of the caller's items, or before its
    // badges, the mark sits at the right edge of the card.
    items.push_back(scaled_text("(inherited)", 11, size).style(ui::theme::faint_text_style));
    return ui::container<Message>(
               ui::row<Message>(std::move(items)).spacing(12).align_y(ui::Center))
        .width(ui::Fill)
        .padding(ui::Padding(12, 16))
        .style(ui::theme::card_style);
}

// Shows `on` as the caller read it from App and passes the new position to `toggle`. The switch
// keeps no state of its own.
E inherit_box(bool on, Message (*toggle)(bool), TextSize size) {
    return ui::container<Message>(
               ui::row<Message>(
                   {scaled_text("Inherit from global", 14, size).style(ui::theme::body_text_style),
                    ui::horizontal_space(),
                    ui::toggler<Message>("", on).size(20).on_toggle(toggle)})
                   .align_y(ui::Center))
        .width(ui::Fill)
        .padding(ui::Padding(0, 0, 16, 0))
        .style(ui::theme::outline_style);
}

// `entries` are the inherited cards or the own rows; `own_extra` follows the own rows in their
// column.
E list_tab(ListTab tab, bool inherit, std::vector<E> entries, TextSize size,
           std::vector<E> own_extra = {}) {
    std::vector<E> branch;
    // Only one of the two branches is built, and `own_extra` is dropped when the list is
    // inherited. In both, an empty `entries` just leaves an empty column under the heading.
    if (inherit) {
        branch.push_back(scaled_text(std::string(tab.using_global), 12, size)
                             .style(ui::theme::muted_text_style));
        // The gap is a child of a column spaced by 8, so that spacing counts on both sides of it:
        // 8 + 16 + 8 = 32 between the line of text and the first card. The own branch comes to 8 +
        // 8 + 8 = 24 in the same way.
        branch.push_back(settings_gap(16));
        branch.push_back(ui::column<Message>(std::move(entries)).spacing(8).width(ui::Fill));
    } else {
        branch.push_back(settings_list_header(
            scaled_text(std::string(tab.title), 14, size).style(ui::theme::muted_text_style),
            tab.add_text, std::move(tab.add), size));
        branch.push_back(settings_gap(8));
        branch.push_back(ui::column<Message>(std::move(entries)).spacing(8).width(ui::Fill));
        for (E& e : own_extra) branch.push_back(std::move(e));
    }
    // The inherit box stands outside the branch, so the switch stays in reach in both states and
    // can be turned back.
    return settings_scroll_area(
        ui::column<Message>({inherit_box(inherit, tab.toggle, size),
                             ui::column<Message>(std::move(branch)).spacing(8).width(ui::Fill)})
            .spacing(16)
            .width(ui::Fill));
}

// Inherited entries come from app.global_assignees and own ones from app.assignees, two separate
// lists in App. With no project open the flag is true, so the global list is shown.
E assignees_tab(const App& app) {
    const TextSize size = app.text_size;
    const bool inherit = inherit_flags(app).assignees;
    std::vector<E> entries;
    // Designated initializers must keep the order in which ListTab declares its fields. The lambda
    // captures nothing and so converts to the function pointer.
    ListTab tab{.toggle = [](bool on) { return Message{msg::SetInheritAssignees{on}}; },
                .using_global = "Using global assignees. Toggle off to customise for this project.",
                .title = "Project Assignees",
                .add_text = "Add Assignee",
                .add = msg::OpenProjectAssigneeModal{}};
    // Inherited entries become plain cards in muted styles, without controls; only the own rows
    // can be edited from this tab.
    if (inherit) {
        for (const Assignee& a : app.global_assignees)
            entries.push_back(inherited_card(
                {assignee_identity(a, ui::theme::muted_dot_style, ui::theme::muted_text_style,
                                   ui::theme::faint_text_style, size),
                 ui::horizontal_space()},
                size));
    } else {
        for (const Assignee& a : app.assignees)
            entries.push_back(assignee_settings_row(a, is_global, size));
    }
    return list_tab(std::move(tab), inherit, std::move(entries), size);
}

E labels_tab(const App& app) {
    const TextSize size = app.text_size;
    const bool inherit = inherit_flags(app).labels;
    std::vector<E> entries;
    ListTab tab{.toggle = [](bool on) { return Message{msg::SetInheritLabels{on}}; },
                .using_global = "Using global labels. Toggle off to customise for this project.",
                .title = "Project Labels",
                .add_text = "Add Label",
                .add = msg::OpenProjectLabelModal{}};
    if (inherit) {
        // The swatch is a 16 by 16 empty space that shows only through its fill. A stored colour
        // that cannot be read still gives one, because settings_hex_colour falls back to its
        // default.
        for (const Label& l : app.global_labels)
            entries.push_back(inherited_card(
                {ui::container<Message>(ui::space(ui::Fixed(16), ui::Fixed(16)))
                     .width(ui::Fixed(16))
                     .height(ui::Fixed(16))
                     .style(ui::theme::rounded_fill_style(settings_hex_colour(l.colour))),
                 scaled_text(l.name, 14, size).style(ui::theme::muted_text_style),
                 ui::horizontal_space()},
                size));
    } else {
        for (const Label& l : app.labels) entries.push_back(label_settings_row(l, is_global, size));
    }
    return list_tab(std::move(tab), inherit, std::move(entries), size);
}

E status_badge(const char* label, TextSize size) {
    return ui::container<Message>(scaled_text(label, 11, size).style(ui::theme::faint_text_style))
        .padding(ui::Padding(4, 8))
        .style(ui::theme::muted_rounded_style);
}

E statuses_tab(const App& app) {
    const TextSize size = app.text_size;
    const bool inherit = inherit_flags(app).statuses;
    std::vector<E> entries;
    ListTab tab{.toggle = [](bool on) { return Message{msg::SetInheritStatuses{on}}; },
                .using_global = "Using global statuses. Toggle off to customise for this project.",
                .title = "Project Statuses",
                .add_text = "Add Status",
                .add = msg::OpenProjectStatusModal{}};
    if (inherit) {
        // Cards follow the order of the vector, while the number on each comes from the status's
        // own `order`; nothing is sorted here. The order counts from 0 and is shown from 1, so 0
        // reads "1". It is widened to 64 bits before the addition, which keeps a narrower type
        // from wrapping at its top value.
        for (const Status& s : app.global_statuses.statuses)
            entries.push_back(inherited_card(
                {ui::container<Message>(
                     scaled_text(std::to_string(std::uint64_t{s.order} + 1), 10, size)
                         .style(ui::theme::faint_text_style))
                     .width(ui::Fixed(24))
                     .center_x(),
                 scaled_text(s.name, 14, size).style(ui::theme::muted_text_style),
                 ui::horizontal_space(),
                 status_badge(s.is_completed ? "Complete" : "Outstanding", size),
                 status_badge(s.show_on_board ? "Board" : "Hidden", size)},
                size));
    } else {
        // Inheriting is off here, so a project is open, and null can only mean that it has no
        // status list of its own. The count is then 0, the loop never touches the pointer, and the
        // section below is given the null.
        const StatusConfig* own = own_statuses(app);
        const std::size_t count = own ? own->statuses.size() : 0;
        // The row gets its index and the total so that it can disable the arrows at the ends: of
        // three rows, row 0 cannot move up and row 2 cannot move down. The index is the place in
        // the vector, not the status's `order`.
        for (std::size_t i = 0; i < count; ++i)
            entries.push_back(status_settings_row(own->statuses[i], is_global, size, i, count));
        return list_tab(std::move(tab), inherit, std::move(entries), size,
                        default_complete_status_section(own, is_global, size));
    }
    return list_tab(std::move(tab), inherit, std::move(entries), size);
}

// Archive is reached through the default, so a tab added to SettingsTab later would show the
// Archive page, with no compiler warning, until it gets a case here.
E tab_content(const App& app) {
    switch (app.project_settings_tab) {
        case SettingsTab::General:
            return project_general_tab(app);
        case SettingsTab::Assignees:
            return assignees_tab(app);
        case SettingsTab::Labels:
            return labels_tab(app);
        case SettingsTab::Statuses:
            return statuses_tab(app);
        case SettingsTab::Sprints:
            return project_sprints_tab(app);
        default:
            return project_archive_tab(app);
    }
}

}  // namespace

// The tab bar lies outside the pages' own scroll areas, so it stays in place while a page scrolls.
ui::Element<Message> project_settings_view(const App& app) {
    return ui::column<Message>({settings_tabs(app.project_settings_tab, is_global, app.text_size),
                                tab_content(app)})
        .width(ui::Fill)
        .height(ui::Fill);
}

}  // namespace varnolith
