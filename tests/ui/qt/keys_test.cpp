#include <QLineEdit>

#include <gtest/gtest.h>

#include "harness.hpp"
#include "ui/qt/input_widgets.hpp"

namespace varnolith::ui::qt::test {
namespace {

struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool focused;
    EventStatus status;
    std::string text_after;
};

TEST(KeyRouting, KeysAnInputUsedProduceNoShortcut) {
    const KeyCase cases[] = {
        {"typing", Qt::Key_A, Qt::NoModifier, true, EventStatus::Captured, "xa"},
        {"ctrl_k_while_typing", Qt::Key_K, Qt::ControlModifier, true, EventStatus::Ignored, "x"},
        {"ctrl_a_edits", Qt::Key_A, Qt::ControlModifier, true, EventStatus::Captured, "x"},
        {"tab_moves_on", Qt::Key_Tab, Qt::NoModifier, true, EventStatus::Ignored, "x"},
        {"escape_unfocuses", Qt::Key_Escape, Qt::NoModifier, true, EventStatus::Captured, "x"},
        {"no_focus", Qt::Key_A, Qt::NoModifier, false, EventStatus::Ignored, "x"},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.show(column<Msg>(
            {text_input<Msg>("", "x").id("in").on_input([](std::string t) { return Msg{t}; })}));
        auto* edit =
            qobject_cast<QLineEdit*>(dynamic_cast<InputWidget*>(h.widget_with_id("in"))->native());
        if (c.focused) {
            h.surface.focus_id("in");
            edit->end(false);
        } else {
            h.surface.setFocus();
        }
        h.events.clear();
        QTest::keyClick(QApplication::focusWidget(), c.key, c.modifiers);
        // The press of the key itself; a held modifier arrives as a key press of its own first.
        auto it = std::find_if(h.events.begin(), h.events.end(), [](const auto& e) {
            const auto* p = std::get_if<event::KeyPressed>(&e.first);
            return p && (p->key.named || !p->key.text.empty());
        });
        ASSERT_NE(it, h.events.end());
        const auto* press = std::get_if<event::KeyPressed>(&it->first);
        EXPECT_EQ(it->second, c.status);
        EXPECT_EQ(press->modifiers.command, c.modifiers.testFlag(Qt::ControlModifier));
        EXPECT_EQ(edit->text().toStdString(), c.text_after);
        if (c.key == Qt::Key_Escape) {
            EXPECT_FALSE(edit->hasFocus());
        }
    }
}

TEST(KeyRouting, EnterSubmitsAndTypingSendsTheWholeText) {
    Harness h;
    h.show(column<Msg>({text_input<Msg>("", "ab")
                            .id("in")
                            .on_input([](std::string t) { return Msg{"input " + t}; })
                            .on_submit(Msg{"submit"})}));
    h.surface.focus_id("in");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(h.take(), (std::vector<std::string>{"input abc", "submit"}));
}

}  // namespace
}  // namespace varnolith::ui::qt::test
