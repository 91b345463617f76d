// Pieces the views lay out beyond rows and columns: chips that wrap onto further lines, choices
// that scroll sideways under a thin bar, and a board that scrolls both ways.

#include "demo.hpp"
#include "styles.hpp"
#include "ui/theme/button.hpp"

namespace varnolith::demo {
namespace {

using namespace varnolith::ui;
using M = Message;
using E = Element<M>;

E caption(const std::string& label) { return text(label).size(12).style(styles::muted); }

// Colours repeat after six: index 7, "good first issue", gives 7 % 6 = 1 and shares its blue with
// "frontend".
Color label_colour(std::size_t i) {
    static const Color colours[] = {Color::from_hex(0xEF4444), Color::from_hex(0x3B82F6),
                                    Color::from_hex(0x8B5CF6), Color::from_hex(0xF59E0B),
                                    Color::from_hex(0x10B981), Color::from_hex(0xEC4899)};
    return colours[i % std::size(colours)];
}

// Builds one chip for each label held, then a picker for those still free. The × is only text
// inside the button, so a press anywhere on the chip removes the label.
E label_chips(const State& s) {
    auto chips = row<M>({}).spacing(6).align_y(Center).wrap();
    for (const std::string& label : s.labels) {
        // The colour follows the position in all_labels, not in the state, so a chip keeps its
        // colour when others are removed. A label not in that list gets index 10 and so colour 4.
        const auto at = std::find(all_labels.begin(), all_labels.end(), label) - all_labels.begin();
        chips.push(button<M>(row<M>({text(label).size(11),
                                     text("×").size(11).color(Color::white().with_alpha(0.7f))})
                                 .spacing(4)
                                 .align_y(Center))
                       .padding(Padding(4, 8))
                       .style(styles::chip(label_colour(std::size_t(at))))
                       .on_press(msg::LabelRemoved{label}));
    }
    // Walking all_labels keeps the offers in their fixed order, whatever order the labels were
    // added in.
    std::vector<std::string> to_add;
    for (const std::string& label : all_labels)
        if (std::find(s.labels.begin(), s.labels.end(), label) == s.labels.end())
            to_add.push_back(label);
    // With all ten labels held there is nothing to offer and the picker is left out. Its selection
    // is always empty, so it goes on showing "+ Add" after a choice.
    if (!to_add.empty())
        chips.push(pick_list<M>(std::move(to_add), std::optional<std::string>(),
                                [](std::string l) { return msg::LabelAdded{std::move(l)}; })
                       .placeholder("+ Add")
                       .text_size(11)
                       .padding(Padding(4, 8)));
    return chips;
}

E template_choices(const State& s) {
    static const std::vector<std::string> names{"Custom",     "Claude Code",   "Codex",
                                                "Dev server", "Test watcher",  "Database shell",
                                                "Storybook",  "Release notes", "Docs preview"};
    auto choices = row<M>({}).spacing(8).padding(Padding(0, 0, 8, 0));  // room for the bar
    // The highlight comes from comparing names with the state; a choice that matches none leaves
    // every button secondary.
    for (const std::string& name : names)
        choices.push(button<M>(text(name).size(12))
                         .padding(Padding(6, 12))
                         .style(name == s.template_choice ? theme::button::primary
                                                          : theme::button::secondary)
                         .on_press(msg::TemplateChosen{name}));
    return scrollable<M>(std::move(choices))
        .direction(Direction::Horizontal)
        .scrollbar(Scrollbar{.width = 4, .margin = 0, .scroller_width = 4})
        .id("templates")
        .width(Fill);
}

// The columns have a fixed width: 5 × 170 plus 4 gaps of 12 is already 898, so a narrower view has
// to scroll sideways. The fixed height of 180 does the same for tall columns.
E board() {
    static const char* statuses[] = {"Backlog", "To do", "In progress", "Review", "Done"};
    auto columns = row<M>({}).spacing(12).padding(8);
    for (int c = 0; c < 5; ++c) {
        auto cards = column<M>({text(statuses[c]).size(13).font(Font::bold_sans())}).spacing(6);
        // Numbers step by ten per column, so cards stay distinct while a column has at most ten:
        // column 2, card 3 is VN-223.
        for (int i = 0; i < 4; ++i)
            cards.push(container<M>(text("VN-" + std::to_string(200 + c * 10 + i) +
                                         " card with a title that wraps")
                                        .size(12))
                           .padding(8)
                           .width(Fill)
                           .style(styles::card));
        columns.push(container<M>(std::move(cards)).width(170).padding(8).style(styles::tooltip));
    }
    // As the kanban board: no vertical bar to see, a horizontal one 8 high.
    return scrollable<M>(std::move(columns))
        .direction(Direction::Both)
        .vertical_scrollbar(Scrollbar{.width = 0, .margin = 0, .scroller_width = 0})
        .horizontal_scrollbar(Scrollbar{.width = 8, .margin = 0, .scroller_width = 8})
        .id("board")
        .width(Fill)
        .height(180);
}

}  // namespace

// Chips and templates are rebuilt from the state on each call and change only through the messages
// they send; the board takes no state.
ui::Element<Message> layout_view(const State& s) {
    return column<M>({caption("Labels wrap onto further lines"), label_chips(s),
                      caption("Templates scroll sideways (Shift+wheel, or drag the bar)"),
                      template_choices(s), caption("A board scrolls both ways"), board()})
        .spacing(8);
}

}  // namespace varnolith::demo
