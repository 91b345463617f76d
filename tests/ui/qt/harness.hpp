/*
 * Gives a test one shown window and two records to check: the messages widgets publish and the
 * events the surface reports with their status. A test shows a tree, finds a widget in it, sends
 * input at a point in surface coordinates and reads the records. Callbacks set in the constructor
 * fill both, and taking the messages leaves the events in place.
 */
#pragma once

// A surface shown offscreen, with helpers to find widgets and drive the pointer and keyboard the
// way Qt delivers them.

#include <QApplication>
#include <QTest>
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

// Depth first, testing a widget before its kids, so a matching parent wins over a matching child;
// a null start gives null.
inline NodeWidget* find_widget(NodeWidget* w, const std::function<bool(const NodeWidget&)>& match) {
    if (!w) return nullptr;
    if (match(*w)) return w;
    for (NodeWidget* kid : w->kids())
        if (NodeWidget* hit = find_widget(kid, match)) return hit;
    return nullptr;
}

// Runs the event loop until `done` holds. It waits for events instead of sleeping; the guard
// timer bounds each wait, the round count bounds the whole.
template <class F>
bool process_until(F done) {
    // The guard fires every 50 ms and wakes a wait that gets no other event, so 200 rounds wait
    // about ten seconds at most.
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
        // Qt gives keyboard focus only to widgets in the active window.
        QApplication::setActiveWindow(&surface);
    }

    void show(El tree) { surface.show_view(std::move(tree).take()); }

    NodeWidget* widget_with_text(const std::string& text) {
        return find_widget(surface.root(), [&](const NodeWidget& w) {
            return w.kind() == Kind::Text && w.node().get<TextProps>().content == text;
        });
    }
    NodeWidget* widget_with_id(const std::string& id) { return surface.find_id(id); }
    // Gives (-1, -1), a point outside the surface, when no widget shows exactly this text.
    QPoint center_of(const std::string& text) {
        NodeWidget* w = widget_with_text(text);
        return w ? w->mapTo(&surface, w->rect().center()) : QPoint(-1, -1);
    }

    // QTest takes the null point (0, 0) to mean the middle of the widget, so that corner can't be
    // pressed this way.
    void press(QPoint p) { QTest::mousePress(&surface, Qt::LeftButton, Qt::NoModifier, p); }
    void release(QPoint p) { QTest::mouseRelease(&surface, Qt::LeftButton, Qt::NoModifier, p); }
    void move(QPoint p) { QTest::mouseMove(&surface, p); }
    void click(QPoint p) {
        move(p);
        press(p);
        release(p);
    }
    std::vector<std::string> take() { return std::exchange(messages, {}); }

    Surface surface;
    std::vector<std::string> messages;
    std::vector<std::pair<Event, EventStatus>> events;
};

}  // namespace varnolith::ui::qt::test
