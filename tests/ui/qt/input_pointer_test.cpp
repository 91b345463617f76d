// The pointer in text inputs and editors: a press places the cursor where it is, a drag selects,
// a double click selects a word, a triple click the line or paragraph, Shift extends; on the click
// that focuses the field and on later ones. An editor whose content the state holds reports each
// move, so the next pass keeps what the pointer did.

#include <QLineEdit>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "harness.hpp"
#include "ui/qt/input_widgets.hpp"

namespace varnolith::ui::qt::test {
namespace {

enum class Field { Line, Editor };

// UTF-16 positions below; the editor's accented letter is two bytes in the state's text.
constexpr const char* line_text = "alpha beta gamma";
constexpr const char* editor_text = "first line\nthe café menu";

// One input of either kind with the state behind it: what the widget reports is kept as
// pending messages and applied by `update`, which then runs a view pass as the run loop does.
struct Form {
    explicit Form(Field field) : kind(field) {
        show();
        auto* input = dynamic_cast<InputWidget*>(h.widget_with_id("field"));
        line = qobject_cast<QLineEdit*>(input->native());
        edit = qobject_cast<QTextEdit*>(input->native());
    }

    void show() {
        if (kind == Field::Line) {
            h.show(column<Msg>({text_input<Msg>("", value).id("field").on_input([this](auto t) {
                       typed = std::move(t);
                       return Msg{"input"};
                   })}).width(300));
        } else {
            h.show(column<Msg>({text_editor<Msg>(content).id("field").height(100).on_action(
                                   [this](EditorAction a) {
                                       actions.push_back(std::move(a));
                                       return Msg{"action"};
                                   })})
                       .width(300));
        }
    }
    void update() {
        if (typed) value = *std::exchange(typed, std::nullopt);
        for (const EditorAction& a : std::exchange(actions, {})) content.apply(a);
        show();
    }

    QPoint spot(int index) const { return h.surface.mapFromGlobal(cursor_spot(native(), index)); }
    QWidget* native() const { return edit ? static_cast<QWidget*>(edit) : line; }
    int position() const { return edit ? edit->textCursor().position() : line->cursorPosition(); }
    std::string selected() const {
        return (edit ? edit->textCursor().selection().toPlainText() : line->selectedText())
            .toStdString();
    }
    std::string shown() const { return (edit ? edit->toPlainText() : line->text()).toStdString(); }

