/*
 * Builds the panels that choose how items are filtered, sorted, limited by completion and grouped;
 * header_menus places them. Filter and sort rows are toggles: option_row gets both an add and a
 * remove message and sends the one that fits the current lists. Completion and grouping rows are a
 * choice of one, and a press sends the new value. Marks and highlights are worked out from the
 * values passed in, so a press shows once the app has handled its message and the menu is built
 * again.
 */
#include "views/header/header_option_menus.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "app/message/view_filters.hpp"
#include "models/enum_display.hpp"
#include "ui/theme/choice_button_styles.hpp"
#include "views/components/header_choices.hpp"
#include "views/header/header_menu_parts.hpp"
#include "views/header/header_menus.hpp"

namespace varnolith {
namespace {

using menu::E;

// Compares with ==, so it serves the type filters, which are enum values, as well as the lists of
// string ids.
template <class T>
bool holds(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The mark, then the label; a marked option removes itself.
E option_row(std::string label, bool marked, TextSize size, Message add, Message remove) {
    // Four spaces take the place of the mark and its gap, so an unmarked label is indented too.
    // The caller builds both messages and one is dropped: a marked Bug row sends RemoveTypeFilter,
    // an unmarked one AddTypeFilter.
    return menu::row_button(scaled_text((marked ? "✓ " : "    ") + label, 12, size),
                            ui::Padding(6, 8), ui::theme::menu_row_style(marked),
                            marked ? std::move(remove) : std::move(add));
}

// Add and Remove are message types built from a record's id. They appear in no parameter, so the
// caller has to name them, while Name is deduced and turns a record into its label. Filters are
// matched by id, so two records with the same name are marked independently.
template <class Record, class Add, class Remove, class Name>
void add_section(std::vector<E>& rows, const char* header, const std::vector<Record>& records,
                 const std::vector<std::string>& filters, TextSize size, Name name) {
    // The separator comes first, so a section expects rows above it; in the filter menu those are
    // the types.
    rows.push_back(menu::separator());
    rows.push_back(menu::section_header(header, size));
    for (const Record& r : records)
        rows.push_back(option_row(name(r), holds(filters, r.id), size, Add{r.id}, Remove{r.id}));
}

// Sets which fields the sort menu offers and in what order. A field added to the enum does not
// show up there until it is listed here.
constexpr std::array sort_fields{SortField::Id,     SortField::Priority, SortField::Status,
                                 SortField::Effort, SortField::Assignee, SortField::CreatedDate,
                                 SortField::Title,  SortField::Severity, SortField::DueDate};

// Has no mark: the current choice is told apart by the style alone, and pressing it sends the same
// value again.
E choice_row(std::string_view label, TextSize size, ui::ButtonStyleFn style, Message press) {
    return menu::row_button(scaled_text(std::string(label), 12, size), ui::Padding(8, 12),
                            std::move(style), std::move(press));
}

}  // namespace

ui::Element<Message> filter_menu(const App& app) {
    const TextSize size = app.text_size;
    std::vector<E> rows;
    rows.push_back(menu::section_header("TYPES", size));
    // Types are plain enum values without an id or a name, so they cannot go through add_section.
    for (ItemType type : {ItemType::Epic, ItemType::Issue, ItemType::Bug})
        rows.push_back(option_row(item_type_label(type, app.item_terminology),
                                  holds(app.type_filters, type), size, msg::AddTypeFilter{type},
                                  msg::RemoveTypeFilter{type}));
    // Generic, so that one function serves both labels and sprints; epics carry a title instead
    // and get their own below.
    auto name = [](const auto& r) { return r.name; };
    add_section<Label, msg::AddLabelFilter, msg::RemoveLabelFilter>(rows, "LABELS", app.labels,
                                                                    app.label_filters, size, name);
    // Without this test a project with no sprints would get a separator and a bare heading. The
    // labels section above has no such test and keeps its heading even when empty.
    if (!app.sprints.empty())
        add_section<Sprint, msg::AddSprintFilter, msg::RemoveSprintFilter>(
            rows, "SPRINTS", app.sprints, app.sprint_filters, size, name);
    if (!app.epics.empty())
        add_section<Epic, msg::AddEpicFilter, msg::RemoveEpicFilter>(
            rows, "EPICS", app.epics, app.epic_filters, size,
            [](const Epic& e) { return e.title; });
    // Scrolls because the number of rows grows with the project's labels, sprints and epics; the
    // other panels here have a fixed number.
    return menu::panel(std::move(rows), 160, 2, 8, true);
}

ui::Element<Message> sort_menu(const App& app) {
    std::vector<E> rows;
    rows.push_back(menu::section_header("SORT BY", app.text_size));
    for (SortField field : sort_fields) {
        // The direction does not count: a field sorted in descending order is marked as well, and
        // pressing it removes the criterion.
        const bool marked = std::any_of(app.sort_criteria.begin(), app.sort_criteria.end(),
                                        [&](const SortCriterion& c) { return c.field == field; });
        rows.push_back(option_row(std::string(fmt_sort_field(field)), marked, app.text_size,
                                  msg::AddSortCriterion{field}, msg::RemoveSortCriterion{field}));
    }
    return menu::panel(std::move(rows), 140, 2, 8);
}

// Changing the look here affects the completion rows and leaves other users of the menu row style
// as they are.
ui::ButtonStyleFn completion_row_style(bool selected) {
    return ui::theme::menu_row_style(selected);
}

ui::Element<Message> completion_filter_menu(CompletionFilter current, TextSize text_size) {
    std::vector<E> rows;
    rows.push_back(scaled_text("Completion", 11, text_size).style(ui::theme::muted_text_style));
    for (CompletionFilter filter :
         {CompletionFilter::Outstanding, CompletionFilter::Completed, CompletionFilter::All})
        rows.push_back(choice_row(fmt_completion_filter(filter), text_size,
                                  completion_row_style(filter == current),
                                  Message{msg::SetCompletionFilter{filter}}));
    return menu::panel(std::move(rows), 160, 4, 8);
}

// "None" is a choice like the others. The style function gets both values and compares them
// itself, unlike the completion rows, where the comparison is made by the caller.
ui::Element<Message> group_by_menu(GroupBy current, TextSize text_size) {
    std::vector<E> rows;
    for (GroupBy group :
         {GroupBy::Epic, GroupBy::Status, GroupBy::Priority, GroupBy::Sprint, GroupBy::None})
        rows.push_back(choice_row(fmt_group_by(group), text_size,
                                  ui::theme::group_by_row_style(group, current),
                                  Message{msg::SetGroupBy{group}}));
    return menu::panel(std::move(rows), 120, 2, 4);
}

}  // namespace varnolith
