// The horizontal flow lanes drawn at common widths: every lane's "End" area, and every card and
// arrow before it, lies inside the view, so a drop after a lane's last card is always possible.

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/state/app.hpp"
#include "ui/qt/node_widget.hpp"
#include "ui/qt/surface.hpp"
#include "views/flows/flow_layouts.hpp"
#include "views/flows/flow_queries.hpp"

namespace varnolith::flow_lane_ends_test {
namespace {

using ui::qt::NodeWidget;

// A hidden widget is skipped along with everything below it, so the checks concern only what can
// be seen.
void collect(NodeWidget* w, std::vector<NodeWidget*>& out) {
    if (!w->isVisible()) return;
    out.push_back(w);
    for (NodeWidget* kid : w->kids()) collect(kid, out);
}

// Lanes of 1 to 9 cards, so that every count of cards on a last row comes up.
std::shared_ptr<const FlowLaneInputs> lanes(TextSize size, bool dragging) {
    auto in = std::make_shared<FlowLaneInputs>();
    std::vector<WorkItem> items;
    std::vector<Flow> flows;
    for (int n = 1; n <= 9; ++n) {
        const std::string id = "F" + std::to_string(n);
        flows.push_back(flow_test::flow_named(id, "Lane " + std::to_string(n)));
        for (const Issue& i : flow_test::lane_of(id, "L" + std::to_string(n) + "-", n))
            items.emplace_back(i);
    }
    in->lanes = collect_flow_lanes(std::move(items), flows);
    in->cards.text_size = size;
    // The first lane's card is used as the dragged one, because the lanes may be drawn differently
    // during a drag and must still fit.
    if (dragging) in->drag = DragState{"L1-1", "todo", 0, std::nullopt};
    return in;
}

TEST(FlowLaneEnds, EveryEndAreaLiesInsideTheView) {
    for (int width : {1000, 1200, 1600})
        for (TextSize size : {TextSize::Small, TextSize::Medium, TextSize::ExtraLarge})
            for (bool dragging : {false, true}) {
                SCOPED_TRACE(testing::Message() << "width " << width << " size " << int(size)
                                                << " dragging " << dragging);
                ui::qt::Surface surface;
                // The view is made very tall so that all nine lanes can be on screen together. A
                // lane left out would be noticed by the count at the end.
                surface.resize(width, 6000);
                surface.show();
                surface.show_view(ui::column<Message>(
                                      {flow_lanes_horizontal(lanes(size, dragging), float(width))})
                                      .width(ui::Fill)
                                      .take());
                QApplication::processEvents();
                std::vector<NodeWidget*> all;
                collect(surface.root(), all);
                int ends = 0;
                for (NodeWidget* w : all) {
                    // Positions are converted to the surface's coordinates, as a widget's own
                    // position is relative to its parent.
                    const QRect box(w->mapTo(&surface, QPoint(0, 0)), w->size());
                    if (w->kind() == ui::Kind::Text &&
                        w->node().get<ui::TextProps>().content == "End") {
                        ++ends;
                        // An area squeezed to no width would lie inside the view and still be
                        // useless as a target.
                        EXPECT_GT(box.width(), 0);
                    }
                    if (w->kind() == ui::Kind::Text || w->kind() == ui::Kind::Svg) {
                        // QRect::right() is the last column inside the box, left + width - 1. In a
                        // view 1000 wide, texts and icons must therefore end at 984 or before,
                        // which keeps a margin of about 16 pixels.
                        EXPECT_LE(box.right(), width - 16) << "cut at the right";
                    }
                }
                // One for each lane. Without this count, a lane whose end was hidden or never
                // built would pass unnoticed.
                EXPECT_EQ(ends, 9);
            }
}

}  // namespace
}  // namespace varnolith::flow_lane_ends_test
