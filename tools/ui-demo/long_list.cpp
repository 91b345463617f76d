#include "long_list.hpp"

#include <string>

#include "styles.hpp"

namespace varnolith::demo {
namespace {

using namespace varnolith::ui;
using M = Message;
using E = Element<M>;

constexpr std::size_t row_count = 10000;

// Every seventh row carries a note on a second line: rows differ in height, and each height is
// known from the row's number alone.
bool has_note(std::size_t i) { return i % 7 == 3; }
float row_height(std::size_t i) { return has_note(i) ? 54 : 36; }

E list_row(std::size_t i) {
    static const Color colours[] = {Color::from_hex(0x3B82F7), Color::from_hex(0x0FBA82),
                                    Color::from_hex(0xF59E0A), Color::from_hex(0xF04545)};
    const std::string id = "VN-" + std::to_string(100 + i);
    auto badge = container<M>(text(i % 2 ? "bug" : "task").size(10))
                     .padding(Padding(2, 8))
                     .style(styles::badge(colours[i % 4]));
    auto line =
        row<M>({text(id).size(12).style(styles::muted).width(60),
                text("Item number " + std::to_string(i)).size(14).width(Fill), std::move(badge)})
            .spacing(10)
            .align_y(Center);
    auto content = column<M>({std::move(line)}).spacing(2);
    if (has_note(i))
        content.push(
            row<M>({space(60, 0),
                    text("→ built when it came near the viewport").size(12).style(styles::muted)})
                .spacing(10));
    return button<M>(std::move(content))
        .style(styles::row)
        .width(Fill)
        .height(row_height(i))
        .on_press(msg::Saved{})
        .key(id);
}

}  // namespace

ui::Element<Message> long_list() {
    // The rows depend on nothing in the state: one version for every pass.
    return scrollable<M>(lazy_column<M>(row_count, row_height, list_row)
                             .spacing(2)
                             .padding(Padding(0, 12, 0, 0))
                             .version(1))
        .id("items")
        .height(Fill);
}

}  // namespace varnolith::demo
