#include <QApplication>

#include <gtest/gtest.h>

#include <cmath>

#include "ui/layout/limits.hpp"
#include "ui/qt/node_widget.hpp"
#include "ui/qt/surface.hpp"
#include "views/board/board_card.hpp"

namespace varnolith::test {
namespace {

// The cards whose pieces differ in height: badges present or absent, labels found or not.
std::vector<BoardCard> varied_cards() {
    BoardCard full{.kind = ItemType::Issue, .id = "PQ-1", .title = "Everything at once"};
    full.status = "in-progress";
    full.priority = Priority::Critical;
    full.progress = "half way there";
    full.labels = {"l1", "l2", "gone", "l1"};
    full.due_date = Date{2027, 3, 2};
    full.effort = EstimatedEffort::Medium;
    full.assignee_id = "emile";
    BoardCard bare{.kind = ItemType::Bug, .id = "BUG-1", .title = "Nothing else"};
    BoardCard unknown_labels{.kind = ItemType::Issue, .id = "PQ-2", .title = "Unknown labels"};
    unknown_labels.labels = {"gone", "lost"};
    BoardCard many_unknown = unknown_labels;
    many_unknown.labels = {"a", "b", "c", "d"};
    BoardCard due_only{.kind = ItemType::Bug, .id = "BUG-2", .title = "Due"};
    due_only.due_date = Date{2027, 2, 1};
    BoardCard priority_only{.kind = ItemType::Bug, .id = "BUG-3", .title = "Priority"};
    priority_only.priority = Priority::Low;
    BoardCard effort_only{.kind = ItemType::Issue, .id = "PQ-3", .title = "Effort"};
    effort_only.effort = EstimatedEffort::Small;
    return {full, bare, unknown_labels, many_unknown, due_only, priority_only, effort_only};
}

// Every card's height is what its content lays out at, rounded up: a shorter one would cut the
// card, a taller one leave a gap in the lazy column.
TEST(BoardCardHeights, AreTheirContentsRoundedUpToWholePixels) {
    ui::qt::Surface surface;
    surface.resize(1200, 700);
    surface.show();
    for (TextSize size :
         {TextSize::Small, TextSize::Medium, TextSize::Large, TextSize::ExtraLarge}) {
        SCOPED_TRACE(int(size));
        BoardCardContext c;
        c.labels = {Label{"l1", "UI", "#8B5CF6", {}}, Label{"l2", "API", "#10B981", {}}};
        Assignee emile;
        emile.name = "Émile";
        emile.alias = "emile";
        c.assignees = {emile};
        c.text_size = size;
        c.today = Date{2027, 3, 1};
        for (const BoardCard& card : varied_cards()) {
            SCOPED_TRACE(card.id);
            surface.show_view(ui::column<Message>({board_card(card, 0, c)}).width(264).take());
            QApplication::processEvents();
            // Mouse area, the dragged wrapper, the panel of fixed height, then its lines.
            ui::qt::NodeWidget* lines =
                surface.root()->kids().at(0)->kids().at(0)->kids().at(0)->kids().at(0);
            const float natural =
                lines->layout(ui::layout::Limits::loose({264, ui::unbounded})).height;
            EXPECT_EQ(std::ceil(natural), board_card_height(card, c));
        }
    }
}

}  // namespace
}  // namespace varnolith::test
