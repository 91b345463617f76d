#include <QLineEdit>
#include <QPointer>

#include <gtest/gtest.h>

#include "harness.hpp"
#include "ui/qt/input_widgets.hpp"
#include "ui/qt/scrollable_widget.hpp"

namespace varnolith::ui::qt::test {
namespace {

El form(const std::string& value, const std::string& label) {
    return column<Msg>({text(label),
                        text_input<Msg>("Title", value).id("title").on_input([](std::string t) {
                            return Msg{t};
                        })})
        .padding(10);
}

QLineEdit* line_edit(Harness& h) {
    auto* input = dynamic_cast<InputWidget*>(h.widget_with_id("title"));
    return input ? qobject_cast<QLineEdit*>(input->native()) : nullptr;
}

TEST(Reconcile, KeepsFocusAndCursorAcrossRebuilds) {
    Harness h;
    h.show(form("hello world", "Label"));
    QLineEdit* edit = line_edit(h);
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(h.surface.focus_id("title"));
    edit->setSelection(2, 3);

    h.show(form("hello world", "Label changed"));  // a fresh tree, equal text
    EXPECT_EQ(line_edit(h), edit);
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->selectionStart(), 2);
    EXPECT_EQ(edit->selectedText(), QString("llo"));

    h.show(form("hello world!", "Label changed"));  // the state changed the text
    EXPECT_EQ(edit->text(), QString("hello world!"));
    EXPECT_TRUE(edit->hasFocus());
}

TEST(Reconcile, ReplacesAWidgetOfAnotherKind) {
    Harness h;
    h.show(column<Msg>({text("a"), text("b")}));
    NodeWidget* b = h.widget_with_text("b");
    h.show(column<Msg>({text("a"), button<Msg>(text("b"))}));
    EXPECT_NE(h.widget_with_text("b"), b);
    EXPECT_EQ(h.surface.root()->kids()[1]->kind(), Kind::Button);
}

El list(const std::vector<std::string>& ids) {
    auto rows = column<Msg>({});
    for (const auto& id : ids) rows.push(container<Msg>(text(id)).key(id));
    return scrollable<Msg>(std::move(rows).spacing(4).width(Fill)).id("list").height(100);
}

TEST(Reconcile, KeyedRowsKeepTheirWidgetsWhenOthersAreInserted) {
    Harness h;
    h.show(list({"A", "B", "C"}));
    NodeWidget* b = h.widget_with_text("B")->parent_node();
    NodeWidget* c = h.widget_with_text("C")->parent_node();
    h.show(list({"NEW", "A", "B", "C"}));
    EXPECT_EQ(h.widget_with_text("B")->parent_node(), b);
    EXPECT_EQ(h.widget_with_text("C")->parent_node(), c);
    // Placed anew: each row moved one row down.
    EXPECT_GT(b->y(), h.widget_with_text("A")->parent_node()->y());
}

TEST(Reconcile, AnEqualRowKeepsTheNodesItShowsAndAChangedRowTakesTheNewOnes) {
    auto rows = [](const std::string& second) {
        return column<Msg>(
            {container<Msg>(text("A")).key("a"), container<Msg>(text(second)).key("b")});
    };
    Harness h;
    h.show(rows("B"));
    NodeWidget* a = h.widget_with_text("A")->parent_node();
    const NodePtr shown_a = a->node_ptr();

    const El next = rows("B2");
    h.show(next);
    // The equal row: untouched, and the new tree now holds the nodes it shows (one copy).
    EXPECT_EQ(a->node_ptr(), shown_a);
    EXPECT_EQ(next.node().children[0], shown_a);
    // The changed row: its widgets show the new nodes.
    NodeWidget* b = h.widget_with_text("B2");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->parent_node()->node_ptr(), next.node().children[1]);
}

El button_rows(const std::vector<std::pair<std::string, std::string>>& rows) {
    auto list = column<Msg>({});
    for (const auto& [label, message] : rows)
        list.push(button<Msg>(El(row<Msg>({text(label), text("x")}))).on_press(Msg{message}));
    return list;
}

