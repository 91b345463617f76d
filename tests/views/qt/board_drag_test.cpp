/*
 * Drives the board with simulated mouse input and checks which drag messages result and how the
 * cards end up. The helper class keeps application state and a real widget surface together: an
 * input makes widgets send messages, these are queued, applied to the state and logged, and the
 * board is then drawn again from the new state. Positions for the next input must be looked up
 * after that redraw, since drop zones exist only once a drag has begun. The tests cover a drop, a
 * cancelled drag and a press that is no drag.
 */
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/message/item_editor.hpp"
#include "app/message/item_status.hpp"
#include "app/state/app.hpp"
#include "app/subscriptions/drag_release.hpp"
#include "app/update/update.hpp"
#include "ui/qt/node_widget.hpp"
#include "ui/qt/surface.hpp"
#include "views/board/board_view.hpp"

namespace varnolith::test {
namespace {

constexpr Date today{2027, 3, 1};

// Two cards in one column. The second gets position 1, behind the first, which keeps its initial
// position.
App two_card_board() {
    App app;
    for (const char* id : {"PQ-1", "PQ-2"}) {
        Issue issue;
        issue.id = id;
        issue.title = std::string("Card ") + id;
        issue.workflow.status = "todo";
        app.issues.push_back(std::move(issue));
    }
    app.issues[1].scheduling.position = 1;
    return app;
}

// Returns the first match, looking at a widget before its children. A null start is allowed and
// gives null.
ui::qt::NodeWidget* find_widget(ui::qt::NodeWidget* w,
                                const std::function<bool(const ui::qt::NodeWidget&)>& match) {
    if (!w) return nullptr;
    if (match(*w)) return w;
    for (ui::qt::NodeWidget* kid : w->kids())
        if (ui::qt::NodeWidget* hit = find_widget(kid, match)) return hit;
    return nullptr;
}

// The run loop in small: the board drawn from the state, every message the widgets send applied
// after each input, and a release that no drop area took ending the drag as the subscription does.
class BoardUnderPointer {
public:
    // Both callbacks capture this object, so it must stay at its address while the surface lives.
    // They only queue; the state changes in pass(), after the input has been delivered.
    explicit BoardUnderPointer(App app) : app_(std::move(app)) {
        surface_.resize(1200, 700);
        surface_.set_publish([this](const ui::AnyMessage& m) {
            if (const Message* msg = m.get<Message>()) sent_.push_back(*msg);
        });
        surface_.set_event_sink([this](const ui::Event& e, ui::EventStatus status) {
            // Outside a drag no release can cancel anything. The state is only updated in pass(),
            // so during a release the drag still counts as active here.
            if (!app_.drag) return;
            if (auto m = drag_release_filter(e, status)) cancels_.push_back(std::move(*m));
        });
        surface_.show();
        pass();
    }

    const App& app() const { return app_; }
    // Returns the full history. The queue with the similar name is emptied on every pass.
    const std::vector<Message>& sent() const { return log_; }

    QPoint centre_of_text(const std::string& text) {
        return centre(find_widget(surface_.root(), [&](const ui::qt::NodeWidget& w) {
            return w.node().kind == ui::Kind::Text && w.node().get<ui::TextProps>().content == text;
        }));
    }
    // A drop zone has no text to search for, so it is recognised by the message it would send when
    // the pointer enters it.
    QPoint centre_of_zone(const std::string& status, std::int32_t index) {
        return centre(find_widget(surface_.root(), [&](const ui::qt::NodeWidget& w) {
            if (w.node().kind != ui::Kind::MouseArea) return false;
            const Message* m = w.node().get<ui::MouseAreaProps>().on_enter.get<Message>();
            const auto* over = m ? m->get_if<msg::DragOverItem>() : nullptr;
            return over && over->status == status && over->position == index;
        }));
    }

