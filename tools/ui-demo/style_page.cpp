// The style catalogue at a glance: a sample of every family in the theme the demo runs with.

#include <string>
#include <utility>
#include <vector>

#include "demo.hpp"
#include "ui/theme/button_styles.hpp"
#include "ui/theme/choice_button_styles.hpp"
#include "ui/theme/container_styles.hpp"
#include "ui/theme/icon_styles.hpp"
#include "ui/theme/text_field_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/components/record_styles.hpp"
#include "views/components/styled_text_block.hpp"
#include "views/components/text_sizes.hpp"

namespace varnolith::demo {
namespace {

using namespace varnolith::ui;
using namespace varnolith::ui::theme;
using M = Message;
using E = Element<M>;

// The text names its own style, so the heading keeps the same look in whichever section it ends
// up.
E heading(const std::string& label) {
    return text(label).size(14).font(Font::bold_sans()).style(body_text_style);
}

// Takes the rows by value and moves them into the column, so a caller can pass a braced list or
// move a vector in. With the five rows from containers() the card holds six children, the heading
// first.
E section(const std::string& label, std::vector<E> rows) {
    // The heading goes in as an ordinary first row, so the column's spacing of 8 also separates it
    // from the samples.
    rows.insert(rows.begin(), heading(label));
    return container<M>(column<M>(std::move(rows)).spacing(8))
        .padding(12)
        .width(Fill)
        .style(card_style);
}

// One line of samples. Children that ask for a width of Fill, such as those from box(), share the
// line; the others keep their own size. Centring lines up samples of different height, such as the
// chips and the dots.
E spread(std::vector<E> items) { return row<M>(std::move(items)).spacing(8).align_y(Center); }

// Draws one swatch for each palette role in the table, with the role's name under it. A new role
// needs just one more entry, since the loop does the rest.
E palette_row() {
    // Each entry pairs a label with a pointer to a Color member of Palette, not with a colour.
    // That lets the table be built without a theme: the member is looked up later, in whatever
    // theme the style is called with.
    const std::pair<const char*, Color Palette::*> roles[] = {
        {"background", &Palette::background},
        {"surface", &Palette::surface},
        {"surface_muted", &Palette::surface_muted},
        {"border", &Palette::border},
        {"border_strong", &Palette::border_strong},
        {"text", &Palette::text},
        {"text_muted", &Palette::text_muted},
        {"text_faint", &Palette::text_faint},
        {"primary", &Palette::primary},
        {"primary_hover", &Palette::primary_hover},
        {"highlight", &Palette::highlight}};
    std::vector<E> swatches;
    for (const auto& [name, swatch_role] : roles) {
        // The init-capture copies the member pointer into the closure, so the style stays valid
        // after the loop and the local table are gone.
        auto fill = [role = swatch_role](const Theme& t) {
            // For the "primary" entry the background expression reads t.palette.primary. The
            // border uses border_strong for every swatch, so a role whose colour is close to the
            // card behind it still has a visible edge.
            return ContainerStyle{
                .background = t.palette.*role,
                .border = {.color = t.palette.border_strong, .width = 1, .radius = Radius::all(4)}};
        };
        // The bar has no content, so its size comes from width Fill and height 24 alone; without
        // the height there would be nothing to give it one. The outer column is Fill too, which
        // makes the eleven swatches share the line.
        swatches.push_back(column<M>({container<M>(space()).width(Fill).height(24).style(fill),
                                      text(name).size(10).style(muted_text_style)})
                               .spacing(2)
                               .width(Fill));
    }
    return spread(std::move(swatches));
}

// Shows a container style on a box of fixed height with its own name inside. The text gets no
// style here, unlike the chips in containers(), which set white_text_style themselves.
E box(const char* name, ContainerStyleFn style) {
    return container<M>(text(name).size(11))
        .padding(Padding(8, 10))
        .width(Fill)
        .height(40)
        .center_y()
        .style(std::move(style));
}

// Four lines of named boxes, then one line of small chips and dots that are too small for box()
// and so are built by hand with their own padding or size.
E containers() {
    const Color label = Color::from_hex(0xE06C75);
    // Some entries are style functions passed as they are; others, such as drop_target_style(true)
    // and colour_chip_style(label), are calls that return one. The arguments are constants, so
    // each sample is built with one fixed state on every call.
    return section(
        "Panels and containers",
        {spread({box("card_style", card_style), box("panel_card_style", panel_card_style),
                 box("muted_box_style", muted_box_style), box("tooltip_style", tooltip_style)}),
         spread({box("modal_card_style", modal_card_style), box("dropdown_style", dropdown_style),
                 box("warning_box_style", warning_box_style),
                 box("danger_zone_style", danger_zone_style)}),
         spread({box("info_tint_style", info_tint_style),
                 box("warning_tint_style", warning_tint_style),
                 box("success_tint_style", success_tint_style),
                 box("primary_tint_style", primary_tint_style)}),
         spread({box("highlight_card_style", highlight_card_style),
                 box("drop_target_style", drop_target_style(true)),
                 box("flow_card_style", flow_card_style(true)),
                 box("weak_panel_style", weak_panel_style)}),
         spread({container<M>(text("label").size(10).style(white_text_style))
                     .padding(Padding(1, 4))
                     .style(colour_chip_style(label)),
                 container<M>(text("pill").size(10).style(white_text_style))
                     .padding(Padding(1, 6))
                     .style(pill_style(label)),
                 container<M>(text("3").size(10).style(white_text_style))
                     .padding(Padding(1, 7))
                     .style(primary_pill_style),
                 container<M>(text("Default").size(10).style(white_text_style))
                     .padding(Padding(2, 8))
                     .style(blue_badge_style),
                 container<M>(space()).width(12).height(12).style(channel_dot_style("#98C379")),
                 container<M>(space()).width(12).height(12).style(channel_dot_style("blue")),
                 container<M>(space()).width(10).height(10).style(
                     task_status_dot_style(AgentTaskStatus::InProgress))})});
}

// Builds a button around the given style. The style is taken as ButtonStyleFn, so plain functions
// and the results of factories such as view_tab_style(true) both fit.
E sample_button(const char* label, ButtonStyleFn style, bool live = true) {
    auto b = ui::button<M>(text(label).size(12)).padding(Padding(6, 12)).style(std::move(style));
    // Live samples all send msg::Saved, so a press goes through update, which raises the save
    // count and sets the toast flag. With live false the button has no message to send, as "Dialog
    // off" shows.
    if (live) b.on_press(msg::Saved{});
    return b;
}

// Four lines of six buttons each. Labels may repeat, as "Secondary" and "Outline" do, because
// nothing looks a sample up by its label.
E buttons() {
    return section(
        "Buttons",
        {spread({sample_button("Primary", primary_button_style),
                 sample_button("Dialog off", dialog_primary_button_style, false),
                 sample_button("Agent", violet_button_style),
                 sample_button("Delete", danger_button_style),
                 sample_button("Keep Mine", keep_changes_button_style),
                 sample_button("Confirm", confirm_danger_button_style(false))}),
         spread({sample_button("Secondary", secondary_button_style),
                 sample_button("Outline", outline_button_style),
                 sample_button("Muted", muted_outline_button_style),
                 sample_button("Remove", danger_outline_button_style),
                 sample_button("Ghost", ghost_button_style),
                 sample_button("Link", link_button_style)}),
         spread({sample_button("List", view_tab_style(true)),
                 sample_button("Board", pulsing_view_tab_style(false, true, 0.25f)),
                 sample_button("Flow", view_tab_style(false)),
                 sample_button("+ New", new_item_button_style(true, 0.1f)),
                 sample_button("Row", menu_row_style(true)),
                 sample_button("Choice", choice_button_style(false))}),
         spread({sample_button("Toolkit", toolkit_default_button_style),
                 sample_button("Secondary", toolkit_secondary_button_style),
                 sample_button("Danger", toolkit_danger_button_style),
                 sample_button("Outline", toolkit_outline_button_style),
                 sample_button("Label", tinted_button_style(Color::from_hex(0xC678DD))),
                 sample_button("Create", empty_state_button_style(Color::from_hex(0x3B82F6)))})});
}

// Shows the input styles side by side, with the name of each style as its placeholder.
E fields() {
    // The value comes from the call below and not from State. Typing sends TitleChanged, so it
    // changes the demo's title, while the next build passes the same fixed value here again.
    auto field = [](const char* placeholder, std::string value, TextInputStyleFn style) {
        return text_input<M>(placeholder, std::move(value))
            .size(13)
            .padding(8)
            .style(std::move(style))
            .width(Fill)
            .on_input([](std::string t) { return msg::TitleChanged{std::move(t)}; });
    };
    return section("Text fields", {spread({field("form_input_style", "", form_input_style),
                                           field("focus_input_style", "", focus_input_style),
                                           field("note_input_style", "Note", note_input_style),
                                           field("status_input_style", "", status_input_style)})});
}

// Collects the text colours in one line and puts the icons and check boxes in a second one, inside
// the same card.
E texts_and_icons() {
    // The element type is a plain function pointer, so this table takes only styles that need
    // nothing but the theme. A style that captures state would need TextStyleFn or a similar type
    // here.
    const std::pair<const char*, TextStyle (*)(const Theme&)> colours[] = {
        {"body", body_text_style},       {"muted", muted_text_style},
        {"faint", faint_text_style},     {"accent", accent_text_style},
        {"error", error_text_style},     {"success", success_text_style},
        {"epic", epic_text_style},       {"hint", hint_text_style},
        {"warning", warning_text_style}, {"caution", caution_text_style}};
    std::vector<E> words;
    for (const auto& [name, style] : colours) words.push_back(text(name).size(13).style(style));
    // All icons get the same 18 by 18 size, so the samples differ in picture and style only. The
    // bolt appears twice to compare two styles on one shape.
    auto icon = [](const char* file, SvgStyleFn style) {
        return svg(file).width(18).height(18).style(std::move(style));
    };
    // The check boxes have fixed states, one on and one off. Toggling either sends DoneToggled and
    // so changes State::done, not the box shown here.
    return section("Text colours, icons and check boxes",
                   {spread(std::move(words)),
                    spread({icon(":/icons/folder.svg", muted_icon_style),
                            icon(":/icons/check.svg", done_icon_style),
                            icon(":/icons/bolt.svg", help_icon_style),
                            icon(":/icons/bolt.svg", pulse_icon_style(true, 0.0f)),
                            icon(":/icons/folder.svg", active_icon_style(true)),
                            checkbox<M>("Show on board", true)
                                .text_size(13)
                                .style(status_checkbox_style)
                                .on_toggle([](bool on) { return msg::DoneToggled{on}; }),
                            checkbox<M>("Completed", false)
                                .text_size(13)
                                .style(status_checkbox_style)
                                .on_toggle([](bool on) { return msg::DoneToggled{on}; })})});
}

E hints_and_sizes() {
    std::vector<E> sizes;
    // The base stays at 14 for each step, so the line shows the effect of text_size_scale alone.
    // Each word is the name of its own size.
    for (TextSize size : {TextSize::Small, TextSize::Medium, TextSize::Large, TextSize::ExtraLarge})
        sizes.push_back(text(std::string(yaml_name(size)))
                            .size(text_size_scale(14, size))
                            .style(body_text_style));
    // The hints use a plain row with a gap of 16 in place of spread(), which would set them 8
    // apart.
    return section(
        "Shortcut hints and text sizes",
        {row<M>({styled_text_block<M>("Ctrl+K", "Command Palette",
                                      text_size_scale(11, TextSize::Medium)),
                 styled_text_block<M>("Ctrl+R", "Refresh", text_size_scale(11, TextSize::Medium)),
                 styled_text_block<M>("Ctrl+N", "New", text_size_scale(11, TextSize::Medium))})
             .spacing(16),
         spread(std::move(sizes))});
}

}  // namespace

// The state is unnamed because the page does not read it: the same elements come back whatever
// messages the samples have sent.
ui::Element<Message> style_page(const State&) {
    // Both columns have a portion of 1 and so the same width. In a content area 1000 wide, 32 goes
    // to the padding and 12 to the gap, which leaves 478 for each.
    auto left = column<M>({containers(), fields()}).spacing(12).width(FillPortion(1));
    auto right = column<M>({buttons(), texts_and_icons(), hints_and_sizes()})
                     .spacing(12)
                     .width(FillPortion(1));
    // The palette stands above the two columns because its swatches need the whole width.
    auto content = column<M>({section("Palette", {palette_row()}),
                              row<M>({std::move(left), std::move(right)}).spacing(12)})
                       .spacing(12)
                       .padding(16);
    // The background sits on the container outside the scrollable, so it covers the whole area
    // even where the samples end early and does not move with them.
    return container<M>(scrollable<M>(std::move(content)).height(Fill))
        .width(Fill)
        .height(Fill)
        .style(page_background_style);
}

}  // namespace varnolith::demo
