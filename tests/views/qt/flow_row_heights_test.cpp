// The heights the flow lanes' lazy column gives its rows against what the renderer measures for
// them: a row given less would be cut, one given much more would leave a gap.

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/state/app.hpp"
#include "ui/layout/limits.hpp"
#include "ui/qt/node_widget.hpp"
#include "ui/qt/surface.hpp"
#include "views/flows/flow_layouts.hpp"
#include "views/flows/flow_queries.hpp"

namespace varnolith::flow_row_heights_test {
namespace {

// Gives the rows different content: one flow with five cards, one flow with none, two issues that
// share their last argument and one issue with neither link. A drag, when asked for, uses that
// last issue.
std::shared_ptr<const FlowLaneInputs> inputs(TextSize size, bool dragging) {
    auto in = std::make_shared<FlowLaneInputs>();
    std::vector<WorkItem> items;
    for (const Issue& i : flow_test::lane_of("F1", "A", 5)) items.emplace_back(i);
    items.emplace_back(flow_test::issue_in("R", std::nullopt, "R"));
    items.emplace_back(flow_test::issue_in("S", std::nullopt, "R"));
    items.emplace_back(flow_test::issue_in("O", std::nullopt, std::nullopt));
    const std::vector<Flow> flows{flow_test::flow_named("F1", "Release"),
                                  flow_test::flow_named("F2", "Later")};
    in->lanes = collect_flow_lanes(std::move(items), flows);
    in->cards.text_size = size;
    if (dragging) in->drag = DragState{"O", "todo", 0, std::nullopt};
    return in;
}

TEST(FlowRowHeights, HoldWhatEachRowDraws) {
    ui::qt::Surface surface;
    surface.resize(700, 700);
    surface.show();
    for (TextSize size : {TextSize::Small, TextSize::Medium, TextSize::Large, TextSize::ExtraLarge})
        for (bool dragging : {false, true})
            for (bool vertical : {false, true}) {
                SCOPED_TRACE(testing::Message() << "size " << int(size) << " dragging " << dragging
                                                << " vertical " << vertical);
                const auto in = inputs(size, dragging);
                const auto lanes =
                    vertical ? flow_lanes_vertical(in) : flow_lanes_horizontal(in, 700);
                // The column itself is not shown. Its properties give the number of rows, a
                // builder and a promised height for each, so every row can be built and measured
                // alone, including those that would not fit on the surface.
                const auto& rows = lanes.node().get<ui::LazyColumnProps>();
                for (std::size_t i = 0; i < rows.count; ++i) {
                    SCOPED_TRACE(i);
                    surface.show_view(ui::column<Message>({ui::Element<Message>(rows.build(i))})
                                          .width(ui::Fill)
                                          .take());
                    QApplication::processEvents();
                    // The row is the only child of the column it was wrapped in.
                    ui::qt::NodeWidget* row = surface.root()->kids().at(0);
                    // With no limit on the height, the layout returns what the row needs at a
                    // width of 668, the surface's 700 less 32.
                    const float natural =
                        row->layout(ui::layout::Limits::loose({668, ui::unbounded})).height;
                    // The promised height may fall short only by a rounding error in the floats.
                    EXPECT_LE(natural, rows.height_of(i) + 0.01f);
                    // It may exceed the need by one pixel at most. A row that needs 40.3 may be
                    // given 41, its height rounded up, but not 42.
                    EXPECT_GE(natural, rows.height_of(i) - 1.0f);
                }
            }
}

}  // namespace
}  // namespace varnolith::flow_row_heights_test
