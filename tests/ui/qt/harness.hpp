#pragma once

// A surface shown offscreen, with helpers to find widgets and drive the pointer and keyboard the
// way Qt delivers them.

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <string>
#include <utility>
#include <vector>

#include "ui/element.hpp"
#include "ui/qt/node_widget.hpp"
#include "ui/qt/surface.hpp"

namespace varnolith::ui::qt::test {

struct Msg {
    std::string what;
    friend bool operator==(const Msg&, const Msg&) = default;
};
using El = Element<Msg>;

inline NodeWidget* find_widget(NodeWidget* w, const std::function<bool(const NodeWidget&)>& match) {
    if (!w) return nullptr;
    if (match(*w)) return w;
    for (NodeWidget* kid : w->kids())
        if (NodeWidget* hit = find_widget(kid, match)) return hit;
    return nullptr;
}

// Where the text cursor of a line input or an editor stands at `index` (UTF-16), on the screen.
inline QPoint cursor_spot(QWidget* input, int index) {
    if (auto* edit = qobject_cast<QTextEdit*>(input)) {
        QTextCursor at(edit->document());
        at.setPosition(index);
        return edit->viewport()->mapToGlobal(edit->cursorRect(at).center());
    }
    auto* line = qobject_cast<QLineEdit*>(input);
    const int keep = line->cursorPosition();
    line->setCursorPosition(index);
    const QRect cursor = line->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    line->setCursorPosition(keep);
    return line->mapToGlobal(cursor.center());
}

// Runs the event loop until `done` holds. It waits for events instead of sleeping; the guard
// timer bounds each wait, the round count bounds the whole.
template <class F>
bool process_until(F done) {
    QTimer guard;
    guard.start(50);
    for (int round = 0; round < 200 && !done(); ++round)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return done();
}

class Harness {
public:
    explicit Harness(QSize size = {400, 300}) {
        surface.resize(size);
        surface.set_publish([this](const AnyMessage& m) {
            if (const Msg* msg = m.get<Msg>()) messages.push_back(msg->what);
        });
        surface.set_event_sink(
            [this](const Event& e, EventStatus s) { events.emplace_back(e, s); });
        surface.show();
        QApplication::setActiveWindow(&surface);
    }

    void show(El tree) { surface.show_view(std::move(tree).take()); }

    NodeWidget* widget_with_text(const std::string& text) {
        return find_widget(surface.root(), [&](const NodeWidget& w) {
            return w.kind() == Kind::Text && w.node().get<TextProps>().content == text;
        });
    }
    NodeWidget* widget_with_id(const std::string& id) { return surface.find_id(id); }
    QPoint center_of(const std::string& text) {
        NodeWidget* w = widget_with_text(text);
        return w ? w->mapTo(&surface, w->rect().center()) : QPoint(-1, -1);
    }

    void press(QPoint p, Qt::KeyboardModifiers keys = Qt::NoModifier) {
        QTest::mousePress(&surface, Qt::LeftButton, keys, p);
    }
    void release(QPoint p, Qt::KeyboardModifiers keys = Qt::NoModifier) {
        QTest::mouseRelease(&surface, Qt::LeftButton, keys, p);
    }
    void move(QPoint p) { QTest::mouseMove(&surface, p); }
    void click(QPoint p, Qt::KeyboardModifiers keys = Qt::NoModifier) {
        move(p);
        press(p, keys);
        release(p, keys);
    }
    // What Qt sends for a double click: the second press is followed by a double click event.
    void double_click(QPoint p) {
        click(p);
        press(p);
        QTest::mouseDClick(&surface, Qt::LeftButton, Qt::NoModifier, p);
        release(p);
    }
    void drag(QPoint from, QPoint to) {
        move(from);
        press(from);
        move((from + to) / 2);
        move(to);
        release(to);
    }
    std::vector<std::string> take() { return std::exchange(messages, {}); }

    Surface surface;
    std::vector<std::string> messages;
    std::vector<std::pair<Event, EventStatus>> events;
};

}  // namespace varnolith::ui::qt::test