// Buttons whose messages compare equal are left alone whole; a changed label or message reaches
// its row.
TEST(Reconcile, OnlyChangedButtonRowsAreUpdated) {
    Harness h;
    h.show(button_rows({{"A", "a"}, {"B", "b"}, {"C", "c"}}));
    const auto kids = h.surface.root()->kids();
    ASSERT_EQ(kids.size(), 3u);
    std::vector<NodePtr> shown;
    for (NodeWidget* kid : kids) shown.push_back(kid->node_ptr());

    h.show(button_rows({{"A", "a"}, {"B2", "b"}, {"C", "c2"}}));
    EXPECT_EQ(h.surface.root()->kids(), kids);
    EXPECT_EQ(kids[0]->node_ptr(), shown[0]);  // untouched
    EXPECT_NE(kids[1]->node_ptr(), shown[1]);
    EXPECT_NE(kids[2]->node_ptr(), shown[2]);
    ASSERT_NE(h.widget_with_text("B2"), nullptr);
    EXPECT_EQ(h.widget_with_text("B"), nullptr);

    h.click(h.center_of("C"));
    h.click(h.center_of("A"));
    EXPECT_EQ(h.take(), (std::vector<std::string>{"c2", "a"}));
}

TEST(Reconcile, KeepsTheScrollOffset) {
    std::vector<std::string> ids;
    for (int i = 0; i < 40; ++i) ids.push_back("row " + std::to_string(i));
    Harness h;
    h.show(list(ids));
    ASSERT_TRUE(h.surface.scroll_by("list", 0, 120));
    ids.push_back("row 40");
    h.show(list(ids));
    auto* scroll = dynamic_cast<ScrollableWidget*>(h.widget_with_id("list"));
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->offset().y, 120);
    EXPECT_EQ(scroll->kids()[0]->y(), -120);
}

// A view may still build a subtree anew (another wrapper around it): widgets with an id take
// back, in that pass, the scroll offset, focus and selection their namesakes held.
TEST(Reconcile, AWidgetBuiltAgainTakesBackWhatItsNamesakeHeld) {
    std::vector<std::string> ids;
    for (int i = 0; i < 40; ++i) ids.push_back("row " + std::to_string(i));
    const auto page = [&] { return column<Msg>({list(ids), form("hello world", "Label")}); };
    Harness h{{400, 400}};
    h.show(page());
    ASSERT_TRUE(h.surface.scroll_by("list", 0, 120));
    ASSERT_TRUE(h.surface.focus_id("title"));
    line_edit(h)->setSelection(2, 3);
    QPointer<NodeWidget> old_list = h.widget_with_id("list");

    h.show(stack<Msg>({page(), text("a layer over it")}));
    EXPECT_TRUE(old_list.isNull()) << "the page was built anew";
    auto* scroll = dynamic_cast<ScrollableWidget*>(h.widget_with_id("list"));
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->offset().y, 120);
    EXPECT_EQ(scroll->kids()[0]->y(), -120);
    QLineEdit* edit = line_edit(h);
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->selectionStart(), 2);
    EXPECT_EQ(edit->selectedText(), QString("llo"));
    EXPECT_EQ(edit->cursorPosition(), 5);

    // What a widget held passes only to one built in the same pass.
    h.show(column<Msg>({text("elsewhere")}));
    h.show(page());
    scroll = dynamic_cast<ScrollableWidget*>(h.widget_with_id("list"));
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->offset().y, 0);
    EXPECT_FALSE(line_edit(h)->hasSelectedText());
}

El input_rows(const std::vector<std::string>& ids) {
    auto rows = column<Msg>({});
    for (const auto& id : ids)
        rows.push(row<Msg>({text(id), text_input<Msg>("", id).id("in " + id)}).key(id));
    return rows;
}

// A new row takes the widgets of a row that went, in place, unless the user left something in
// them: hover or focus must not pass to another row.
TEST(Reconcile, RowsThatWentLendTheirWidgetsUnlessTheUserLeftStateInThem) {
    struct Case {
        const char* name;
        std::function<void(Harness&)> touch_b;
    };
    const Case cases[] = {
        {"hovered", [](Harness& h) { h.move(h.center_of("B")); }},
        {"focused", [](Harness& h) { ASSERT_TRUE(h.surface.focus_id("in B")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.show(input_rows({"A", "B", "C"}));
        const auto row_of = [&](const std::string& id) {
            NodeWidget* label = h.widget_with_text(id);
            return QPointer<NodeWidget>(label ? label->parent_node() : nullptr);
        };
        const QPointer<NodeWidget> a = row_of("A"), b = row_of("B"), c_row = row_of("C");
        c.touch_b(h);
        h.show(input_rows({"C", "X", "Y"}));
        EXPECT_EQ(row_of("C"), c_row);  // by key
        EXPECT_EQ(row_of("X"), a);      // A's widgets, updated in place
        EXPECT_TRUE(b.isNull());        // held by the user: dropped, not passed on
        ASSERT_NE(row_of("Y"), nullptr);
        EXPECT_EQ(h.widget_with_text("A"), nullptr);
    }
}

}  // namespace
}  // namespace varnolith::ui::qt::test
