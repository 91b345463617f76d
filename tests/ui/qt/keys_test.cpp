/*
 * Checks where a key press ends up: in the focused text input, in the surface's event sink, or in
 * both. The tests focus a field by id, send keys to whatever widget Qt says has the focus, and
 * compare the status reported for the press, the text left in the field and the messages
 * published. The last test puts layers over a page and follows the focus through them. Each test
 * builds its own harness, so focus and records don't carry over between tests.
 */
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
    // When false the surface itself holds the focus, so the key never passes through the field.
    bool focused;
    // Captured means the input used the key; Ignored leaves it free to act as a shortcut.
    EventStatus status;
    std::string text_after;
};

TEST(KeyRouting, KeysAnInputUsedProduceNoShortcut) {
    // The field starts as "x" with the cursor at its end. Typing a gives "xa" and is captured,
    // while Ctrl+K leaves "x" and is ignored. Ctrl+A is captured though the text stays the same,
    // so the status can't be judged from the text alone.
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
            // Puts the cursor after the "x" with nothing selected; otherwise the typed letter
            // could land before it or replace it.
            edit->end(false);
        } else {
            h.surface.setFocus();
        }
        // Drops what showing and focusing reported, so the search below finds only events of this
        // key.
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

// Each edit reports the full content rather than the typed letter: "ab" and then c gives "input
// abc". Return adds only the submit message, with no second input message.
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

TEST(KeyRouting, EscapeInAFieldSendsItsEscapeMessageAfterUnfocusing) {
    Harness h;
    h.show(column<Msg>(
        {text_input<Msg>("", "q")
             .id("in")
             .on_input([](std::string t) { return Msg{t}; })
             .on_escape(Msg{"close"}),
         text_input<Msg>("", "").id("plain").on_input([](std::string t) { return Msg{t}; })}));
    // Both fields give the focus back to the surface, but only the one with an escape message
    // publishes anything; neither sends an input message, as Escape changes no text.
    for (const char* id : {"in", "plain"}) {
        SCOPED_TRACE(id);
        h.take();
        h.surface.focus_id(id);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_EQ(QApplication::focusWidget(), &h.surface);
        EXPECT_EQ(h.take(), std::string(id) == "in" ? std::vector<std::string>{"close"}
                                                    : std::vector<std::string>{});
    }
}

// A page with a field, and over it, while `open`, a layer whose backdrop covers the window with a
// card of two fields; a toast-like layer above it holds a third field that only lays out.
El page_under_dialog(bool open) {
    // The handler keeps the id pointer, not a copy of the characters, so ids must outlive the
    // tree, as string literals do.
    const auto field = [](const char* id) {
        return text_input<Msg>("", "").id(id).on_input(
            [id](std::string t) { return Msg{std::string(id) + " " + t}; });
    };
    std::vector<El> layers{column<Msg>({field("behind")}).width(Fill).height(Fill)};
    if (open) {
        auto backdrop = button<Msg>(text("")).width(Fill).height(Fill).on_press(Msg{"backdrop"});
        auto card = container<Msg>(column<Msg>({field("first"), field("second")}).width(200))
                        .width(Fill)
                        .height(Fill)
                        .center_x()
                        .center_y();
        // The card comes after the backdrop and so lies above it.
        layers.push_back(stack<Msg>({std::move(backdrop), std::move(card)}));
        layers.push_back(container<Msg>(field("above")).width(Fill).height(Fill).align_y(End));
    }
    return stack<Msg>(std::move(layers));
}

// While a layer covers the window, Tab and Shift+Tab cycle over it and the layers above it only,
// and a field it covers loses the keys: typing reaches nothing behind it.
TEST(KeyRouting, ACoveringLayerKeepsTheKeysToItself) {
    Harness h;
    h.show(page_under_dialog(false));
    // The field must have the focus before the layer opens, since the test is about taking it
    // away.
    h.surface.focus_id("behind");
    h.show(page_under_dialog(true));
    EXPECT_EQ(QApplication::focusWidget(), &h.surface) << "the covered field lost the keys";
    h.take();
    // Had the covered field kept the keys, messages starting with "behind" would show up here.
    QTest::keyClicks(QApplication::focusWidget(), "ab");
    EXPECT_EQ(h.take(), std::vector<std::string>{});

    // The focus is on a native widget inside the input's node, so the id is found by ancestry. Ids
    // that aren't in the current tree are skipped, and "none" means no field has the focus.
    const auto focused_id = [&] {
        for (const char* id : {"behind", "first", "second", "above"})
            if (NodeWidget* w = h.widget_with_id(id);
                w && w->isAncestorOf(QApplication::focusWidget()))
                return std::string(id);
        return std::string("none");
    };
    std::vector<std::string> order;
    // Four steps over three fields: the fourth must wrap to "first" without stopping at "behind".
    for (int i = 0; i < 4; ++i) {
        h.surface.focus_next();
        order.push_back(focused_id());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "above", "first"}));
    h.surface.focus_previous();
    EXPECT_EQ(focused_id(), "above");
    // From "above" three steps back visit "second" and "first" and wrap to "above" again.
    h.surface.focus_previous();
    h.surface.focus_previous();
    h.surface.focus_previous();
    EXPECT_EQ(focused_id(), "above") << "Shift+Tab wraps within the layers too";

    // The focused field goes away with its layer, so the next step has to find its start in the
    // page alone.
    h.show(page_under_dialog(false));
    h.surface.focus_next();
    EXPECT_EQ(focused_id(), "behind") << "once the layer is gone the page takes keys again";
}

}  // namespace
}  // namespace varnolith::ui::qt::test
