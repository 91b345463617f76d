/*
 * Pins the exact text that dump_tree prints for a view tree. A table of small trees covers the
 * first line printed for many widget kinds; separate tests cover indentation, lazy rows,
 * responsive content and what a Placement adds. Messages wrap a plain string, so the text after
 * "->" in an expected line shows which handler ran and with which value. The trees pass through
 * dump_tree with describe_sent, and the last test alone also hands over a Placement.
 */
#include "ui/dump_tree.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/element.hpp"

namespace varnolith::ui {
namespace {

struct Sent {
    std::string what;
    bool operator==(const Sent&) const = default;
};
using Tree = Element<Sent>;

// Turns the type-erased message back into its text. If get<Sent>() gives null the result is "?",
// so a message that is not a Sent shows up as a text mismatch and not as a null dereference.
std::string describe_sent(const AnyMessage& m) {
    const Sent* sent = m.get<Sent>();
    return sent ? sent->what : "?";
}

// Prints without a Placement, so lazy rows and responsive content are built for the printout
// itself. The default window can be overridden, as the responsive test does with 640x480.
std::string dump(const Tree& tree, Size window = {1200, 800}) {
    return dump_tree(tree.node(), describe_sent, window);
}

// Makes a handler that puts `prefix` before the value it receives, for text and bool handlers
// alike. With the prefix "C:" and the value false it returns Sent{"C:false"}.
auto sends(std::string prefix) {
    return [prefix = std::move(prefix)](auto value) {
        // Each branch compiles for one kind of value only, hence `if constexpr`: a std::string
        // cannot be used as a condition, and a bool cannot be added to a std::string.
        if constexpr (std::is_same_v<decltype(value), bool>)
            return Sent{prefix + (value ? "true" : "false")};
        else
            return Sent{prefix + value};
    };
}

struct LineCase {
    const char* name;
    // A function and not a finished tree, so the elements are built while the test runs and not
    // while this table is initialized.
    std::function<Tree()> build;
    const char* line;
};

// The message in a line is a sample got from the handler: an input passes its current text
// (Typed:abc), a checkbox the opposite of its state (checked gives C:false), a pick list its
// selection. Buttons, inputs, editors and checkboxes without a handler end in "(disabled)". A
// secure input shows its text neither as a value nor inside the message, so "P:" stands alone.
const std::vector<LineCase> line_cases = {
    {"text_escaped", [] { return Tree(text("Say \"hi\"\n\tnow\\")); },
     R"(text "Say \"hi\"\n\tnow\\")"},
    {"text_utf8_and_control", [] { return Tree(text("caf\xc3\xa9\x01")); },
     "text \"caf\xc3\xa9\\x01\""},
    {"rich_text_joins_spans",
     [] {
         // Spans are joined with nothing between them: the blank in "a b" comes from the first
         // span.
         return Tree(rich_text({span("a "), span("b")}));
     },
     R"(rich_text "a b")"},
    {"space_with_id", [] { return Tree(space().id("gap")); }, "space #gap"},
    {"button", [] { return Tree(button<Sent>(space()).on_press(Sent{"Save"}).id("save")); },
     "button #save -> Save"},
    {"button_without_message", [] { return Tree(button<Sent>(space())); }, "button (disabled)"},
    {"input", [] { return Tree(text_input<Sent>("Title", "abc").on_input(sends("Typed:"))); },
     R"(text_input value="abc" placeholder="Title" -> Typed:abc)"},
    {"input_with_submit",
     [] { return Tree(text_input<Sent>("", "").on_input(sends("T:")).on_submit(Sent{"Go"})); },
     R"(text_input value="" -> T: on_submit -> Go)"},
    {"input_read_only", [] { return Tree(text_input<Sent>("Name", "x")); },
     R"(text_input value="x" placeholder="Name" (disabled))"},
    {"input_secure",
     [] { return Tree(text_input<Sent>("", "hunter2").secure(true).on_input(sends("P:"))); },
     "text_input (secure) -> P:"},
    {"editor",
     [] {
         // The break in the content is printed as the two characters \n, which keeps the value on
         // the element's own line.
         return Tree(text_editor<Sent>(EditorContent("line\nmore"))
                         .placeholder("Notes")
                         .on_action([](EditorAction a) {
                             // The expected line ends in "select", so the handler must be tried
                             // with a Select action and not with an edit.
                             return Sent{std::holds_alternative<editor::Select>(a) ? "select"
                                                                                   : "edit"};
                         }));
     },
     R"(text_editor value="line\nmore" placeholder="Notes" -> select)"},
    {"editor_read_only", [] { return Tree(text_editor<Sent>(EditorContent("x"))); },
     R"(text_editor value="x" (disabled))"},
    {"pick_list_sends_the_selection",
     [] {
         // The selection is one of the options, so the sample message carries it and not the first
         // option.
         return Tree(pick_list<Sent>(std::vector<std::string>{"Low", "High"},
                                     std::optional<std::string>("High"), sends("P:"))
                         .placeholder("Priority"));
     },
     R"(pick_list options=["Low", "High"] selected="High" placeholder="Priority" -> P:High)"},
    {"pick_list_selection_not_offered",
     [] {
         // "Gone" is still printed as selected, but it cannot be picked, so the sample falls back
         // to the first option and gives P:Low.
         return Tree(pick_list<Sent>(std::vector<std::string>{"Low", "High"},
                                     std::optional<std::string>("Gone"), sends("P:")));
     },
     R"(pick_list options=["Low", "High"] selected="Gone" -> P:Low)"},
    {"pick_list_without_options",
     [] {
         // With nothing to pick there is no sample message, and without a selection the
         // "selected=" part is left out too.
         return Tree(pick_list<Sent>(std::vector<std::string>{}, std::optional<std::string>(),
                                     sends("P:")));
     },
     "pick_list options=[]"},
    {"checkbox_sends_the_flip",
     [] { return Tree(checkbox<Sent>("Done", true).on_toggle(sends("C:"))); },
     R"(checkbox "Done" checked -> C:false)"},
    {"checkbox_without_handler", [] { return Tree(checkbox<Sent>("Done", false)); },
     R"(checkbox "Done" unchecked (disabled))"},
    {"toggler", [] { return Tree(toggler<Sent>("", false).on_toggle(sends("T:"))); },
     "toggler off -> T:true"},
    {"mouse_area",
     [] { return Tree(mouse_area<Sent>(space()).on_press(Sent{"Down"}).on_exit(Sent{"Out"})); },
     "mouse_area -> Down on_exit -> Out"},
    {"svg", [] { return Tree(svg(":/icons/folder.svg")); }, R"(svg ":/icons/folder.svg")"},
    {"image",
     [] {
         return Tree(image(std::make_shared<const RgbaImage>(RgbaImage{.width = 3, .height = 2})));
     },
     "image 3x2"},
    {"canvas_labels",
     [] {
         // Only the label reaches the line; the rectangle leaves no trace in it.
         return Tree(canvas<Sent>({draw::FillRect{}, draw::Label{.text = "42%"}}));
     },
     R"(canvas "42%")"},
    {"rule", [] { return Tree(horizontal_rule(1)); }, "rule"},
};

TEST(DumpTree, PrintsEachKindOnOneLine) {
    for (const LineCase& c : line_cases) {
        SCOPED_TRACE(c.name);
        const std::string out = dump(c.build());
        // Lines of children are cut off here, so a button around a space needs only its own line
        // in the table. Without a newline find gives npos, and substr then takes the whole output.
        EXPECT_EQ(out.substr(0, out.find('\n')), c.line);
    }
}

TEST(DumpTree, IndentsChildrenTwoSpacesALevel) {
    const Tree tree = column<Sent>({
        text("Title"),
        row<Sent>({button<Sent>(text("OK")).on_press(Sent{"Ok"}), horizontal_space()}),
        scrollable<Sent>(container<Sent>(text("Body")).id("body")),
    });
    // Depth sets the indent: "OK" lies below column, row and button, so it starts after six
    // spaces. The last line ends in a newline as well.
    EXPECT_EQ(dump(tree),
              "column\n"
              "  text \"Title\"\n"
              "  row\n"
              "    button -> Ok\n"
              "      text \"OK\"\n"
              "    space\n"
              "  scrollable\n"
              "    container #body\n"
              "      text \"Body\"\n");
}

// A viewport would build a handful of these rows; the printout holds them all.
TEST(DumpTree, PrintsEveryRowOfALazyColumn) {
    // At 1000 px a row, the 800 px window could show two rows at most, so a printout limited to
    // visible rows would fail clearly.
    constexpr std::size_t rows = 500;
    // Shared because the row builder, which lives on inside the tree, counts its calls here.
    auto built = std::make_shared<std::size_t>(0);
    const Tree tree = scrollable<Sent>(lazy_column<Sent>(
        rows, [](std::size_t) { return 1000.0f; },
        [built](std::size_t i) {
            ++*built;
            return button<Sent>(text("Row " + std::to_string(i)))
                .on_press(Sent{"Open" + std::to_string(i)});
        }));
    const std::string out = dump(tree);
    // Exactly 500 calls: no row is skipped and none is built twice.
    EXPECT_EQ(*built, rows);
    std::string expected = "scrollable\n  lazy_column rows=500\n";
    for (std::size_t i = 0; i < rows; ++i)
        expected += "    button -> Open" + std::to_string(i) + "\n      text \"Row " +
                    std::to_string(i) + "\"\n";
    EXPECT_EQ(out, expected);
}

TEST(DumpTree, BuildsResponsiveContentAtTheWindowSize) {
    // The builder writes the size it receives into its text, so the printed child tells which size
    // was passed in.
    const Tree tree = responsive<Sent>([](Size s) {
        return Tree(text(std::to_string(int(s.width)) + "x" + std::to_string(int(s.height))));
    });
    EXPECT_EQ(dump(tree, {640, 480}), "responsive\n  text \"640x480\"\n");
}

// A live window gives the bounds of what it draws and the rows and content it built; what it did
// not build is printed as built afresh, without bounds.
TEST(DumpTree, PrintsTheBoundsAndBuiltContentOfALiveWindow) {
    const Tree tree = column<Sent>({
        text("Title").id("title"),
        lazy_column<Sent>(
            3, [](std::size_t) { return 20.0f; },
            [](std::size_t i) { return Tree(text("Row " + std::to_string(i))); }),
        responsive<Sent>([](Size) { return Tree(text("fresh")); }),
    });
    // These two nodes are not part of `tree`. Their texts differ from what the tree's builders
    // return, so the output shows whether the live node or a fresh one was printed.
    const NodePtr live_row = text("Shown row").take();
    const NodePtr live_content = text("shown content").take();
    // The callbacks below recognise nodes by address, so these pointers must come from `tree`
    // itself, which has to outlive the dump. The indexes follow the order of the column's
    // children.
    const Node* lazy = tree.node().children[1].get();
    const Node* title = tree.node().children[0].get();

    Placement placement;
    placement.bounds = [&](const Node& n) -> std::optional<PixelBounds> {
        if (&n == &tree.node()) return PixelBounds{0, 0, 1200, 800};
        if (&n == title) return PixelBounds{16, -40, 120, 18};  // scrolled out above
        if (&n == live_row.get()) return PixelBounds{16, 30, 300, 20};
        // Without bounds a line simply has no "@" part, as for the lazy column and the responsive
        // element.
        return std::nullopt;
    };
    // Only row 1 counts as built by the window. For rows 0 and 2 the null result makes the
    // printout call the row builder instead.
    placement.row = [&](const Node& n, std::size_t row) {
        return &n == lazy && row == 1 ? live_row : nullptr;
    };
    // Answers for whichever node is asked about; the tree has one responsive element, whose own
    // "fresh" text must then not appear.
    placement.content = [&](const Node&) { return live_content; };

    EXPECT_EQ(dump_tree(tree.node(), describe_sent, {1200, 800}, &placement),
              "column @0,0 1200x800\n"
              "  text #title \"Title\" @16,-40 120x18\n"
              "  lazy_column rows=3\n"
              "    text \"Row 0\"\n"
              "    text \"Shown row\" @16,30 300x20\n"
              "    text \"Row 2\"\n"
              "  responsive\n"
              "    text \"shown content\"\n");
}

}  // namespace
}  // namespace varnolith::ui
