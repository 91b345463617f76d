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

namespace varnolith::flow_row_heights_test {
namespace {

Issue item(std::string id, std::optional<std::string> flow, std::optional<std::string> parent) {
    Issue issue;
    issue.id = std::move(id);
    issue.title = "A title long enough to be cut on the card";
    issue.scheduling.flow = {std::move(flow), std::move(parent)};
    return issue;
}

std::shared_ptr<const FlowLaneInputs> inputs(TextSize size, bool dragging) {
    auto in = std::make_shared<FlowLaneInputs>();
    Flow full;
    full.id = "F1";
    full.name = "Release";
    Flow empty;
    empty.id = "F2";
    empty.name = "Later";
    std::vector<WorkItem> items;
    for (int i = 1; i <= 5; ++i)
        items.emplace_back(
            item("A" + std::to_string(i), "F1", i == 1 ? "A1" : "A" + std::to_string(i - 1)));
    items.emplace_back(item("R", std::nullopt, "R"));
    items.emplace_back(item("S", std::nullopt, "R"));
    items.emplace_back(item("O", std::nullopt, std::nullopt));
    in->lanes = collect_flow_lanes(std::move(items), std::vector<Flow>{full, empty});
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
                const auto& rows = lanes.node().get<ui::LazyColumnProps>();
                for (std::size_t i = 0; i < rows.count; ++i) {
                    SCOPED_TRACE(i);
                    surface.show_view(ui::column<Message>({ui::Element<Message>(rows.build(i))})
                                          .width(ui::Fill)
                                          .take());
                    QApplication::processEvents();
                    ui::qt::NodeWidget* row = surface.root()->kids().at(0);
                    const float natural =
                        row->layout(ui::layout::Limits::loose({668, ui::unbounded})).height;
                    EXPECT_LE(natural, rows.height_of(i) + 0.01f);
                    EXPECT_GE(natural, rows.height_of(i) - 1.0f);
                }
            }
}

}  // namespace
}  // namespace varnolith::flow_row_heights_test
