/*
 * Checks the rendered text editor against the QTextEdit inside it: line heights, a height that
 * follows the text, scrolling and typing. EditorTest shows one editor and keeps pointers to its
 * widgets, so that tests can compare them with the expected numbers. BoundEditor goes further and
 * feeds each reported action back into the content before it shows the view again. The wheel test
 * puts editors inside a scrolling panel and checks which of them moves.
 */
#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "harness.hpp"
#include "ui/qt/input_widgets.hpp"
#include "ui/qt/scrollable_widget.hpp"

namespace varnolith::ui::qt::test {
namespace {

// The id is the one that show() and the scroll calls look up, and the padding of 5 accounts for
// the 10 added to heights below. The handler drops the action, so typed text lives in the
// QTextEdit alone.
TextEditor<Msg> editor(const std::string& text, float size, float line_height) {
    return text_editor<Msg>(EditorContent(text))
        .id("notes")
        .size(size)
        .line_height(line_height)
        .padding(5)
        .on_action([](EditorAction) { return Msg{"edit"}; });
}

struct EditorTest : ::testing::Test {
    // Run this before using `widget` or `edit`, and again after each change of tree, because both
    // are looked up in the tree just shown. The width of 220 is what makes long paragraphs wrap.
    void show(El tree) {
        h.show(column<Msg>({std::move(tree)}).width(220));
        widget = dynamic_cast<InputWidget*>(h.widget_with_id("notes"));
        ASSERT_NE(widget, nullptr);
        edit = qobject_cast<QTextEdit*>(widget->native());
        ASSERT_NE(edit, nullptr);
    }
    // Where each paragraph starts, as the editor draws it.
    std::vector<float> block_tops() const {
        // A text block is one paragraph, however many lines it wraps onto. The tops are in
        // document coordinates, so scrolling does not change them.
        std::vector<float> tops;
        const auto* layout = edit->document()->documentLayout();
        for (QTextBlock b = edit->document()->begin(); b.isValid(); b = b.next())
            tops.push_back(float(layout->blockBoundingRect(b).top()));
        return tops;
    }
    // Includes wrapped lines but not the padding that the widget adds around the text.
    float text_height() const {
        return float(edit->document()->documentLayout()->documentSize().height());
    }

    Harness h;
    InputWidget* widget = nullptr;
    QTextEdit* edit = nullptr;
};

TEST_F(EditorTest, LinesAreTheirLineHeightApartAlsoOnesTypedLater) {
    struct Case {
        const char* name;
        // line_px is size times line_height, for instance 14 * 1.3 = 18.2.
        float size, line_height, line_px;
    };
    for (const Case& c : {Case{"default", 16, default_line_height, 20.8f},
                          Case{"form_editor", 14, 1.3f, 18.2f}, Case{"loose", 20, 1.5f, 30}}) {
        SCOPED_TRACE(c.name);
        show(editor("one\ntwo", c.size, c.line_height).height(200));
        h.surface.focus_id("notes");
        // Return at the very end opens a third paragraph, one the view was not shown with, and it
        // must get the same line height.
        edit->moveCursor(QTextCursor::End);
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClicks(edit, "three");
        const std::vector<float> tops = block_tops();
        ASSERT_EQ(tops.size(), 3u);
        // In the default case the tops should be near 0, 20.8 and 41.6; half a pixel is allowed
        // for rounding.
        for (std::size_t i = 0; i < tops.size(); ++i)
            EXPECT_NEAR(tops[i], float(i) * c.line_px, 0.5f);
        // Takes the editor out of the tree, so the next case does not start from this one's typed
        // text. Until show() runs again, `widget` and `edit` must not be used.
        h.show(text("reset"));
    }
}

TEST_F(EditorTest, AnEditorOfItsTextsHeightCountsWrappedLines) {
    const std::string long_paragraph =
        "a paragraph long enough to wrap onto several lines of a narrow editor";
    struct Case {
        const char* name;
        std::string text;
        int min_lines;  // at least: a long paragraph takes more lines than it has breaks
    };
    for (const Case& c :
         {Case{"empty", "", 1}, Case{"one_line", "short", 1}, Case{"two_paragraphs", "one\ntwo", 2},
          Case{"wrapped_paragraph", long_paragraph, 3},
          Case{"wrapped_and_broken", long_paragraph + "\nend", 4}}) {
        SCOPED_TRACE(c.name);
        // No height is set here, unlike in the tests that scroll, so the editor takes its height
        // from its text.
        show(editor(c.text, 16, 1.3f));
        h.surface.relayout();
        // The editor is exactly as high as the text it shows, so nothing hides or scrolls.
        EXPECT_GE(text_height(), float(c.min_lines) * 20.8f - 0.5f);
        // Widget heights are whole pixels, so the text's height is rounded up before the 5 px of
        // padding above and below are added.
        EXPECT_EQ(widget->height(), int(std::ceil(text_height())) + 10);
        // A maximum of 0 means there is no position to scroll to.
        EXPECT_EQ(edit->verticalScrollBar()->maximum(), 0);
        h.show(text("reset"));
    }
}

TEST_F(EditorTest, ItGrowsAsTheUserTypesPastTheLineEnd) {
    show(editor("", 16, 1.3f));
    h.surface.relayout();
    const int one_line = widget->height();
    h.surface.focus_id("notes");
    // No break is typed, so the editor can grow only because the paragraph wraps.
    QTest::keyClicks(edit, "words typed until they no longer fit on the first line");
    // The new height is read after this call, which lays the tree out again with the typed text.
    h.surface.relayout();
    EXPECT_GT(widget->height(), one_line);
    EXPECT_EQ(widget->height(), int(std::ceil(text_height())) + 10);
}

TEST_F(EditorTest, ScrollsByWholeLinesById) {
    std::string lines;
    // Each line ends in a break, so an empty line follows the last one.
    for (int i = 0; i < 20; ++i) lines += "line " + std::to_string(i) + "\n";
    show(editor(lines, 20, 1.3f).height(100));  // 26 px a line, 21 lines
    h.surface.relayout();
    QScrollBar* bar = edit->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), 0);  // the first line shows whole
    struct Step {
        const char* name;
        // Positive counts scroll down, negative ones up.
        float lines;
        int value;
        // What scroll_lines should return: false when the position stays as it was.
        bool moved;
    };
    // The steps share one editor, and each starts where the one before stopped: 3 * 26 = 78, then
    // one line back to 52. Counts beyond either end stop there, so the order of the steps matters.
    for (const Step& s :
         {Step{"three_down", 3, 78, true}, Step{"one_up", -1, 52, true},
          Step{"past_the_end", 1000, bar->maximum(), true},
          Step{"before_the_start", -1000, 0, true}, Step{"at_the_start_already", -1, 0, false}}) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(h.surface.scroll_lines("notes", s.lines), s.moved);
        EXPECT_EQ(bar->value(), s.value);
    }
    // An unknown id is no error: the call reports that nothing moved.
    EXPECT_FALSE(h.surface.scroll_lines("no such editor", 1));
}

