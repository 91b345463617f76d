/*
 * Builds the demo's whole element tree from the current state. Widgets change nothing themselves:
 * their callbacks return messages, update() applies those to State, and the next call of view()
 * reads the result. Small helpers each build one part, and view() sets them in cards over two
 * columns, with the toast as a layer above. When the styles page is chosen, that page replaces all
 * of this.
 */
#include <cmath>
#include <memory>

#include "demo.hpp"
#include "long_list.hpp"
#include "styles.hpp"
#include "ui/theme/button.hpp"

namespace varnolith::demo {
namespace {

using namespace varnolith::ui;
using M = Message;
using E = Element<M>;

E section_title(const std::string& label) { return text(label).size(16).font(Font::bold_sans()); }

// The content is an element that is already built, so any part can be wrapped; the card adds just
// the title, the padding and the frame.
E card(const std::string& label, E content) {
    return container<M>(column<M>({section_title(label), std::move(content)}).spacing(12))
        .padding(16)
        .width(Fill)
        .style(styles::card);
}

// The horizontal space takes the free width, which pushes the theme switch to the far end of the
// line.
E header(const State& s) {
    return row<M>({svg(":/icons/folder.svg").width(24).height(24).style(styles::accent_icon),
                   text("Varnolith toolkit").size(20).font(Font::bold_sans()),
                   text("→ ✓ 📁 ⚠ ×").size(16).style(styles::muted), horizontal_space(),
                   toggler<M>("Dark theme", s.dark).on_toggle([](bool on) {
                       return msg::DarkToggled{on};
                   })})
        .spacing(12)
        .align_y(Center);
}

// Cancel and Delete both send DismissToast, so they hide a toast that is showing. "Disabled" is
// given no on_press and so has no message to send.
E buttons(const State& s) {
    return row<M>({ui::button<M>(text("Save")).on_press(msg::Saved{}),
                   ui::button<M>(text("Cancel"))
                       .style(theme::button::secondary)
                       .on_press(msg::DismissToast{}),
                   ui::button<M>(text("Delete"))
                       .style(theme::button::danger)
                       .on_press(msg::DismissToast{}),
                   ui::button<M>(text("Disabled")),
                   text("saved " + std::to_string(s.saves) + "×").style(styles::muted)})
        .spacing(8)
        .align_y(Center);
}

// The input, both editors, the pick list and the check box take what they show from State. Each
// therefore needs a callback that sends the change back, or the next build would show the old
// value.
E fields(const State& s) {
    // Static, so the list is built once, on the first call, and not with every build of the view.
    static const std::vector<std::string> priorities{"High", "Medium", "Low"};
    return column<M>(
               {
                   text_input<M>("Title", s.title)
                       .id("title")
                       .style(styles::field)
                       .padding(8)
                       .on_input([](std::string t) { return msg::TitleChanged{std::move(t)}; }),
                   text_editor<M>(s.notes)
                       .id("notes")
                       .height(80)
                       .style(styles::field)
                       .padding(8)
                       .font(Font::monospace())
                       .size(13)
                       .on_action([](EditorAction a) { return msg::NotesEdited{std::move(a)}; }),
                   text_editor<M>(s.summary)
                       .style(styles::field)
                       .padding(8)
                       .size(14)
                       .on_action([](EditorAction a) { return msg::SummaryEdited{std::move(a)}; }),
                   row<M>(
                       {pick_list<M>(
                            priorities, s.priority,
                            [](std::string p) { return msg::PrioritySelected{std::move(p)}; })
                            .placeholder("Priority"),
                        checkbox<M>("Done", s.done).on_toggle([](bool on) {
                            return msg::DoneToggled{on};
                        }),
                        horizontal_space(),
                        tooltip<M>(container<M>(text("ⓘ Hover for a tip")).padding(Padding(4, 8)),
                                   text("Tips sit above their target, inside the window").size(12),
                                   TooltipPosition::Top)
                            .padding(6)
                            .style(styles::tooltip)})
                       .spacing(12)
                       .align_y(Center),
               })
        .spacing(10);
}

E zones(const State& s) {
    // The name is the label, the key stored in hovered_zone and the content of both messages.
    // Names must differ, or two zones would light up together. Entering "Drop into Done" stores
    // that name, and the next build passes true to drop_zone for that zone alone.
    auto zone = [&](const std::string& name) {
        return mouse_area<M>(container<M>(text(name).size(13))
                                 .style(styles::drop_zone(s.hovered_zone == name))
                                 .width(Fill)
                                 .height(56)
                                 .center_x()
                                 .center_y())
            .on_enter(msg::ZoneEntered{name})
            .on_exit(msg::ZoneLeft{name});
    };
    return row<M>({zone("Drop into To do"), zone("Drop into Done")}).spacing(12);
}

// Makes a picture of 64 by 32 pixels in memory, red growing to one side and green downwards.
std::shared_ptr<const RgbaImage> gradient() {
    auto img = std::make_shared<RgbaImage>();
    img->width = 64, img->height = 32;
    // Pixels are appended row by row as four bytes, red, green, blue and alpha, so y must be the
    // outer loop. The result holds 64 * 32 * 4 = 8192 bytes.
    for (int y = 0; y < img->height; ++y)
        for (int x = 0; x < img->width; ++x)
            img->pixels.insert(img->pixels.end(),
                               {std::uint8_t(x * 4), std::uint8_t(120 + y * 4), 220, 255});
    return img;
}

E drawing() {
    std::vector<Point> points;
    // Thirteen points, 15 apart, run from x = 10 to x = 190. The sine swings y by 25 around 35, so
    // the curve stays between 10 and 60 in a canvas 70 high. For i = 3 the point is x = 55, y
    // about 10.
    for (int i = 0; i <= 12; ++i)
        points.push_back({10.0f + float(i) * 15, 35 - 25 * std::sin(float(i) / 2.0f)});
    // The circle marks the last point of the curve: i = 12 gives x = 190 and sin(6), so y is about
    // 42. It repeats the formula, so a change to the loop must be made here too.
    std::vector<draw::Command> commands{
        draw::FillRect{{0, 0, 200, 70}, Color::from_hex(0x3B82F6, 0.08f), 6},
        draw::Polyline{points, Color::from_hex(0x3B82F6), 2},
        draw::Circle{{190, 35 - 25 * std::sin(6.0f)}, 4, Color::from_hex(0xF04545)},
    };
    return row<M>({canvas<M>(std::move(commands)).width(200).height(70),
                   image(gradient()).width(96).height(48),
                   svg(":/icons/check.svg").width(32).height(32),
                   svg(":/icons/bolt.svg").width(32).height(32).style(styles::accent_icon),
                   responsive<M>([](Size size) {
                       // The text is made from the size handed to the callback, so it reports the
                       // room the layout gave and not a number known while the tree is built.
                       return text("responsive: " + std::to_string(int(size.width)) + " px wide")
                           .size(12);
                   }).height(20)})
        .spacing(12)
        .align_y(Center);
}

E rich() {
    // The spans are joined without a gap, so the spaces between words belong to the span texts.
    // Each span sets just what differs from the rest.
    Span bold = span("Rich text ");
    bold.font = Font::bold_sans();
    Span colored = span("in colours");
    colored.color = Color::from_hex(0x8B5CF6);
    Span under = span(", underlined");
    under.underline = true;
    return rich_text({bold, colored, under,
                      span(" and wrapped at word boundaries when the width runs out.")})
        .size(14);
}

// Returns an empty space when no toast is due, so the stack in view() has two layers in either
// case.
E toast_layer(const State& s) {
    if (!s.toast) return space(0, 0);
    // The card fills the width up to 420. In a window 300 wide, the padding of 24 on both sides
    // leaves it 252.
    auto card = container<M>(
                    row<M>({text("✓").size(14), text("Saved the item").size(13), horizontal_space(),
                            ui::button<M>(text("×").size(14))
                                .padding(Padding(2, 8))
                                .style(styles::toast_close)
                                .on_press(msg::DismissToast{})})
                        .spacing(12)
                        .align_y(Center))
                    .padding(Padding(10, 16))
                    .max_width(420)
                    .width(Fill)
                    .style(styles::toast);
    // Only layout: the pointer passes through everywhere but on the card.
    return container<M>(std::move(card))
        .width(Fill)
        .height(Fill)
        .align_x(Center)
        .align_y(End)
        .padding(24);
}

}  // namespace

ui::Element<Message> view(const State& s) {
    // Returns before the header and the toast layer are built, so a save made on the styles page
    // sets the toast flag but shows nothing there.
    if (s.page == Page::Styles) return style_page(s);
    // The controls scroll on their own. The portions of 3 here and 2 on the right split the free
    // width 60 to 40.
    auto left = scrollable<M>(column<M>({card("Inputs", fields(s)), card("Buttons", buttons(s)),
                                         card("Drag targets", zones(s)),
                                         card("Pictures", drawing()), card("Text", rich())})
                                  .spacing(16)
                                  .padding(Padding(0, 14, 0, 0)))
                    .id("controls")
                    .width(FillPortion(3))
                    .height(Fill);
    auto right = column<M>({card("Layout", layout_view(s)),
                            card("10,000 keyed rows, built near the view", long_list())})
                     .spacing(16);
    auto page =
        container<M>(
            column<M>({header(s), horizontal_rule(1),
                       row<M>({std::move(left),
                               container<M>(std::move(right)).width(FillPortion(2)).height(Fill)})
                           .spacing(16)
                           .height(Fill)})
                .spacing(16)
                .padding(20))
            .width(Fill)
            .height(Fill)
            .style(styles::page);
    // Later layers lie on top, so the toast must come after the page.
    return stack<M>({std::move(page), toast_layer(s)});
}

}  // namespace varnolith::demo