    void move(QPoint p) {
        QTest::mouseMove(&surface_, p);
        pass();
    }
    void press(QPoint p) {
        QTest::mousePress(&surface_, Qt::LeftButton, Qt::NoModifier, p);
        pass();
    }
    void release(QPoint p) {
        QTest::mouseRelease(&surface_, Qt::LeftButton, Qt::NoModifier, p);
        pass();
    }

private:
    static QPoint centre(ui::qt::NodeWidget* w) {
        // A missing widget is reported as a failure, and the point outside the window lets the
        // test go on without using a null pointer.
        EXPECT_NE(w, nullptr);
        return w ? w->mapTo(w->window(), w->rect().center()) : QPoint(-1, -1);
    }
    // One turn of the loop: deliver pending events, apply the queued messages, draw the board
    // again, then process events once more so that the new widgets are in place before their
    // centres are asked for.
    void pass() {
        QApplication::processEvents();
        // The widgets' messages are applied before the subscription's.
        std::vector<Message> all = std::exchange(sent_, {});
        // Exchanging the queues with empty ones keeps a message from being applied twice. After a
        // release over a zone, the drop thus comes ahead of anything the subscription adds.
        for (Message& m : std::exchange(cancels_, {})) all.push_back(std::move(m));
        for (Message& m : all) {
            // Logged as a copy first, because the next statement moves the message away.
            log_.push_back(m);
            (void)app_update(app_, std::move(m));
        }
        surface_.show_view(board_view(app_, today).take());
        QApplication::processEvents();
    }

    App app_;
    ui::qt::Surface surface_;
    std::vector<Message> sent_, cancels_, log_;
};

// Which of the drag messages arrived, in order.
std::vector<std::string> drag_messages(const std::vector<Message>& sent) {
    std::vector<std::string> names;
    for (const Message& m : sent) {
        if (m.get_if<msg::DragStart>()) names.push_back("start");
        if (const auto* over = m.get_if<msg::DragOverItem>())
            names.push_back("over " + over->status + ":" + std::to_string(over->position));
        if (m.get_if<msg::DragDrop>()) names.push_back("drop");
        if (m.get_if<msg::DragCancel>()) names.push_back("cancel");
    }
    return names;
}

TEST(BoardDrag, PressOnACardMoveOverAZoneReleaseDropsThere) {
    BoardUnderPointer board(two_card_board());
    const QPoint card = board.centre_of_text("[PQ-2]");
    board.move(card);
    board.press(card);
    // The test must stop here without a drag, since the zone searched for next would not exist.
    ASSERT_TRUE(board.app().drag);
    // Zones appeared with the drag: the one above the first card.
    const QPoint zone = board.centre_of_zone("todo", 0);
    board.move((card + zone) / 2);
    board.move(zone);
    board.release(zone);

    const auto names = drag_messages(board.sent());
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(names.front(), "start");
    // Other zones may be crossed on the way, so only the order is required: the wanted zone is
    // entered, and a drop follows it.
    const auto over = std::find(names.begin(), names.end(), "over todo:0");
    ASSERT_NE(over, names.end());
    EXPECT_NE(std::find(over, names.end(), "drop"), names.end());
    EXPECT_FALSE(board.app().drag);
    // PQ-2 moves from 1 to 0 and pushes PQ-1 from 0 to 1.
    EXPECT_EQ(board.app().issues[1].scheduling.position, 0u);
    EXPECT_EQ(board.app().issues[0].scheduling.position, 1u);
}

TEST(BoardDrag, AReleaseBesideTheColumnsCancels) {
    BoardUnderPointer board(two_card_board());
    const QPoint card = board.centre_of_text("[PQ-1]");
    board.move(card);
    board.press(card);
    // Below the short column: the page, not a column.
    const QPoint beside(card.x(), 650);
    board.move(beside);
    board.release(beside);

    const auto names = drag_messages(board.sent());
    // The exact list also shows that the way down entered no zone and that no drop was sent.
    EXPECT_EQ(names, (std::vector<std::string>{"start", "cancel"}));
    EXPECT_FALSE(board.app().drag);
    EXPECT_EQ(board.app().issues[0].scheduling.position, 0u);
}

TEST(BoardDrag, APressOnViewOpensTheItemAndStartsNoDrag) {
    BoardUnderPointer board(two_card_board());
    const QPoint view = board.centre_of_text("View");
    board.move(view);
    board.press(view);
    board.release(view);
    EXPECT_TRUE(drag_messages(board.sent()).empty());
    const auto& sent = board.sent();
    // Exactly one: the press and the release together must not open the item twice.
    EXPECT_EQ(std::count_if(sent.begin(), sent.end(),
                            [](const Message& m) { return m.get_if<msg::OpenItem>() != nullptr; }),
              1);
}

}  // namespace
}  // namespace varnolith::test