    Field kind;
    // Declared before the harness: its widgets may still report while they are destroyed.
    std::string value = line_text;
    EditorContent content{editor_text};
    std::optional<std::string> typed;
    std::vector<EditorAction> actions;
    Harness h;
    QLineEdit* line = nullptr;
    QTextEdit* edit = nullptr;
};

enum class Gesture { Click, ShiftClick, Drag, DoubleClick, TripleClick };
struct Step {
    Gesture gesture;
    int at;
    int to = 0;  // where a drag ends
};

void perform(Harness& h, const Step& s, QPoint at, QPoint to) {
    switch (s.gesture) {
        case Gesture::Click:
            h.click(at);
            break;
        case Gesture::ShiftClick:
            h.click(at, Qt::ShiftModifier);
            break;
        case Gesture::Drag:
            h.drag(at, to);
            break;
        case Gesture::DoubleClick:
            h.double_click(at);
            break;
        case Gesture::TripleClick:
            h.double_click(at);
            h.click(at);
            break;
    }
}

struct PointerCase {
    const char* name;
    Field field;
    std::vector<Step> steps;
    int position;
    std::string selected;
};

TEST(InputPointer, GesturesPlaceTheCursorAndSelect) {
    using enum Gesture;
    const PointerCase cases[] = {
        {"click_at_a_char_in_a_line", Field::Line, {{Click, 6}}, 6, ""},
        {"click_on_the_second_line", Field::Editor, {{Click, 15}}, 15, ""},
        {"click_after_an_accented_char", Field::Editor, {{Click, 19}}, 19, ""},
        {"drag_over_a_word_in_a_line", Field::Line, {{Drag, 6, 10}}, 10, "beta"},
        {"drag_across_lines", Field::Editor, {{Drag, 6, 14}}, 14, "line\nthe"},
        {"double_click_in_a_line", Field::Line, {{DoubleClick, 8}}, 10, "beta"},
        {"double_click_an_accented_word", Field::Editor, {{DoubleClick, 17}}, 19, "café"},
        {"triple_click_in_a_line", Field::Line, {{TripleClick, 8}}, 16, line_text},
        {"triple_click_a_paragraph", Field::Editor, {{TripleClick, 17}}, 24, "the café menu"},
        {"shift_click_in_a_line", Field::Line, {{Click, 2}, {ShiftClick, 8}}, 8, "pha be"},
        {"shift_click_across_lines",
         Field::Editor,
         {{Click, 2}, {ShiftClick, 15}},
         15,
         "rst line\nthe "},
        {"click_in_a_focused_line", Field::Line, {{Click, 2}, {Click, 12}}, 12, ""},
        {"click_in_a_focused_editor", Field::Editor, {{Click, 15}, {Click, 3}}, 3, ""},
    };
    for (const PointerCase& c : cases) {
        SCOPED_TRACE(c.name);
        Form form(c.field);
        for (const Step& s : c.steps) perform(form.h, s, form.spot(s.at), form.spot(s.to));
        EXPECT_TRUE(form.native()->hasFocus());
        EXPECT_EQ(form.position(), c.position);
        EXPECT_EQ(form.selected(), c.selected);
        if (c.field == Field::Line) {
            EXPECT_TRUE(form.h.take().empty());  // moving the cursor is not an edit
            continue;
        }
        // The state saw every move: its content is what the widget shows...
        form.update();
        const QString text = QString::fromUtf8(editor_text);
        EXPECT_EQ(form.content.text(), editor_text);
        EXPECT_EQ(form.content.text().substr(0, form.content.cursor()),
                  text.left(c.position).toStdString());
        EXPECT_EQ(form.content.selected_text(), c.selected);
        // ...and the pass that shows it leaves the cursor and the selection where they are.
        EXPECT_EQ(form.position(), c.position);
        EXPECT_EQ(form.selected(), c.selected);
    }
}

TEST(InputPointer, TypingAfterAClickInsertsAtThePointer) {
    struct Case {
        const char* name;
        Field field;
        int at;
        std::string text;
    };
    for (const Case& c : {Case{"line", Field::Line, 6, "alpha xbeta gamma"},
                          Case{"editor", Field::Editor, 15, "first line\nthe xcafé menu"}}) {
        SCOPED_TRACE(c.name);
        Form form(c.field);
        form.h.click(form.spot(c.at));
        form.update();
        QTest::keyClicks(form.native(), "x");
        form.update();
        EXPECT_EQ(form.shown(), c.text);
        EXPECT_EQ(c.field == Field::Line ? form.value : form.content.text(), c.text);
        EXPECT_EQ(form.position(), c.at + 1);
    }
}

ContainerStyle filled(const Theme&) { return {.background = Color::black().with_alpha(0.5f)}; }

// A press on an input still follows the routing rules around it.
TEST(InputPointer, PressesOnInputsKeepTheRoutingRules) {
    auto input = [] {
        return text_input<Msg>("", line_text).id("field").width(200).on_input([](auto) {
            return Msg{"input"};
        });
    };
    auto zone = mouse_area<Msg>(container<Msg>(text("Z")).width(80).height(40))
                    .on_press(Msg{"press Z"})
                    .on_release(Msg{"release Z"})
                    .on_enter(Msg{"enter Z"});
    struct Case {
        const char* name;
        El tree;
        bool drag_to_zone = false;
        bool focused = false;
        int position = 0;
        std::string selected = {};
        std::vector<std::string> messages = {};
    };
    Case cases[] = {
        {.name = "the_input_captures_the_press_of_a_button_around_it",
         .tree = button<Msg>(input()).on_press(Msg{"button"}),
         .focused = true,
         .position = 6},
        {.name = "a_backdrop_above_blocks_it",
         .tree = stack<Msg>({column<Msg>({input()}),
                             container<Msg>(text("")).width(Fill).height(Fill).style(filled)}),
         .position = 16},
        {.name = "a_drag_out_enters_and_releases_over_a_mouse_area",
         .tree = row<Msg>({input(), zone}).spacing(20),
         .drag_to_zone = true,
         .focused = true,
         .position = 16,
         .selected = "beta gamma",
         .messages = {"enter Z", "release Z"}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.show(std::move(c.tree));
        auto* line = qobject_cast<QLineEdit*>(
            dynamic_cast<InputWidget*>(h.widget_with_id("field"))->native());
        const QPoint at = h.surface.mapFromGlobal(cursor_spot(line, 6));
        if (c.drag_to_zone)
            h.drag(at, h.center_of("Z"));
        else
            h.click(at);
        EXPECT_EQ(line->hasFocus(), c.focused);
        EXPECT_EQ(line->cursorPosition(), c.position);
        EXPECT_EQ(line->selectedText().toStdString(), c.selected);
        EXPECT_EQ(h.take(), c.messages);
    }
}

}  // namespace
}  // namespace varnolith::ui::qt::test
