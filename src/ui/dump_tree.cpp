/*
 * Walks an element tree depth first and appends one line per node to a single string. `dump_tree`
 * makes a `Printer`, starts it at the root with depth 0 and takes the finished string. For each
 * node `print` writes the kind, the id, the details that kind has and the bounds, then goes on to
 * the children and last to content that exists only once built. Handlers that need an input are
 * called with the control's present state, and the message they return is only described.
 */
#include "ui/dump_tree.hpp"

#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "base/quoted.hpp"

namespace varnolith::ui {

namespace {

// Indexed by the numeric value of `Kind`, so the names must stand in the enum's order. The
// assertion below checks the count alone: two swapped names would still compile and print the
// wrong kind.
constexpr std::string_view kind_names[] = {
    "column",    "row",        "wrapping_row", "container",   "stack",       "text",
    "rich_text", "button",     "text_input",   "text_editor", "pick_list",   "checkbox",
    "toggler",   "scrollable", "tooltip",      "mouse_area",  "svg",         "image",
    "canvas",    "space",      "rule",         "responsive",  "lazy_column", "terminal"};
static_assert(std::size(kind_names) == std::size_t(Kind::Terminal) + 1, "every kind has its name");

// All methods append to the one string `out_`, so the order of calls is the order of the text. The
// describer is held by reference and the placement by plain pointer; both must outlive the
// printer.
class Printer {
public:
    Printer(const DescribeMessage& describe, Size window, const Placement* placement)
        : describe_(describe), window_(window), placement_(placement) {}

    void print(const Node& n, std::size_t depth) {
        out_.append(2 * depth, ' ');
        out_ += kind_names[std::size_t(n.kind)];
        if (!n.id.empty()) {
            out_ += " #";
            out_ += n.id.view();
        }
        describe_props(n);
        // The placement, its callback and the callback's answer can each be missing, and then no
        // box is printed. This comes after the props because the box ends the line.
        if (placement_ && placement_->bounds)
            if (const auto at = placement_->bounds(n)) bounds(*at);
        out_ += '\n';
        for (const NodePtr& child : n.children) print(*child, depth + 1);
        print_built(n, depth + 1);
    }

    // Moves the text out, so it is called once, after printing is done.
    std::string take() { return std::move(out_); }

private:
    void describe_props(const Node& n) {
        // Kinds that reach `default` add nothing here; their line holds the name, the id and
        // perhaps the bounds.
        switch (n.kind) {
            case Kind::Text:
                return quote(n.get<TextProps>().content);
            case Kind::RichText: {
                // Spans are joined before quoting, so "Hello " and "world" in two styles read as
                // one text, "Hello world".
                std::string joined;
                for (const Span& s : n.get<RichTextProps>().spans) joined += s.text;
                return quote(joined);
            }
            case Kind::Button:
                return control(n.get<ButtonProps>().on_press);
            case Kind::TextInput:
                return text_input(n.get<TextInputProps>());
            case Kind::TextEditor:
                return text_editor(n.get<TextEditorProps>());
            case Kind::PickList:
                return pick_list(n.get<PickListProps>());
            case Kind::Checkbox:
                return toggle(n.get<CheckboxProps>(), n.get<CheckboxProps>().checked);
            case Kind::Toggler:
                return toggle(n.get<TogglerProps>(), n.get<TogglerProps>().on);
            case Kind::MouseArea:
                return mouse_area(n.get<MouseAreaProps>());
            case Kind::Svg:
                return svg(n.get<SvgProps>().handle);
            case Kind::Image:
                return image(n.get<ImageProps>());
            case Kind::Canvas:
                return canvas(n.get<CanvasProps>());
            case Kind::LazyColumn:
                out_ += " rows=" + std::to_string(n.get<LazyColumnProps>().count);
                return;
            case Kind::Terminal:
                return terminal(n.get<TerminalProps>());
            default:
                return;
        }
    }

    // Rows and content that exist only once built: all rows of a lazy column, the content of a
    // responsive node at the window's size.
    void print_built(const Node& n, std::size_t depth) {
        if (n.kind == Kind::LazyColumn) {
            const auto& lazy = n.get<LazyColumnProps>();
            for (std::size_t row = 0; row < lazy.count; ++row) {
                // A row the window already built is preferred, since only that node can be matched
                // to a drawn widget. Otherwise the row is built here and held by a temporary just
                // while it prints.
                NodePtr live = placement_ && placement_->row ? placement_->row(n, row) : nullptr;
                print_subtree(live ? live : lazy.build(row), depth);
            }
        } else if (n.kind == Kind::Responsive) {
            NodePtr live = placement_ && placement_->content ? placement_->content(n) : nullptr;
            print_subtree(live ? live : n.get<ResponsiveProps>().build(window_), depth);
        }
    }

    void bounds(const PixelBounds& b) {
        out_ += " @" + std::to_string(b.x) + ',' + std::to_string(b.y) + ' ' +
                std::to_string(b.width) + 'x' + std::to_string(b.height);
    }
    // A builder may return null; then no line is printed at all.
    void print_subtree(const NodePtr& built, std::size_t depth) {
        if (built) print(*built, depth);
    }

