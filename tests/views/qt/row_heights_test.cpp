#include <QApplication>

#include <gtest/gtest.h>

#include <cmath>

#include "generated_list_app.hpp"
#include "ui/layout/limits.hpp"
#include "ui/qt/node_widget.hpp"
#include "ui/qt/surface.hpp"
#include "views/list/item_expanded.hpp"
#include "views/list/list_rows.hpp"

namespace varnolith::test {
namespace {

// The natural height of what a row holds, laid out by the renderer without the row's own height.
float content_height(ui::qt::Surface& surface, const ui::Element<Message>& row, float width) {
    surface.show_view(ui::column<Message>({row}).width(ui::Fill).take());
    QApplication::processEvents();
    // The row is the box of fixed height; what it holds is its one child.
    ui::qt::NodeWidget* row_box = surface.root()->kids().at(0);
    return row_box->kids().at(0)->layout(ui::layout::Limits::loose({width, ui::unbounded})).height;
}

// Every text size, wide and narrow, with the list's width for each.
template <class F>
void for_each_size_and_width(F check) {
    for (TextSize size :
         {TextSize::Small, TextSize::Medium, TextSize::Large, TextSize::ExtraLarge}) {
        for (bool narrow : {false, true}) {
            SCOPED_TRACE(testing::Message() << "size " << int(size) << " narrow " << narrow);
            check(size, narrow, narrow ? 768.0f : 1168.0f);
        }
    }
}

// The heights the lazy list places rows at are their contents' heights rounded up: a card or a
// header whose computed height fell short would be cut, one that ran long would leave a gap.
TEST(RowHeights, AreTheirContentsRoundedUpToWholePixels) {
    const App app = generated_list_app(60);
    ui::qt::Surface surface;
    surface.resize(1200, 700);
    surface.show();
    for_each_size_and_width([&](TextSize size, bool narrow, float width) {
        CardContext c;
        c.assignees = app.assignees;
        c.labels = app.labels;
        c.sprints = app.sprints;
        c.channels = app.channels;
        c.text_size = size;
        c.narrow = narrow;
        c.today = Date{2026, 2, 16};
        std::vector<CardItem> cards;
        for (const Issue& i : app.issues) cards.push_back(card_item(i));
        for (const Bug& b : app.bugs) cards.push_back(card_item(b));
        for (const Epic& e : app.epics) cards.push_back(card_item(e));
        for (const RowColumns& columns : {RowColumns{}, RowColumns{.status = false}}) {
            for (const CardItem& card : cards) {
                SCOPED_TRACE(card.id);
                const float natural =
                    content_height(surface, item_card(card, c, columns, true), width);
                EXPECT_EQ(std::ceil(natural), item_card_height(card, c, columns, true));
            }
        }
        Sprint sprint = app.sprints[0];
        const GroupHeader headers[] = {
            {.kind = GroupKind::Epic, .key = "EPIC-10", .epic = cards.back(), .epic_status = "x"},
            {.kind = GroupKind::NoEpic, .caption = "No Epic"},
            {.kind = GroupKind::UnknownEpic, .key = "E-9", .caption = "Unknown epic: E-9"},
            {.kind = GroupKind::Status, .key = "todo", .caption = "To Do"},
            {.kind = GroupKind::Priority, .key = "high", .caption = "High"},
            {.kind = GroupKind::Sprint, .key = "s1", .caption = "Sprint 12", .sprint = sprint},
            {.kind = GroupKind::UnknownSprint, .key = "s9", .caption = "Unknown sprint: s9"},
            {.kind = GroupKind::NoSprint, .caption = "No Sprint"},
        };
        for (const GroupHeader& h : headers) {
            SCOPED_TRACE(h.caption);
            const float natural = content_height(surface, group_header(h, c), width);
            EXPECT_EQ(std::ceil(natural), group_header_height(h, c));
        }
    });
}

// The open row's panel has no height of its own in the list: the row adds the one computed for it.
TEST(RowHeights, ExpandedPanelIsItsComputedHeight) {
    App app = generated_list_app(60);
    app.issues[1].description = "";
    app.issues[2].description = "First line\r\nsecond line, rather longer than the first\n";
    app.bugs[0].description = "One line";
    app.labels.push_back(Label{"l9", "Unused", "#123456", {}});
    app.issues[3].labels.clear();
    for (const Label& l : app.labels) app.issues[3].labels.push_back(l.id);
    std::vector<WorkItem> items;
    for (std::size_t i = 0; i < 6; ++i) {
        items.emplace_back(app.issues[i]);
        items.emplace_back(app.bugs[i]);
    }
    items.emplace_back(app.epics[0]);
    ui::qt::Surface surface;
    surface.resize(1200, 700);
    surface.show();
    for_each_size_and_width([&](TextSize size, bool narrow, float width) {
        for (const WorkItem& item : items) {
            SCOPED_TRACE(work_item_id(item));
            surface.show_view(
                ui::column<Message>({item_expanded(item, app.assignees, app.labels, app.sprints,
                                                   app.epics, size, narrow)})
                    .width(ui::Fill)
                    .take());
            QApplication::processEvents();
            // The panel is the box of fixed height; what it holds is its one child.
            const float natural = surface.root()
                                      ->kids()
                                      .at(0)
                                      ->kids()
                                      .at(0)
                                      ->layout(ui::layout::Limits::loose({width, ui::unbounded}))
                                      .height;
            EXPECT_EQ(std::ceil(natural), item_expanded_height(item, app.labels, size, narrow));
        }
    });
}

}  // namespace
}  // namespace varnolith::test
