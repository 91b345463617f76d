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
};
struct NotesEdited {
    ui::EditorAction action;
};
struct PrioritySelected {
    std::string priority;
};
struct DoneToggled {
    bool done;
};
struct DarkToggled {
    bool dark;
};
struct Saved {};
struct ZoneEntered {
    std::string zone;
};
struct ZoneLeft {
    std::string zone;
};
struct DismissToast {};
}  // namespace msg

using Message =
    std::variant<msg::TitleChanged, msg::NotesEdited, msg::PrioritySelected, msg::DoneToggled,
                 msg::DarkToggled, msg::Saved, msg::ZoneEntered, msg::ZoneLeft, msg::DismissToast>;

struct State {
    std::string title = "Write the toolkit layer";
    ui::EditorContent notes{
        "Rows keep their widgets across passes.\nFocus, cursor and scroll survive."};
    std::optional<std::string> priority = std::string("Urgent (legacy)");  // not among the options
    bool done = true;
    bool dark = false;
    int saves = 0;
    std::string hovered_zone;
    bool toast = true;
};

runtime::Task<Message> update(State& state, Message message);
ui::Element<Message> view(const State& state);
std::string title(const State& state);
// The demo as the run loop takes it: update, view, title and theme.
shell::AppFunctions<State, Message> app_functions();

}  // namespace varnolith::demo
