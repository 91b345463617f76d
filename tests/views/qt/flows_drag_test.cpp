// A drag on the flows page through the Qt renderer: a press on a card, a move over the "Start"
// area and a release there send the drag's messages in order; a release over empty lane area
// ends the drag. Between messages the state changes as the update would and the page is redrawn,
// as the run loop does.

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/message/item_status.hpp"
#include "app/state/app.hpp"
#include "ui/qt/node_widget.hpp"
#include "ui/qt/surface.hpp"
#include "views/flows/flows_view.hpp"

namespace varnolith::flows_drag_test {
namespace {

// The title reads issue.id, not id, because id has already been moved from. Position 3 comes back
// as the last value of the DragStart both tests expect.
Issue lane_item(std::string id, std::string parent) {
    Issue issue;
    issue.id = std::move(id);
    issue.title = "Task " + issue.id;
    issue.workflow.status = "todo";
    issue.scheduling.position = 3;
    issue.scheduling.flow = {std::string("F1"), std::move(parent)};
    return issue;
}

class FlowsDrag : public testing::Test {
protected:
    void SetUp() override {
        Flow flow;
        flow.id = "F1";
        flow.name = "Release";
        app.flows = {flow};
        app.issues = {lane_item("A1", "A1"), lane_item("A2", "A1")};
        Issue outside = lane_item("O1", "");
        // This issue leaves the flow that lane_item put it in, so dropping it on "Start" brings in
        // a card from outside F1.
        outside.scheduling.flow = {};
        app.issues.push_back(outside);
        surface.resize(1000, 700);
        // Messages are only collected here, not applied: the state stays as it was until
        // take_applied runs, and a test can compare the exact sequence first. Anything that does
        // not hold a Message is ignored.
        surface.set_publish([this](const ui::AnyMessage& m) {
            if (const Message* msg = m.get<Message>()) sent.push_back(*msg);
        });
        surface.show();
        QApplication::setActiveWindow(&surface);
        redraw();
    }

    // Pending events are run before returning, so positions read afterwards belong to the page
    // just drawn.
    void redraw() {
        surface.show_view(flows_view(app).take());
        QApplication::processEvents();
    }
    // As the update does for the drag messages the page sends.
    void apply(const Message& m) {
        if (const auto* start = m.get_if<msg::DragStart>())
            app.drag = DragState{start->item_id, start->source, start->source_index, std::nullopt};
        // A hover without a drag in progress changes nothing; with one, it only replaces the
        // target and keeps the item and its source.
        if (const auto* over = m.get_if<msg::DragOverFlow>(); over && app.drag)
            app.drag->target = drop_target::Flow{over->target};
        if (m.get_if<msg::DragDrop>() || m.get_if<msg::DragCancel>()) app.drag.reset();
        redraw();
    }
    std::vector<Message> take_applied() {
        // The queue is emptied before the loop, since apply redraws: a message published during
        // that redraw lands in the fresh queue for the next call instead of growing the vector
        // being walked.
        std::vector<Message> got = std::exchange(sent, {});
        for (const Message& m : got) apply(m);
        return got;
    }

    // Looks the text up in the current widget tree, so call it again after a redraw. A text that
    // is not drawn gives (-1, -1), which the tests can assert against.
    QPoint centre_of(const std::string& text) {
        ui::qt::NodeWidget* w = find(surface.root(), text);
        return w ? w->mapTo(&surface, w->rect().center()) : QPoint(-1, -1);
    }
    // Depth first and on the exact content: with a repeated text, the first one in tree order
    // wins.
    static ui::qt::NodeWidget* find(ui::qt::NodeWidget* w, const std::string& text) {
        if (!w) return nullptr;
        if (w->kind() == ui::Kind::Text && w->node().get<ui::TextProps>().content == text) return w;
        for (ui::qt::NodeWidget* kid : w->kids())
            if (ui::qt::NodeWidget* hit = find(kid, text)) return hit;
        return nullptr;
    }

    App app;
    ui::qt::Surface surface;
    std::vector<Message> sent;
};

TEST_F(FlowsDrag, PressMoveAndReleaseOverStartSendTheDragInOrder) {
    const QPoint card = centre_of("Task O1");
    ASSERT_NE(card, QPoint(-1, -1));
    QTest::mouseMove(&surface, card);
    QTest::mousePress(&surface, Qt::LeftButton, Qt::NoModifier, card);
    EXPECT_EQ(take_applied(), (std::vector<Message>{msg::DragStart{"O1", "todo", 3}}));

    // Read only after take_applied has redrawn the page with the drag in its state, so the point
    // matches what the pointer will meet.
    const QPoint start = centre_of("Start");
    ASSERT_NE(start, QPoint(-1, -1));
    // The pointer passes halfway first, then reaches the target. Nothing is applied between these
    // events, so the checks below see the whole run: the hover over the head of F1 must come
    // first, which also means the halfway point may send nothing before it.
    QTest::mouseMove(&surface, (card + start) / 2);
    QTest::mouseMove(&surface, start);
    QTest::mouseRelease(&surface, Qt::LeftButton, Qt::NoModifier, start);
    const FlowDropTarget head{std::nullopt, std::string("F1"), false};
    const std::vector<Message> got = take_applied();
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.front(), Message{msg::DragOverFlow{head}});
    EXPECT_EQ(got.back(), Message{msg::DragDrop{}});
    EXPECT_EQ(std::count(got.begin(), got.end(), Message{msg::DragCancel{}}), 0);
}

TEST_F(FlowsDrag, AReleaseOverEmptyLaneAreaCancels) {
    const QPoint card = centre_of("Task A2");
    QTest::mouseMove(&surface, card);
    QTest::mousePress(&surface, Qt::LeftButton, Qt::NoModifier, card);
    EXPECT_EQ(take_applied(), (std::vector<Message>{msg::DragStart{"A2", "todo", 3}}));

    // With the 1000 by 700 surface this is (960, 660).
    const QPoint empty(surface.width() - 40, surface.height() - 40);  // below and beside the lanes
    QTest::mouseMove(&surface, empty);
    QTest::mouseRelease(&surface, Qt::LeftButton, Qt::NoModifier, empty);
    // The whole list is compared, so the move over empty area must send nothing and the release
    // exactly one message.
    EXPECT_EQ(take_applied(), (std::vector<Message>{msg::DragCancel{}}));
    EXPECT_FALSE(app.drag);
}

}  // namespace
}  // namespace varnolith::flows_drag_test
