#pragma once

// A small application that shows the toolkit's vocabulary: its state, messages, update and view.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/runtime/task.hpp"
#include "app/shell/run_loop.hpp"
#include "ui/element.hpp"
#include "ui/theme/theme.hpp"

namespace varnolith::demo {

namespace msg {
struct TitleChanged {
    std::string title;
    bool operator==(const TitleChanged&) const = default;
};
struct NotesEdited {
    ui::EditorAction action;
    bool operator==(const NotesEdited&) const = default;
};
struct PrioritySelected {
    std::string priority;
    bool operator==(const PrioritySelected&) const = default;
};
struct DoneToggled {
    bool done;
    bool operator==(const DoneToggled&) const = default;
};
struct DarkToggled {
    bool dark;
    bool operator==(const DarkToggled&) const = default;
};
struct Saved {
    bool operator==(const Saved&) const = default;
};
struct ZoneEntered {
    std::string zone;
    bool operator==(const ZoneEntered&) const = default;
};
struct ZoneLeft {
    std::string zone;
    bool operator==(const ZoneLeft&) const = default;
};
struct DismissToast {
    bool operator==(const DismissToast&) const = default;
};
struct SummaryEdited {
    ui::EditorAction action;
    bool operator==(const SummaryEdited&) const = default;
};
struct LabelAdded {
    std::string label;
    bool operator==(const LabelAdded&) const = default;
};
struct LabelRemoved {
    std::string label;
    bool operator==(const LabelRemoved&) const = default;
};
struct TemplateChosen {
    std::string name;
    bool operator==(const TemplateChosen&) const = default;
};
}  // namespace msg

using Message =
    std::variant<msg::TitleChanged, msg::NotesEdited, msg::PrioritySelected, msg::DoneToggled,
                 msg::DarkToggled, msg::Saved, msg::ZoneEntered, msg::ZoneLeft, msg::DismissToast,
                 msg::SummaryEdited, msg::LabelAdded, msg::LabelRemoved, msg::TemplateChosen>;

// Labels a chip row can hold, in the order they are offered.
inline const std::vector<std::string> all_labels{
    "bug", "frontend",      "needs design",     "performance", "backend",
    "ux",  "documentation", "good first issue", "security",    "infrastructure"};

// The toolkit's widgets, or the application's style catalogue.
enum class Page { Toolkit, Styles };

struct State {
    Page page = Page::Toolkit;
    std::string title = "Write the toolkit layer";
    ui::EditorContent notes{
        "Rows keep their widgets across passes.\nFocus, cursor and scroll survive."};
    std::optional<std::string> priority = std::string("Urgent (legacy)");  // not among the options
    bool done = true;
    bool dark = false;
    int saves = 0;
    std::string hovered_zone;
    bool toast = true;
    // Grows with its text: long lines wrap and the editor takes their height.
    ui::EditorContent summary{
        "This editor has no height of its own: it is as high as its text, long paragraphs "
        "wrapped to the width it gets."};
    std::vector<std::string> labels{"bug",         "frontend", "needs design",
                                    "performance", "backend",  "documentation"};
    std::string template_choice = "Custom";
};

runtime::Task<Message> update(State& state, Message message);
ui::Element<Message> view(const State& state);
// The wrapping chips, the sideways template choices and a board that scrolls both ways.
ui::Element<Message> layout_view(const State& state);
ui::Element<Message> style_page(const State& state);
std::string title(const State& state);
// The demo as the run loop takes it: update, view, title and theme.
shell::AppFunctions<State, Message> app_functions();

}  // namespace varnolith::demo
