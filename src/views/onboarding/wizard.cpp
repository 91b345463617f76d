/*
 * Builds the first-run wizard as a pure function of WizardState: each call looks at the step
 * number, makes that page's question and answers, and wraps them in a header, a footer and a modal
 * card. step_of describes a page as data, content turns that data into elements, and footer picks
 * the buttons from the same step number. Every answer and button carries a message, and the marks
 * are read back from the state, so a press shows only once the state has been updated and the view
 * built again.
 */
#include "views/onboarding/wizard.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/message/onboarding.hpp"
#include "ui/theme/button_styles.hpp"
#include "ui/theme/choice_button_styles.hpp"
#include "ui/theme/container_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/components/overlay_layer.hpp"
#include "views/components/scaled_text.hpp"
#include "views/onboarding/wizard_colour.hpp"

namespace varnolith {
namespace {

using E = ui::Element<Message>;

// One preview chip. The colour stays as "#RRGGBB" text and is converted by wizard_hex_colour when
// the chip is drawn; both views point at string literals, so they stay valid for the whole run.
struct Chip {
    std::string_view name;
    std::string_view colour;
};

// These names are only pictured: the answer on that page sends a bool, not this list. Changing an
// entry here changes the preview and nothing in the message.
constexpr std::array<Chip, 3> agent_chips{
    {{"Claude Code", "#61AFEF"}, {"Codex", "#98C379"}, {"Gemini", "#C678DD"}}};
constexpr std::array<Chip, 6> label_chips{{{"Frontend", "#61AFEF"},
                                           {"Backend", "#98C379"},
                                           {"Bug", "#E06C75"},
                                           {"Feature", "#C678DD"},
                                           {"Documentation", "#E5C07B"},
                                           {"Refactor", "#D19A66"}}};
// The days offered as buttons. If the state holds a number outside this list, no button is marked
// as chosen.
constexpr std::array<std::uint32_t, 4> archive_day_choices{7, 14, 30, 60};

// One answer of a page, as plain data: `selected` is worked out from the state when the page is
// made, and `message` is what a press sends.
struct Card {
    const char* title;
    const char* subtitle;
    bool selected;
    Message message;
};

// A page before it is drawn. It is made anew for each draw and used up by content, which moves the
// messages and the extra element out of it.
struct Step {
    const char* title;
    const char* explanation;
    std::vector<Card> cards;
    std::optional<E> extra;  // the fifth item of steps 2 to 5
};

E nothing() { return ui::space(ui::Fixed(0), ui::Fixed(0)); }

// A template so that both tables, of three and of six chips, can be passed with their size known
// from the type.
template <std::size_t N>
E chip_box(const std::array<Chip, N>& chips, TextSize size) {
    std::vector<E> row;
    for (const Chip& chip : chips)
        row.push_back(
            ui::container<Message>(
                scaled_text(std::string(chip.name), 12, size).style(ui::theme::white_text_style))
                .padding(ui::Padding(4, 10))
                .style(ui::theme::rounded_colour_style(wizard_hex_colour(chip.colour))));
    // Six labels are wider than the card: they go on as many lines as they need.
    return ui::container<Message>(ui::row<Message>(std::move(row)).spacing(6).wrap())
        .padding(ui::Padding(12, 16))
        .style(ui::theme::weak_panel_style);
}

E day_buttons(const WizardState& wizard, TextSize size) {
    std::vector<E> row;
    // The choices are unsigned while the message takes a signed number, hence the cast; the values
    // are small enough for it to lose nothing. With archive_days at 14, only the second button
    // gets the chosen style.
    for (std::uint32_t days : archive_day_choices)
        row.push_back(
            ui::button<Message>(
                scaled_text(std::to_string(days), 14, size).style(ui::theme::toolkit_text_style))
                .padding(ui::Padding(6, 12))
                .style(ui::theme::wizard_chip_style(days == wizard.archive_days))
                .on_press(msg::WizardArchiveDaysSelected{static_cast<std::int32_t>(days)}));
    return ui::container<Message>(ui::row<Message>(std::move(row)).spacing(8))
        .padding(ui::Padding(8, 24));
}

E info_badge(TextSize size) {
    // The badge and its letter both follow the text size: a side of 12 gives a letter of 8.4 and a
    // corner radius of 6, and a radius of half the side makes the square a circle.
    const float side = text_size_scale(12, size);
    return ui::container<Message>(
               ui::text("i").size(side * 0.7f).style(ui::theme::wizard_accent_text_style))
        .width(ui::Fixed(side))
        .height(ui::Fixed(side))
        .center_x()
        .center_y()
        .style(ui::theme::accent_outline_style(side / 2));
}

E git_note(TextSize size) {
    return ui::container<Message>(
               ui::row<Message>({info_badge(size),
                                 scaled_text(" AI agents like Claude Code can read your tasks from "
                                             ".varnolith/ when it's committed.",
                                             12, size)
                                     .style(ui::theme::hint_text_style)})
                   .spacing(8)
                   .align_y(ui::Center))
        .padding(ui::Padding(12, 16))
        .style(ui::theme::accent_box_style);
}

// Maps the step number to its page. Numbers 1 to 4 have their own case and any other number gets
// the git page, so a new page needs its case here and a matching wizard_last_step, which the
// header and footer read.
Step step_of(const WizardState& w, TextSize size) {
    switch (w.step) {
        case 1:
            return {"Choose your theme",
                    "You can change this anytime in Settings.",
                    {{"Light (Recommended)", "Bright interface for well-lit environments",
                      w.theme == ThemeMode::Light, msg::WizardThemeSelected{ThemeMode::Light}},
                     {"Dark", "Easy on the eyes in low-light settings", w.theme == ThemeMode::Dark,
                      msg::WizardThemeSelected{ThemeMode::Dark}}},
                    std::nullopt};
        // Both answers are read from one bool, one of them negated, so exactly one is marked at a
        // time. The label and git pages work the same way.
        case 2:
            return {"Set up default assignees?",
                    "Assignees are used to assign tasks and can be selected from a dropdown. AI "
                    "agents can also use them when picking up tasks.",
                    {{"Yes, use pre-configured AI agents (Recommended)",
                      "Creates Claude Code, Codex, and Gemini as default assignees",
                      w.use_default_assignees, msg::WizardAgentPresetsSelected{true}},
                     {"No, I'll add my own later", "Start with no assignees configured",
                      !w.use_default_assignees, msg::WizardAgentPresetsSelected{false}}},
                    w.use_default_assignees ? chip_box(agent_chips, size) : nothing()};
        // The braces are needed: the lambda is an initialised local, and without its own scope the
        // jumps to the later cases would cross it, which does not compile.
        case 3: {
            // Takes the mode once and uses it for both the mark and the message, so a card cannot
            // show one mode and send another.
            const auto mode = [&w](ArchiveMode m, const char* title, const char* subtitle) {
                return Card{title, subtitle, w.archive_mode == m,
                            msg::WizardArchiveModeSelected{m}};
            };
            return {
                "How should completed items be archived?",
                "Archived items move out of your active backlog.",
                {mode(ArchiveMode::Manual, "Manual (Recommended)",
                      "Archive items yourself when you're ready"),
                 mode(ArchiveMode::OnCompletion, "When completed",
                      "Archive immediately when marked as done"),
                 mode(ArchiveMode::AutoAfterDays, "After a number of days",
                      "Archive automatically after completion")},
                w.archive_mode == ArchiveMode::AutoAfterDays ? day_buttons(w, size) : nothing()};
        }
        case 4:
            return {"Create default labels?",
                    "Labels help categorise and filter your tasks.",
                    {{"Yes, create default labels (Recommended)", "You can customise these later",
                      w.use_default_labels, msg::WizardDefaultLabelsSelected{true}},
                     {"No, I'll create my own", "Start with a blank slate", !w.use_default_labels,
                      msg::WizardDefaultLabelsSelected{false}}},
                    w.use_default_labels ? chip_box(label_chips, size) : nothing()};
        // Unlike the previews of the earlier pages, the note here is present whichever answer is
        // marked.
        default:
            return {"Git integration",
                    "Should Varnolith add .varnolith/ to your .gitignore?",
                    {{"Yes, exclude from git", "Your task data stays local to your machine",
                      w.use_gitignore, msg::WizardGitignoreSelected{true}},
                     {"No, keep in git (Recommended for teams)",
                      "Share task data with your team via version control", !w.use_gitignore,
                      msg::WizardGitignoreSelected{false}}},
                    git_note(size)};
    }
}

// Draws a radio button from nested containers. For a diameter of 14 the ring has radius 7, and the
// dot is 7 wide with radius 3.5.
E radio_mark(bool selected, float diameter) {
    // The empty ring is given the same outer size as the filled one, so the text beside it does
    // not shift when the answer changes.
    if (!selected)
        return ui::container<Message>(ui::space(ui::Fixed(diameter), ui::Fixed(diameter)))
            .width(ui::Fixed(diameter))
            .height(ui::Fixed(diameter))
            .style(ui::theme::option_outline_style(diameter / 2));
    const float dot = diameter / 2;
    return ui::container<Message>(ui::container<Message>(ui::space(ui::Fixed(dot), ui::Fixed(dot)))
                                      .width(ui::Fixed(dot))
                                      .height(ui::Fixed(dot))
                                      .style(ui::theme::accent_fill_style(dot / 2)))
        .width(ui::Fixed(diameter))
        .height(ui::Fixed(diameter))
        .center_x()
        .center_y()
        .style(ui::theme::accent_option_outline_style(diameter / 2));
}

E header(const WizardState& wizard, TextSize size) {
    return ui::row<Message>(
               {scaled_text("Welcome to Varnolith!", 20, size).style(ui::theme::toolkit_text_style),
                ui::horizontal_space(),
                scaled_text("Step " + std::to_string(wizard.step) + " of " +
                                std::to_string(wizard_last_step),
                            12, size)
                    .style(ui::theme::hint_text_style)})
        .align_y(ui::Center);
}

E content(const WizardState& wizard, TextSize size) {
    // Not const, because the messages and the extra element are moved out of it below.
    Step step = step_of(wizard, size);
    // Scaled here because wizard_option_card takes final sizes. scaled_text, used for the title
    // and explanation below, takes the base size and scales it itself, so these two values must
    // not be passed to it.
    const std::uint16_t title_size = text_size_scale(14, size);
    const std::uint16_t subtitle_size = text_size_scale(12, size);
    std::vector<E> cards;
    for (Card& card : step.cards)
        cards.push_back(wizard_option_card(card.title, card.subtitle, card.selected,
                                           std::move(card.message), title_size, subtitle_size));
    std::vector<E> items{
        scaled_text(step.title, 14, size).style(ui::theme::toolkit_text_style),
        scaled_text(step.explanation, 12, size).style(ui::theme::hint_text_style),
        ui::space(ui::Shrink, ui::Fixed(16)),
        ui::column<Message>(std::move(cards)).spacing(12),
    };
    // Only the first page has no extra at all, so its column ends after the answers.
    if (step.extra) items.push_back(std::move(*step.extra));
    return ui::column<Message>(std::move(items)).spacing(8);
}

E footer_button(const char* text, ui::Padding padding, ui::ButtonStyleFn style, Message message,
                TextSize size) {
    return ui::button<Message>(scaled_text(text, 14, size))
        .padding(padding)
        .style(std::move(style))
        .on_press(std::move(message));
}

// An empty button with no on_press, so it sends nothing. It fills the place of a button that a
// step lacks, keeping the footer at four items on every page.
E placeholder() { return ui::button<Message>(ui::text("")).style(ui::theme::bare_button_style); }

// Chooses the three button places from the step. The first step gives Skip Setup, a placeholder
// and Next; a middle one gives a placeholder, Back and Next; the last gives a placeholder, Back
// and Create Project.
E footer(const WizardState& wizard, TextSize size) {
    // Compared with <= and >= instead of ==, so a number outside the range still gets the buttons
    // of the nearer end.
    const bool first = wizard.step <= 1;
    const bool last = wizard.step >= wizard_last_step;
    E leading = first
                    ? footer_button("Skip Setup", ui::Padding(10, 16),
                                    ui::theme::wizard_back_button_style, msg::WizardDismiss{}, size)
                    : placeholder();
    E back = first ? placeholder()
                   : footer_button("Back", ui::Padding(10, 20),
                                   ui::theme::wizard_outline_button_style, msg::WizardBack{}, size);
    E primary = last ? footer_button("Create Project", ui::Padding(10, 20),
                                     ui::theme::wizard_next_button_style, msg::WizardFinish{}, size)
                     : footer_button("Next", ui::Padding(10, 20),
                                     ui::theme::wizard_next_button_style, msg::WizardNext{}, size);
    // The stretching space sits after the leading item, which keeps Skip Setup at the left and
    // pushes Back and the primary button to the right.
    return ui::row<Message>(
               {std::move(leading), ui::horizontal_space(), std::move(back), std::move(primary)})
        .spacing(12);
}

}  // namespace

// Both sizes are used as given, with no further scaling. The title size is also the diameter of
// the radio mark, so the mark grows with the title. The whole row is one button, so a press on the
// text counts as much as one on the mark.
ui::Element<Message> wizard_option_card(std::string title, std::string subtitle, bool selected,
                                        Message message, std::uint16_t title_size,
                                        std::uint16_t subtitle_size) {
    E texts =
        ui::column<Message>(
            {ui::text(std::move(title)).size(title_size).style(ui::theme::toolkit_text_style),
             ui::text(std::move(subtitle)).size(subtitle_size).style(ui::theme::hint_text_style)})
            .spacing(2);
    return ui::button<Message>(
               ui::row<Message>({radio_mark(selected, title_size), std::move(texts)})
                   .spacing(12)
                   .align_y(ui::Center))
        .width(ui::Fill)
        .padding(ui::Padding(12, 16))
        .style(ui::theme::wizard_option_style(selected))
        .on_press(std::move(message));
}

ui::Element<Message> onboarding_wizard_view(const WizardState& wizard, TextSize size) {
    // The card's width is fixed and does not follow the text size; larger text has to fit the same
    // 500.
    auto card =
        ui::container<Message>(
            ui::column<Message>({header(wizard, size), ui::space(ui::Shrink, ui::Fixed(24)),
                                 content(wizard, size), ui::space(ui::Shrink, ui::Fixed(24)),
                                 footer(wizard, size)})
                .width(ui::Fixed(500))
                .padding(32))
            .style(ui::theme::large_modal_card_style);
    // The backdrop draws, so presses stop there: only the wizard's own buttons answer.
    E backdrop = ui::container<Message>(ui::space(ui::Fill, ui::Fill))
                     .width(ui::Fill)
                     .height(ui::Fill)
                     .style(ui::theme::modal_backdrop_style);
    return centred_over<Message>(std::move(backdrop), std::move(card));
}

}  // namespace varnolith
