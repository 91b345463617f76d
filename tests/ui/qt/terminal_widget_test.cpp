#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "harness.hpp"
#include "ui/interactive.hpp"
#include "ui/qt/terminal_widget.hpp"

namespace varnolith::ui::qt::test {
namespace {

namespace in = terminal_input;

// A blank screen, 24 by 80 until resized, that counts who listens to it.
struct BlankScreen final : TerminalSurface {
    int rows() const override { return grid_rows; }
    int cols() const override { return grid_cols; }
    // Plain fields that no resize message changes; a test writes them to play a screen that has
    // taken on the reported grid.
    int grid_rows = 24, grid_cols = 80;
    TerminalCell cell(int, int) const override { return {}; }
    bool cursor_at(int& row, int& col) const override {
        row = col = 0;
        return true;
    }
    Color background() const override { return Color::black(); }
    std::string text(int, int, int, int) const override { return "selected"; }
    // Keyed by owner, so an owner that registers again replaces its listener and the map's size is
    // the number of distinct owners.
    void set_damage_listener(const void* owner, std::function<void()> l) override {
        listeners[owner] = std::move(l);
    }
    void clear_damage_listener(const void* owner) override { listeners.erase(owner); }
    std::map<const void*, std::function<void()>> listeners;
};

// Turns an input into text that can be compared as a message. Keys and buttons appear as their
// numbers, and the command modifier is written as "+ctrl": Ctrl+C gives "typed c+ctrl".
std::string describe(const TerminalInput& input) {
    if (const auto* k = std::get_if<in::KeyPress>(&input))
        return "key " + std::to_string(static_cast<int>(k->key)) +
               (k->modifiers.shift ? "+shift" : "");
    if (const auto* t = std::get_if<in::Typed>(&input))
        return "typed " + t->text + (t->modifiers.command ? "+ctrl" : "");
    if (const auto* p = std::get_if<in::Paste>(&input)) return "paste " + p->text;
    if (const auto* r = std::get_if<in::Resize>(&input))
        return "resize " + std::to_string(r->cols) + "x" + std::to_string(r->rows);
    if (const auto* s = std::get_if<in::Scroll>(&input))
        return "scroll " + std::to_string(s->lines);
    // Mouse is the alternative left over; std::get throws if the input holds anything else, so a
    // new kind of input needs its own branch above.
    const auto& m = std::get<in::Mouse>(input);
    return "mouse " + std::to_string(m.button) + (m.pressed ? " down" : " up");
}

// Member order matters: the screen and the flag are built before h and destroyed after it. The key
// offer captures this, so an instance must stay where it was made.
struct TerminalHarness {
    std::shared_ptr<BlankScreen> screen = std::make_shared<BlankScreen>();
    bool app_takes_key = false;
    Harness h{{400, 300}};

