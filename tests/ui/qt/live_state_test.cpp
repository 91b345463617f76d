/*
 * Checks that a dump of the element tree carries the window pixels where each element is drawn. A
 * list is scrolled, the placement is taken from the live surface, and the dump made with it is
 * compared with positions read from the widgets themselves. The placement has to be taken after
 * the scroll, since it is to describe what is shown at that moment.
 */
#include "ui/qt/live_state.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.hpp"
#include "ui/qt/scrollable_widget.hpp"

namespace varnolith::ui::qt::test {
namespace {

std::string what(const AnyMessage& m) {
    const Msg* msg = m.get<Msg>();
    return msg ? msg->what : "?";
}

// The dump line of the element whose text is `text`, without its indent.
std::string line_of(const std::string& dump, const std::string& text) {
    // The closing quote is part of the search, so "row 1" does not match "row 10". A missing text
    // gives an empty string, and a last line without a newline is taken to its end.
    const std::size_t at = dump.find("text \"" + text + "\"");
    if (at == std::string::npos) return {};
    return dump.substr(at, dump.find('\n', at) - at);
}

// Must match the dump's own format to the character: a point of 0,0 and a size of 400 by 300 give
// "@0,0 400x300".
std::string bounds(int x, int y, QSize size) {
    return "@" + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(size.width()) +
           "x" + std::to_string(size.height());
}

// A heading above a list of 200 rows, 30 high with 4 between them, built as they come near.
El heading_and_list() {
    return column<Msg>({
        text("Heading").size(20),
        scrollable<Msg>(lazy_column<Msg>(
                            200, [](std::size_t) { return 30.0f; },
                            [](std::size_t i) {
                                const std::string name = "row " + std::to_string(i);
                                return button<Msg>(text(name)).on_press(Msg{name}).height(30);
                            })
                            .spacing(4))
            .id("list")
            .height(Fill),
    });
}

TEST(LivePlacement, GivesWindowPixelsOfWhatIsDrawnScrolledAsShown) {
    Harness h({400, 300});
    h.show(heading_and_list());
    auto* list = dynamic_cast<ScrollableWidget*>(h.widget_with_id("list"));
    ASSERT_NE(list, nullptr);
    // Each row takes 30 + 4 = 34 px, so 340 px is ten rows exactly.
    ASSERT_TRUE(list->scroll_by(0, 340));  // ten rows up: row 10 stands at the list's top

    const Placement placement = live_placement(h.surface);
    const std::string dump = dump_tree(h.surface.root()->node(), what, {400, 300}, &placement);
    EXPECT_EQ(dump.substr(0, dump.find('\n')), "column " + bounds(0, 0, {400, 300}));
    const NodeWidget* heading = h.widget_with_text("Heading");
    EXPECT_EQ(line_of(dump, "Heading"), "text \"Heading\" " + bounds(0, 0, heading->size()));

    const QPoint list_top = list->mapTo(&h.surface, QPoint(0, 0));
    for (const int row : {10, 12}) {
        SCOPED_TRACE(row);
        const std::string name = "row " + std::to_string(row);
        const NodeWidget* label = h.widget_with_text(name);
        ASSERT_NE(label, nullptr);
        const QPoint at = label->mapTo(&h.surface, QPoint(0, 0));
        const QPoint button_at = label->parent_node()->mapTo(&h.surface, QPoint(0, 0));
        // The button fills the row's 30 px, so its top is the row's top: row 12 stands (12 - 10) *
        // 34 = 68 px below the list's top. The label sits inside the button, so the dump line is
        // compared with the label's own position.
        EXPECT_EQ(button_at.y() - list_top.y(), (row - 10) * 34);
        EXPECT_EQ(line_of(dump, name),
                  "text \"" + name + "\" " + bounds(at.x(), at.y(), label->size()));
    }
    // Far from the viewport: printed, but drawn nowhere.
    EXPECT_EQ(line_of(dump, "row 150"), "text \"row 150\"");
}

}  // namespace
}  // namespace varnolith::ui::qt::test
