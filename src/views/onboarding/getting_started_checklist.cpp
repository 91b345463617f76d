/*
 * Turns a GettingStartedState into a progress card and decides whether that card is due. One table
 * ties each flag of the state to its label, and both the rows and the tally walk that table.
 * Nothing is kept between calls: the card is built afresh from the state passed in, and its one
 * button sends a message instead of changing the state. checklist_shown is the gate; the drawing
 * function does not test dismissal itself, so callers ask the gate first.
 */
#include "views/onboarding/getting_started_checklist.hpp"

#include <array>
#include <string>
#include <utility>

#include "app/message/onboarding.hpp"
#include "ui/theme/button_styles.hpp"
#include "ui/theme/container_styles.hpp"
#include "ui/theme/icon_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/components/inline_icons.hpp"
#include "views/components/scaled_text.hpp"

namespace varnolith {
namespace {

struct Step {
    // A pointer to the flag, not its value, so the table can be constant and be applied to
    // whichever state is drawn.
    bool GettingStartedState::*done;
    const char* label;
};
// Rows appear in this order. The 4 has to match the entries: with fewer, the rest would be
// zero-filled and done_count would read through a null member pointer.
constexpr std::array<Step, 4> steps{{
    {&GettingStartedState::created_project, "Created your project"},
    {&GettingStartedState::created_task, "Create your first task"},
    {&GettingStartedState::visited_board, "Try the Board view"},
    {&GettingStartedState::visited_settings, "Explore Settings"},
}};

int done_count(const GettingStartedState& state) {
    int done = 0;
    for (const Step& step : steps) done += state.*step.done ? 1 : 0;
    return done;
}

ui::Element<Message> step_row(const Step& step, const GettingStartedState& state, TextSize size) {
    const bool done = state.*step.done;
    // Scaled from the same base as the label, so icon and text grow together.
    const float icon = text_size_scale(14, size);
    // An unstyled text takes the toolkit theme's text colour.
    auto label = scaled_text(step.label, 14, size);
    if (done) label.style(ui::theme::hint_text_style);
    return ui::row<Message>(
               {ui::svg(done ? icons::check_circle() : icons::open_circle())
                    .width(icon)
                    .height(icon)
                    .style(done ? ui::theme::done_icon_style : ui::theme::pending_icon_style),
                std::move(label)})
        .spacing(12)
        .align_y(ui::Center);
}

ui::Element<Message> title_row(TextSize size) {
    auto close = ui::button<Message>(scaled_text("×", 14, size).style(ui::theme::hint_text_style))
                     .padding(ui::Padding(4, 8))
                     .style(ui::theme::plain_hover_button_style)
                     .on_press(msg::DismissGettingStarted{});
    return ui::row<Message>(
               {scaled_text("Getting Started", 16, size), ui::horizontal_space(), std::move(close)})
        .align_y(ui::Center);
}

}  // namespace

bool checklist_shown(const std::optional<GettingStartedState>& state) {
    // Presence is tested first because the other two tests read through the optional. Three steps
    // done of four still shows the card; the fourth hides it without a dismissal.
    return state && !state->dismissed && done_count(*state) < static_cast<int>(steps.size());
}

ui::Element<Message> getting_started_checklist(const GettingStartedState& state, TextSize size) {
    std::vector<ui::Element<Message>> rows;
    for (const Step& step : steps) rows.push_back(step_row(step, state, size));
    auto card = ui::container<Message>(
                    ui::column<Message>({title_row(size), ui::space(ui::Shrink, 12),
                                         ui::column<Message>(std::move(rows)).spacing(8),
                                         ui::space(ui::Shrink, 12),
                                         scaled_text(std::to_string(done_count(state)) + " of " +
                                                         std::to_string(steps.size()) + " complete",
                                                     12, size)
                                             .style(ui::theme::hint_text_style)}))
                    .width(280)
                    .padding(16)
                    .style(ui::theme::checklist_card_style);
    // The outer container fills the whole area only so that the card can be aligned to its far
    // corner, 20 in from the edges.
    return ui::container<Message>(std::move(card))
        .width(ui::Fill)
        .height(ui::Fill)
        .padding(20)
        .align_x(ui::End)
        .align_y(ui::End);
}

}  // namespace varnolith
