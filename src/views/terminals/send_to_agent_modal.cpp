/*
 * Draws a dialog of two steps, with the current step held in the dialog state as `confirming`. The
 * first step lists the terminals, and a press on a row sends SelectSendTarget with its id; the
 * second shows the command and the target and offers Back, Cancel and Send. Nothing is written to
 * a terminal here. ConfirmSendToAgent is sent without values, so whoever handles it has to take
 * the task and the target from the state.
 */
#include "views/terminals/send_to_agent_modal.hpp"

#include <string>
#include <utility>
#include <vector>

#include "app/message/terminals.hpp"
#include "app/state/app.hpp"
#include "app/state/terminal_queries.hpp"
#include "ui/theme/button_styles.hpp"
#include "ui/theme/choice_button_styles.hpp"
#include "ui/theme/container_styles.hpp"
#include "ui/theme/icon_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/components/terminal_looks.hpp"
#include "views/components/text_sizes.hpp"
#include "views/terminals/terminal_dialog_layer.hpp"

namespace varnolith {
namespace {

using E = ui::Element<Message>;

// `base` is the size before scaling, so callers pass the plain number and must not scale it
// themselves. The same holds for `plain`, which differs only in its text style.
E muted(std::string text, std::uint16_t base, TextSize size) {
    return ui::text(std::move(text))
        .size(text_size_scale(base, size))
        .style(ui::theme::muted_text_style);
}

E plain(std::string text, std::uint16_t base, TextSize size) {
    return ui::text(std::move(text))
        .size(text_size_scale(base, size))
        .style(ui::theme::body_text_style);
}

// Shared by Cancel and Back so that they look alike and stay quieter than the Send button, which
// has a style of its own.
E secondary(const char* label, Message message, TextSize size) {
    return ui::button<Message>(ui::text(label).size(text_size_scale(14, size)))
        .padding(ui::Padding(8, 16))
        .style(ui::theme::muted_button_style)
        .on_press(std::move(message));
}

E terminal_row(const TerminalMeta& t, TextSize size) {
    // The first container holds only an empty space of 10 by 10; without it the colour tag would
    // have no size.
    auto content =
        ui::row<Message>({ui::container<Message>(ui::space(ui::Fixed(10), ui::Fixed(10)))
                              .style(ui::theme::colour_tag_style(terminal_colour_value(t.colour))),
                          ui::svg(terminal_icon_glyph(t.icon))
                              .width(18)
                              .height(18)
                              .style(ui::theme::muted_icon_style),
                          ui::text(t.name).size(text_size_scale(14, size))})
            .spacing(10)
            .align_y(ui::Center);
    // The whole row is one button, so a press beside the name also chooses the terminal. The style
    // gets false for every row because this step marks no terminal as current.
    return ui::button<Message>(std::move(content))
        .width(ui::Fill)
        .padding(ui::Padding(12, 16))
        .style(ui::theme::terminal_tab_style(false))
        .on_press(msg::SelectSendTarget{t.id});
}

E choose_step(const SendToAgentDialog& dialog, std::span<const TerminalMeta> terminals,
              TextSize size) {
    std::vector<E> rows;
    for (const TerminalMeta& t : terminals) rows.push_back(terminal_row(t, size));
    // Both branches are wrapped in E because a container and a column are different types, and the
    // conditional needs a common one. The test is evaluated before the rows are moved, so it still
    // sees the full list.
    E list = rows.empty() ? E(ui::container<Message>(
                                  ui::text("No terminals available. Create one in the Agent view.")
                                      .size(text_size_scale(12, size))
                                      .style(ui::theme::faint_text_style))
                                  .width(ui::Fill)
                                  .padding(16)
                                  .center_x())
                          : E(ui::column<Message>(std::move(rows)).spacing(8));
    // An item with id T1 and title Fix is shown as "T1 - Fix".
    return ui::column<Message>(
               {ui::text("Send to Agent").size(text_size_scale(20, size)),
                ui::row<Message>({muted("Task: ", 11, size),
                                  plain(dialog.item_id + " - " + dialog.item_title, 12, size)})
                    .spacing(4),
                muted("Select a terminal:", 11, size), std::move(list),
                ui::row<Message>(
                    {ui::horizontal_space(), secondary("Cancel", msg::CloseSendToAgent{}, size)})})
        .spacing(16)
        .width(ui::Fixed(400));
}

// Looks the target up by id on each draw instead of keeping a name, so a renamed terminal appears
// under its new name. "Unknown" covers two cases: no target is set, or its id is not in the list.
// With terminals 1 and 2 and target 3, the result is "Unknown".
std::string target_name(const SendToAgentDialog& dialog, std::span<const TerminalMeta> terminals) {
    if (dialog.target_terminal_id)
        for (const TerminalMeta& t : terminals)
            if (t.id == *dialog.target_terminal_id) return t.name;
    return "Unknown";
}

E info_box(E content) {
    return ui::container<Message>(std::move(content))
        .width(ui::Fill)
        .padding(12)
        .style(ui::theme::muted_field_style);
}

E confirm_step(const SendToAgentDialog& dialog, std::span<const TerminalMeta> terminals,
               TextSize size) {
    auto send = ui::button<Message>(ui::text("Send to Terminal")
                                        .size(text_size_scale(14, size))
                                        .style(ui::theme::white_text_style))
                    .padding(ui::Padding(8, 16))
                    .style(ui::theme::violet_button_style)
                    .on_press(msg::ConfirmSendToAgent{});
    // The command in the second box is built for display only. It has to be kept in step with the
    // text that the handler of ConfirmSendToAgent pastes. The escapes in the texts are UTF-8
    // bytes, and the space after the arrow in the Back label matters: a hex escape runs on through
    // hex digits, so it would otherwise swallow the "Bac" of "Back".
    return ui::column<Message>(
               {ui::text("Confirm Send to Agent").size(text_size_scale(20, size)),
                info_box(ui::column<Message>(
                             {plain("What happens next", 14, size),
                              muted("This will paste the command below into the terminal. The "
                                    "agent will receive the task but won't start automatically "
                                    "\xE2\x80\x94 you'll be able to review and confirm before it "
                                    "begins.",
                                    12, size)})
                             .spacing(4)),
                info_box(plain("review and implement task " + dialog.item_id, 14, size)),
                ui::row<Message>({muted("Target terminal: ", 12, size),
                                  plain(target_name(dialog, terminals), 12, size)})
                    .spacing(4),
                ui::row<Message>({secondary("\xE2\x86\x90 Back", msg::SendToAgentBack{}, size),
                                  ui::horizontal_space(),
                                  secondary("Cancel", msg::CloseSendToAgent{}, size),
                                  std::move(send)})})
        .spacing(16)
        .width(ui::Fixed(450));
}

}  // namespace

ui::Element<Message> send_to_agent_modal(const SendToAgentDialog& dialog,
                                         std::span<const TerminalMeta> terminals, TextSize size) {
    // Both steps go through the same layer with the same closing message, so the backdrop acts
    // alike in each. The panel grows from 448 to 498 on the way to the second step: contents of
    // 400 and 450, plus 24 of padding on either side.
    return terminal_dialog_layer(dialog.confirming ? confirm_step(dialog, terminals, size)
                                                   : choose_step(dialog, terminals, size),
                                 msg::CloseSendToAgent{});
}

// The list is fetched again for every draw, so the rows and the target name follow terminals that
// are opened or closed while the dialog is up.
ui::Element<Message> send_to_agent_overlay(const App& app) {
    return send_to_agent_modal(app.send_to_agent, current_project_terminals(app), app.text_size);
}

}  // namespace varnolith
