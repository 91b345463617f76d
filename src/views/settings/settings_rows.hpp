#pragma once

// The pieces both settings views are built from: the tab bar, a titled row, the rows of the
// label, status and assignee lists, and the colour of a label swatch. A row's scope flag only
// chooses which messages its controls send.

#include <cstddef>
#include <string>
#include <string_view>

#include "app/message/message.hpp"
#include "app/state/settings_forms.hpp"
#include "models/enums.hpp"
#include "models/project/project_lists.hpp"
#include "models/project/statuses.hpp"
#include "ui/color.hpp"
#include "ui/element.hpp"
#include "ui/style.hpp"

namespace varnolith {

// Global: General, Assignees, Labels, Statuses; project: those and Sprints, Archive.
ui::Element<Message> settings_tabs(SettingsTab active, bool global, TextSize size);

// Title, description and, after a gap, the control.
ui::Element<Message> settings_row(std::string title, std::string description,
                                  ui::Element<Message> control, TextSize size);

ui::Element<Message> label_settings_row(const Label& label, bool global, TextSize size);
// `position` is the row's place as shown (from 0) among `count` rows: it disables the arrows at
// the ends.
ui::Element<Message> status_settings_row(const Status& status, bool global, TextSize size,
                                         std::size_t position, std::size_t count);
ui::Element<Message> assignee_settings_row(const Assignee& assignee, bool global, TextSize size);

// The round initials badge and the name above "Person" or "AI Agent", in the looks given.
ui::Element<Message> assignee_identity(const Assignee& assignee, ui::ContainerStyleFn badge,
                                       ui::TextStyleFn name_style, ui::TextStyleFn kind_style,
                                       TextSize size);

// The stored avatar text as it is, else the name's first two characters upper-cased.
std::string assignee_badge_initials(const Assignee& assignee);

// A swatch's colour: six bytes after any leading '#', read pair by pair; a text of another
// length is #3B82F6, and a pair that does not read takes that channel of #3B82F6.
ui::Color settings_hex_colour(std::string_view text);

// "+ Add Assignee" and its kin: the filled button at the right of a list's header.
ui::Element<Message> settings_add_button(std::string_view add_text, Message press, TextSize size);

// A tab's content: padded 24 all round, scrolling vertically with a 10-wide bar.
ui::Element<Message> settings_scroll_area(ui::Element<Message> content);

// A titled action: title above description on the left, the control on the right.
ui::Element<Message> settings_action_row(ui::Text title, ui::Text description,
                                         ui::Element<Message> control);

// An empty gap `height` pixels high.
ui::Element<Message> settings_gap(float height);

// A list's header: the title, space, and the add button.
ui::Element<Message> settings_list_header(ui::Element<Message> title, std::string_view add_text,
                                          Message add, TextSize size);

// "Person" or "AI Agent".
std::string_view assignee_kind_text(AssigneeType type);

}  // namespace varnolith