    // The screen's text, so that a reader of the dump sees what the terminal shows.
    void terminal(const TerminalProps& p) {
        if (!p.surface) return;
        // Blanks and line ends are stripped from the end only, so empty rows below the last output
        // vanish while gaps between lines stay. A blank screen leaves an empty text.
        std::string shown = p.surface->text(0, 0, p.surface->rows() - 1, p.surface->cols());
        while (!shown.empty() && (shown.back() == ' ' || shown.back() == '\n')) shown.pop_back();
        field("screen", shown);
    }

    void quote(std::string_view text) {
        out_ += ' ';
        append_quoted(out_, text);
    }
    void field(std::string_view name, std::string_view text) {
        out_ += ' ';
        out_ += name;
        out_ += '=';
        append_quoted(out_, text);
    }
    void flag(std::string_view name) {
        out_ += " (";
        out_ += name;
        out_ += ')';
    }
    // An unset message prints nothing, so callers can pass every optional handler without a check.
    // With a handler name the result reads ` on_submit -> Save`, without one ` -> Save`.
    void message(std::string_view handler, const AnyMessage& m) {
        if (!m.has_value()) return;
        out_ += ' ';
        if (!handler.empty()) {
            out_ += handler;
            out_ += ' ';
        }
        out_ += "-> ";
        out_ += describe_(m);
    }
    // A control's main message, or "(disabled)" without one.
    void control(const AnyMessage& m) {
        if (m.has_value())
            message({}, m);
        else
            flag("disabled");
    }

    void text_input(const TextInputProps& p) {
        if (p.secure)
            flag("secure");  // the value stays hidden, as on screen
        else
            field("value", p.value);
        if (!p.placeholder.empty()) field("placeholder", p.placeholder);
        // Without a handler an empty message is passed on, which `control` prints as "(disabled)".
        // A secure input is asked with an empty string, because the described message could
        // otherwise reveal the value hidden above.
        control(p.on_input ? p.on_input(p.secure ? std::string() : p.value) : AnyMessage{});
        message("on_submit", p.on_submit);
        message("on_escape", p.on_escape);
    }
    void text_editor(const TextEditorProps& p) {
        field("value", p.content.text());
        if (!p.placeholder.empty()) field("placeholder", p.placeholder);
        // Selecting where the cursor already is changes nothing: it shows which message edits send.
        const EditorAction stay = editor::Select{p.content.anchor(), p.content.cursor()};
        control(p.on_action ? p.on_action(stay) : AnyMessage{});
    }
    void pick_list(const PickListProps& p) {
        out_ += " options=[";
        for (std::size_t i = 0; i < p.options.size(); ++i) {
            if (i > 0) out_ += ", ";
            append_quoted(out_, p.options[i]);
        }
        out_ += ']';
        if (p.selected) field("selected", *p.selected);
        if (!p.placeholder.empty()) field("placeholder", p.placeholder);
        // Returns before the search, as there is no handler to call for a message.
        if (!p.on_select) return flag("disabled");
        // Finds the index of the selected option. With options A, B, C and C selected it stops at
        // 2; with no selection, or one not in the list, it reaches 3, the size, and falls back to
        // 0. An empty list has no valid index, so the handler is not called.
        std::size_t chosen = 0;
        while (chosen < p.options.size() && p.selected != p.options[chosen]) ++chosen;
        if (chosen == p.options.size()) chosen = 0;
        if (!p.options.empty()) message({}, p.on_select(chosen));
    }
    // Serves both checkbox and toggler; the props type decides at compile time which pair of words
    // is printed.
    template <class Props>
    void toggle(const Props& p, bool state) {
        if (!p.label.empty()) quote(p.label);
        out_ += ' ';
        out_ += std::is_same_v<Props, CheckboxProps> ? (state ? "checked" : "unchecked")
                                                     : (state ? "on" : "off");
        // The handler gets the flipped state, as a click would give it: a checked box shows the
        // message for unchecking.
        control(p.on_toggle ? p.on_toggle(!state) : AnyMessage{});
    }
    // A missing press handler is left out rather than shown as "(disabled)", since an area may
    // listen for the other events alone.
    void mouse_area(const MouseAreaProps& p) {
        message({}, p.on_press);
        message("on_release", p.on_release);
        message("on_enter", p.on_enter);
        message("on_exit", p.on_exit);
    }
    void svg(const SvgHandle& h) {
        // The resource path wins when both are set; a handle with neither adds nothing.
        if (!h.resource.empty())
            quote(h.resource);
        else if (h.data)
            flag("inline");
    }
    void image(const ImageProps& p) {
        // This is the image's own size, which can differ from the drawn box in the bounds.
        if (!p.image) return;
        out_ += ' ' + std::to_string(p.image->width) + 'x' + std::to_string(p.image->height);
    }
    void canvas(const CanvasProps& p) {
        // Only labels carry text; other drawing commands leave no trace in the dump.
        for (const draw::Command& c : p.commands)
            if (const auto* label = std::get_if<draw::Label>(&c)) quote(label->text);
    }

    const DescribeMessage& describe_;
    Size window_;
    const Placement* placement_;
    std::string out_;
};

}  // namespace

std::string dump_tree(const Node& root, const DescribeMessage& describe, Size window,
                      const Placement* placement) {
    Printer printer(describe, window, placement);
    printer.print(root, 0);
    return printer.take();
}

}  // namespace varnolith::ui