TEST_F(EditorTest, TheWheelScrollsAnEditorWithoutABarToSee) {
    std::string lines;
    for (int i = 0; i < 20; ++i) lines += "line " + std::to_string(i) + "\n";
    show(editor(lines, 20, 1.3f).height(100));
    h.surface.relayout();
    QScrollBar* bar = edit->verticalScrollBar();
    EXPECT_FALSE(bar->isVisible());
    // Qt brings the wheel to the surface: the editor's widget lets the pointer through.
    const QPointF at = widget->mapTo(&h.surface, QPointF(20, 20));
    // An angle delta of 120 is one notch of a common wheel; the minus sign turns it towards the
    // user, which scrolls down.
    QWheelEvent wheel(at, h.surface.mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // Drops what was recorded while the editor was shown, so that the count below is the wheel's
    // alone.
    h.events.clear();
    QApplication::sendEvent(&h.surface, &wheel);
    EXPECT_GT(bar->value(), 0);
    // Reported once, as used.
    ASSERT_EQ(h.events.size(), 1u);
    EXPECT_EQ(h.events[0].second, EventStatus::Captured);
}

// The editor as the run loop drives it: each reported action is applied to the content the view
// shows, and the view is shown again before the next key.
struct BoundEditor {
    BoundEditor() { show(); }
    void show() {
        h.show(column<Msg>({text_editor<Msg>(content)
                                .id("notes")
                                .size(13)
                                .line_height(1.3f)
                                .height(200)
                                .on_action([this](EditorAction a) {
                                    // The action is only queued here and applied by key() once the
                                    // key event is over. The handler holds `this`, so a
                                    // BoundEditor must not be copied or moved while its view is
                                    // shown.
                                    actions.push_back(std::move(a));
                                    return Msg{"edit"};
                                })})
                   .width(300));
    }
    void key(Qt::Key k) {
        // The key goes to whichever widget has the focus, so the caller has to focus the editor
        // first.
        QTest::keyClick(QApplication::focusWidget(), k, Qt::NoModifier);
        // The exchange empties the queue before anything is applied, so no action is applied a
        // second time at the next key.
        for (const EditorAction& a : std::exchange(actions, {})) content.apply(a);
        // Shows the changed content, so the next key meets an editor already matched with the
        // state.
        show();
    }
    QTextEdit* edit() {
        // Looked up at each call and not stored, since every key shows the view again.
        return qobject_cast<QTextEdit*>(
            dynamic_cast<InputWidget*>(h.widget_with_id("notes"))->native());
    }

    // Declared before the harness: its widgets may still report while they are destroyed.
    EditorContent content;
    std::vector<EditorAction> actions;
    Harness h;
};

// Every Return is a line break, also one typed on an empty last line: the state and the editor
// both hold each, and every new line keeps the editor's line height.
TEST(EditorKeys, EveryReturnBreaksTheLine) {
    const struct {
        const char* name;
        std::vector<Qt::Key> keys;
        std::string text;
    } cases[] = {
        {"after_text", {Qt::Key_A, Qt::Key_B, Qt::Key_Return, Qt::Key_Return}, "ab\n\n"},
        {"three_in_a_row",
         {Qt::Key_A, Qt::Key_Return, Qt::Key_Return, Qt::Key_Return, Qt::Key_B},
         "a\n\n\nb"},
        {"on_an_empty_editor", {Qt::Key_Return, Qt::Key_Return}, "\n\n"},
        {"enter_key", {Qt::Key_A, Qt::Key_Enter, Qt::Key_Enter}, "a\n\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new editor, content and harness for each case, so no text carries over.
        BoundEditor e;
        e.h.surface.focus_id("notes");
        for (Qt::Key k : c.keys) e.key(k);
        EXPECT_EQ(e.content.text(), c.text);
        // Qt gives the paragraph breaks back as "\n", so the same string can be checked against
        // state and widget. A break lost on either side fails one of the two checks.
        EXPECT_EQ(e.edit()->toPlainText().toStdString(), c.text);
        // Each block must carry 13 * 1.3 = 16.9 px, also the empty ones that Return opened.
        for (QTextBlock b = e.edit()->document()->begin(); b.isValid(); b = b.next())
            EXPECT_FLOAT_EQ(float(b.blockFormat().lineHeight()), 13 * 1.3f) << b.blockNumber();
    }
}

// One notch moves 60 px wherever the pointer is: over the panel, over an editor that scrolls
// (it moves first), and over one that has nothing (more) to scroll, which leaves it to the panel.
TEST(EditorWheel, ANotchMovesTheSameDistanceAndFallsThroughToThePanel) {
    // Far more lines than fit into 100 px, so this editor can scroll, while the two lines of the
    // other one cannot.
    std::string long_text;
    for (int i = 0; i < 40; ++i) long_text += "line " + std::to_string(i) + "\n";
    struct Case {
        const char* name;
        const char* over;  // the id under the pointer, or "" for the panel's own space
        bool to_editor;    // delivered to the editor's viewport, as an X server does
        int notches;
        // Expected offsets in pixels after all notches, at 60 a notch.
        float panel, editor;
    };
    const Case cases[] = {
        {"panel", "", false, 1, 60, 0},
        {"short_editor", "short", false, 1, 60, 0},
        {"short_editor_direct", "short", true, 1, 60, 0},
        {"long_editor", "long", false, 1, 0, 60},
        {"long_editor_direct", "long", true, 2, 0, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h{QSize(300, 300)};
        auto make = [](const char* id, const std::string& text) {
            return text_editor<Msg>(EditorContent(text))
                .id(id)
                .size(14)
                .height(Fixed(100))
                .on_action([](EditorAction) { return Msg{"edit"}; });
        };
        // The children need 40 + 100 + 20 + 100 + 900 = 1160 px in a panel of 300, so the panel
        // can scroll, and both editors are in view at the start.
        h.show(scrollable<Msg>(column<Msg>({space(Fill, Fixed(40)), make("short", "two\nlines"),
                                            space(Fill, Fixed(20)), make("long", long_text),
                                            space(Fill, Fixed(900))})
                                   .width(Fill))
                   .id("panel")
                   .height(Fixed(300)));
        // The points below are mapped from widget positions, so the layout has to be settled
        // first.
        h.surface.relayout();
        QApplication::processEvents();
        auto* panel = dynamic_cast<ScrollableWidget*>(h.widget_with_id("panel"));
        ASSERT_NE(panel, nullptr);
        QWidget* target = &h.surface;
        // Unless a case names an editor, the pointer is in the 40 px of space above both.
        QPointF at(150, 20);
        QTextEdit* long_edit = nullptr;
        if (auto* w = dynamic_cast<InputWidget*>(h.widget_with_id("long")))
            long_edit = qobject_cast<QTextEdit*>(w->native());
        ASSERT_NE(long_edit, nullptr);
        if (*c.over) {
            auto* w = dynamic_cast<InputWidget*>(h.widget_with_id(c.over));
            ASSERT_NE(w, nullptr);
            at = w->mapTo(&h.surface, QPointF(20, 20));
            // A QTextEdit receives wheel input through its viewport, a child widget, so direct
            // delivery has to aim there.
            if (c.to_editor) target = qobject_cast<QTextEdit*>(w->native())->viewport();
        }
        for (int i = 0; i < c.notches; ++i) {
            // A wheel event carries its position in the receiver's coordinates, so a point on the
            // surface must be mapped when the viewport is the target.
            const QPointF local =
                target == &h.surface ? at : QPointF(target->mapFrom(&h.surface, at.toPoint()));
            QWheelEvent wheel(local, h.surface.mapToGlobal(at), {}, {0, -120}, Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            // Gives the notches the times 1, 2 and so on; otherwise they would all carry the same
            // timestamp.
            wheel.setTimestamp(quint64(i) + 1);
            QApplication::sendEvent(target, &wheel);
        }
        // Both offsets are checked because a notch belongs to one of them: two notches over the
        // long editor give 120 there and leave the panel at 0.
        EXPECT_FLOAT_EQ(panel->offset().y, c.panel);
        EXPECT_EQ(long_edit->verticalScrollBar()->value(), int(c.editor));
    }
}

}  // namespace
}  // namespace varnolith::ui::qt::test
