/*
 * Applies each message to the demo's state and tells the runtime what to do next. update() unpacks
 * the message variant and overload resolution picks the handler for its type, which changes State
 * in place and returns a task, in most cases none. app_functions() joins this with the view, the
 * window title and the theme, so the next build shows the new state.
 */
#include "demo.hpp"

#include <algorithm>

namespace varnolith::demo {
namespace {

using Task = runtime::Task<Message>;

Task on(State& s, msg::TitleChanged m) {
    s.title = std::move(m.title);
    return Task::none();
}
// A line break in a text of five lines or more scrolls the editor down by that many lines, so the
// new line shows.
Task on(State& s, msg::NotesEdited m) {
    s.notes.apply(m.action);
    const auto* edit = std::get_if<ui::editor::Edit>(&m.action);
    // Counted after apply, so the new break is included: four breaks make five lines, the first
    // count that scrolls.
    const auto lines = std::count(s.notes.text().begin(), s.notes.text().end(), '\n') + 1;
    if (edit && edit->text == "\n" && lines >= 5) return Task::scroll_lines("notes", float(lines));
    return Task::none();
}
Task on(State& s, msg::SummaryEdited m) {
    s.summary.apply(m.action);
    return Task::none();
}
Task on(State& s, msg::LabelAdded m) {
    // Keeps labels unique and in the order they were added; a repeated label is dropped.
    if (std::find(s.labels.begin(), s.labels.end(), m.label) == s.labels.end())
        s.labels.push_back(std::move(m.label));
    return Task::none();
}
Task on(State& s, msg::LabelRemoved m) {
    std::erase(s.labels, m.label);
    return Task::none();
}
Task on(State& s, msg::TemplateChosen m) {
    s.template_choice = std::move(m.name);
    return Task::none();
}
Task on(State& s, msg::PrioritySelected m) {
    s.priority = std::move(m.priority);
    return Task::none();
}
Task on(State& s, msg::DoneToggled m) {
    s.done = m.done;
    return Task::none();
}
Task on(State& s, msg::DarkToggled m) {
    s.dark = m.dark;
    return Task::none();
}
Task on(State& s, msg::Saved) {
    ++s.saves;
    s.toast = true;
    return Task::none();
}
Task on(State& s, msg::ZoneEntered m) {
    s.hovered_zone = std::move(m.zone);
    return Task::none();
}
Task on(State& s, msg::ZoneLeft m) {
    // Clears just the zone that was left. If the pointer has already entered another zone, that
    // newer name must stay.
    if (s.hovered_zone == m.zone) s.hovered_zone.clear();
    return Task::none();
}
Task on(State& s, msg::DismissToast) {
    s.toast = false;
    return Task::none();
}

}  // namespace

runtime::Task<Message> update(State& state, Message message) {
    // A new message type needs an overload of on(), or this call does not compile.
    return std::visit([&](auto&& m) { return on(state, std::move(m)); }, std::move(message));
}

std::string title(const State& state) { return state.title + " - Varnolith toolkit demo"; }

shell::AppFunctions<State, Message> app_functions() {
    return {.update = update,
            .view = view,
            .subscription = {},
            .title = title,
            .theme = [](const State& s) {
                return s.dark ? ui::ThemeKind::Dark : ui::ThemeKind::Light;
            }};
}

}  // namespace varnolith::demo