    TerminalHarness() {
        h.surface.set_key_offer([this](const Event&) { return app_takes_key; });
        h.show(column<Msg>({terminal<Msg>(screen)
                                .on_input([](TerminalInput i) { return Msg{describe(i)}; })
                                .id("7")}));
    }
    // Looked up anew at each call, because a rebuild can replace the widget; null when no terminal
    // has this id.
    TerminalWidget* widget() { return dynamic_cast<TerminalWidget*>(h.widget_with_id("7")); }
    El terminal_element() {
        return terminal<Msg>(screen)
            .on_input([](TerminalInput i) { return Msg{describe(i)}; })
            .id("7");
    }
    // The resize message expected for a size in pixels. The casts drop a partly visible cell: 400
    // px at 9.1 px a cell is 43 columns. It asks the widget for its cell size, so the terminal
    // must be shown.
    std::string grid_of(QSize size) const {
        const QSizeF cell = const_cast<TerminalHarness*>(this)->widget()->cell_size();
        return "resize " + std::to_string(int(size.width() / cell.width())) + "x" +
               std::to_string(int(size.height() / cell.height()));
    }
};

// The pty is told the grid the terminal is laid out to, never the size a widget has before
// layout, and only when its grid changes: a terminal built again in another place of the tree
// on a screen of its size, or laid out a few pixels smaller, tells it nothing.
TEST(TerminalWidget, TellsItsScreenOnlyTheGridItIsLaidOutTo) {
    TerminalHarness t;
    EXPECT_EQ(t.h.take(), std::vector<std::string>{t.grid_of({400, 300})});
    // Takes on the grid just reported, as a real screen would, so the terminal built next finds
    // its screen already at the right size.
    t.screen->grid_cols = int(400 / t.widget()->cell_size().width());
    t.screen->grid_rows = int(300 / t.widget()->cell_size().height());

    t.h.show(stack<Msg>({column<Msg>({t.terminal_element()}), text("over it")}));
    EXPECT_EQ(t.h.take(), std::vector<std::string>{}) << "built again at the same grid";
    const QSizeF cell = t.widget()->cell_size();
    // The smallest whole pixel size that still holds the grid. With cells of 9.1 px, 43 columns
    // need 391.3 px: 392 keeps all 43, while rounding down to 391 would leave 42 and cause a
    // message.
    t.h.surface.resize(int(std::ceil(t.screen->grid_cols * cell.width())),
                       int(std::ceil(t.screen->grid_rows * cell.height())));
    // Lets work posted by the resize run before the messages are read; otherwise an empty list
    // could just mean it had not happened yet.
    QApplication::processEvents();
    EXPECT_EQ(t.h.take(), std::vector<std::string>{}) << "within the same cells";
    t.h.surface.resize(300, 200);
    QApplication::processEvents();
    EXPECT_EQ(t.h.take(), std::vector<std::string>{t.grid_of({300, 200})});
}

TEST(TerminalWidget, ReportsItsSizeInCellsAndListensToItsScreen) {
    TerminalHarness t;
    ASSERT_TRUE(t.widget());
    const QSizeF cell = t.widget()->cell_size();
    const auto sent = t.h.take();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), "resize " + std::to_string(int(400 / cell.width())) + "x" +
                               std::to_string(int(300 / cell.height())));
    EXPECT_EQ(t.screen->listeners.count(t.widget()), 1u);
    t.h.show(column<Msg>({text("gone")}));
    // Leaving the tree must also unregister the widget, or the screen would keep a callback for an
    // owner that is gone.
    EXPECT_TRUE(t.screen->listeners.empty());
}

TEST(TerminalWidget, AFocusedTerminalTakesKeysButTheApplicationsShortcuts) {
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool app_takes;
        std::vector<std::string> sent;
    } cases[] = {
        {"letter", Qt::Key_A, Qt::NoModifier, false, {"typed a"}},
        {"tab", Qt::Key_Tab, Qt::NoModifier, false, {"key 1"}},
        {"escape", Qt::Key_Escape, Qt::NoModifier, false, {"key 3"}},
        {"ctrl_c", Qt::Key_C, Qt::ControlModifier, false, {"typed c+ctrl"}},
        {"app_shortcut", Qt::Key_K, Qt::ControlModifier, true, {}},
        {"copy_chord_stays", Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new harness for each case, so focus and the flag do not carry over.
        TerminalHarness t;
        const QPoint inside = t.widget()->mapTo(&t.h.surface, t.widget()->rect().center());
        t.h.click(inside);
        ASSERT_TRUE(t.widget()->hasFocus());
        // Discards the resize from layout and the mouse messages of the focusing click, leaving
        // only what the key sends.
        t.h.take();
        t.app_takes_key = c.app_takes;
        QTest::keyClick(QApplication::focusWidget(), c.key, c.modifiers);
        EXPECT_EQ(t.h.take(), c.sent);
    }
}

TEST(TerminalWidget, PointerAndWheelBecomeInput) {
    TerminalHarness t;
    const QPoint inside = t.widget()->mapTo(&t.h.surface, QPoint(5, 5));
    t.h.take();
    t.h.click(inside);
    EXPECT_EQ(t.h.take(), (std::vector<std::string>{"mouse 1 down", "mouse 1 up"}));
    // An angle delta of 360 is three wheel notches of 120. The event goes to the surface, not the
    // terminal, so its way to the widget under the pointer is tested too.
    QWheelEvent up(QPointF(inside), t.h.surface.mapToGlobal(QPointF(inside)), QPoint(),
                   QPoint(0, 360), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&t.h.surface, &up);
    const auto sent = t.h.take();
    ASSERT_EQ(sent.size(), 1u);
    // The prefix is seven characters long, so substr(7) is the line count; only its sign is
    // checked, not how many lines a notch scrolls.
    EXPECT_TRUE(sent[0].starts_with("scroll ")) << sent[0];
    EXPECT_GT(std::stoi(sent[0].substr(7)), 0);  // up: back into the scrollback
}

}  // namespace
}  // namespace varnolith::ui::qt::test
