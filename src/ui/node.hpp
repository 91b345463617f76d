#pragma once

// The untyped element tree: one Node per widget, messages held as AnyMessage. Element<M> is the
// typed face of it; the renderer reads Nodes.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "ui/any_message.hpp"
#include "ui/block_cache.hpp"
#include "ui/box.hpp"
#include "ui/editor_content.hpp"
#include "ui/length.hpp"
#include "ui/style.hpp"
#include "ui/terminal.hpp"
#include "ui/text_content.hpp"

namespace varnolith::ui {

enum class Kind : std::uint8_t {
    Column,
    Row,
    WrappingRow,
    Container,
    Stack,
    Text,
    RichText,
    Button,
    TextInput,
    TextEditor,
    PickList,
    Checkbox,
    Toggler,
    Scrollable,
    Tooltip,
    MouseArea,
    Svg,
    Image,
    Canvas,
    Space,
    Rule,
    Responsive,
    LazyColumn,
    Terminal
};

inline constexpr float default_text_size = 16;
inline constexpr float default_line_height = 1.3f;

struct Font {
    enum class Family : std::uint8_t { Sans, Monospace };
    Family family = Family::Sans;
    // Two bytes in all, so that a text's props and with them every node stay small.
    bool bold : 1 = false;
    bool italic : 1 = false;
    static constexpr Font monospace() { return {Family::Monospace, false, false}; }
    static constexpr Font bold_sans() { return {Family::Sans, true, false}; }
    friend constexpr bool operator==(const Font&, const Font&) = default;
};

// Word: lines break between words. None: one line, cut by whatever holds it. Ellipsis: one line
// that gives way in a row, cut with "…" and shown whole in a tip while the pointer is over it.
enum class Wrapping : std::uint8_t { Word, None, Ellipsis };

struct TextProps {
    TextContent content{};
    float size = default_text_size;
    float line_height = default_line_height;  // a multiple of the size
    Font font{};
    Wrapping wrapping = Wrapping::Word;
    Alignment align = Alignment::Start;  // of the lines inside the text's box
    std::optional<Color> color{};
    Rare<TextStyleFn> style{};  // most texts take a colour, not a style
};

struct Span {
    std::string text{};
    std::optional<float> size{};
    std::optional<Color> color{};
    std::optional<Font> font{};
    bool underline = false;
    bool strikethrough = false;
};

struct RichTextProps {
    std::vector<Span> spans{};
    float size = default_text_size;
    float line_height = default_line_height;
    Font font{};
};

struct ContainerProps {
    ContainerStyleFn style{};
};

struct ButtonProps {
    ButtonStyleFn style{};
    AnyMessage on_press;  // empty: disabled
};

struct TextInputProps {
    std::string placeholder{};
    std::string value{};
    std::function<AnyMessage(std::string)> on_input{};  // empty: read-only, drawn disabled
    AnyMessage on_submit{};
    AnyMessage on_escape{};  // empty: Escape only takes the focus away
    float size = default_text_size;
    float line_height = default_line_height;
    Font font{};
    bool secure = false;
    TextInputStyleFn style{};
};

struct TextEditorProps {
    EditorContent content{};
    std::string placeholder{};
    std::function<AnyMessage(EditorAction)> on_action{};
    float size = default_text_size;
    float line_height = default_line_height;
    Font font{};
    TextInputStyleFn style{};
};

struct PickListProps {
    std::vector<std::string> options{};
    std::optional<std::string> selected{};  // shown even when it is not among the options
    std::string placeholder{};
    std::function<AnyMessage(std::size_t)> on_select{};
    float text_size = default_text_size;
    PickListStyleFn style{};
    MenuStyleFn menu_style{};
};

struct CheckboxProps {
    std::string label{};
    bool checked = false;
    std::function<AnyMessage(bool)> on_toggle{};
    float size = 16;
    float spacing = 8;
    float text_size = default_text_size;
    CheckboxStyleFn style{};
};

struct TogglerProps {
    std::string label{};
    bool on = false;
    std::function<AnyMessage(bool)> on_toggle{};
    float size = 16;
    float spacing = 8;
    float text_size = default_text_size;
    TogglerStyleFn style{};
};

enum class Direction : std::uint8_t { Vertical, Horizontal, Both };
// One scroll bar: the rail's width, the empty space on either side of it and the width of the
// scroller that moves in it. A bar with neither rail nor scroller is not drawn, yet the content
// still scrolls by wheel and by tasks.
struct Scrollbar {
    float width = 10;
    float margin = 0;
    float scroller_width = 10;
    friend constexpr bool operator==(const Scrollbar&, const Scrollbar&) = default;
};
struct ScrollableProps {
    Direction direction = Direction::Vertical;
    Scrollbar vertical{};
    Scrollbar horizontal{};
    // The offset is kept from the bottom: content that grows or shrinks leaves the view where
    // it was from the end, and a new view starts at the end.
    bool anchor_bottom = false;
    ScrollableStyleFn style{};
};

enum class TooltipPosition : std::uint8_t { Top, Bottom, Left, Right, FollowCursor };
struct TooltipProps {
    TooltipPosition position = TooltipPosition::Top;
    float gap = 0;
    Padding padding{0};
    ContainerStyleFn style{};
};

struct MouseAreaProps {
    AnyMessage on_press{}, on_release{}, on_enter{}, on_exit{};
    std::function<AnyMessage(Point)> on_move{};
};

struct SvgHandle {
    std::string resource{};                     // a path inside the binary's resources
    std::shared_ptr<const std::string> data{};  // or the document itself
    friend bool operator==(const SvgHandle& a, const SvgHandle& b) {
        return a.resource == b.resource && a.data == b.data;
    }
};
struct SvgProps {
    SvgHandle handle{};
    SvgStyleFn style{};
};

struct RgbaImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels{};  // width * height * 4 bytes, row by row
};
struct ImageProps {
    std::shared_ptr<const RgbaImage> image{};
};

namespace draw {
struct FillRect {
    Rect rect{};
    Color color{};
    float radius = 0;
};
struct StrokeRect {
    Rect rect{};
    Color color{};
    float width = 1;
    float radius = 0;
};
struct Line {
    Point from{}, to{};
    Color color{};
    float width = 1;
};
struct Circle {
    Point center{};
    float radius = 0;
    Color fill = Color::transparent();
    Color stroke = Color::transparent();
    float stroke_width = 0;
};
struct Polyline {
    std::vector<Point> points{};
    Color color{};
    float width = 1;
    bool closed = false;
};
struct Label {
    Point origin{};
    std::string text{};
    float size = default_text_size;
    Color color{};
};
using Command = std::variant<FillRect, StrokeRect, Line, Circle, Polyline, Label>;
}  // namespace draw

struct CanvasProps {
    std::vector<draw::Command>
        commands{};  // canvas coordinates, in order; strokes end flat, mitred
    std::function<AnyMessage(Point)> on_press{}, on_move{}, on_release{};
};

struct RuleProps {
    bool horizontal = true;
    RuleStyleFn style{};
};

struct Node;

// A counted hold on a node. A tree belongs to the thread that builds and shows it, so the count
// is a plain integer: every pass takes and drops tens of thousands of holds.
class NodePtr {
public:
    NodePtr() = default;
    NodePtr(std::nullptr_t) {}  // NOLINT: as a null pointer
    NodePtr(const NodePtr& other);
    NodePtr(NodePtr&& other) noexcept : node_(std::exchange(other.node_, nullptr)) {}
    NodePtr& operator=(const NodePtr& other) {
        NodePtr(other).swap(*this);
        return *this;
    }
    NodePtr& operator=(NodePtr&& other) noexcept {
        NodePtr(std::move(other)).swap(*this);
        return *this;
    }
    ~NodePtr();

    // Takes the first hold on a node just made from the node allocator.
    static NodePtr adopt(Node* fresh) {
        NodePtr p;
        p.node_ = fresh;
        p.hold();
        return p;
    }

    Node* get() const { return node_; }
    Node& operator*() const { return *node_; }
    Node* operator->() const { return node_; }
    explicit operator bool() const { return node_ != nullptr; }
    long use_count() const;
    void reset() { NodePtr().swap(*this); }
    void swap(NodePtr& other) noexcept { std::swap(node_, other.node_); }
    friend bool operator==(const NodePtr& a, const NodePtr& b) { return a.node_ == b.node_; }
    friend bool operator==(const NodePtr& a, std::nullptr_t) { return a.node_ == nullptr; }

private:
    void hold() const;
    Node* node_ = nullptr;
};

using NodeList = std::vector<NodePtr, detail::CachingAllocator<NodePtr>>;

namespace detail {
// The holds on a node. A copy of a node is a new node: nobody holds it yet.
struct Holders {
    std::uint32_t count = 0;
    Holders() = default;
    Holders(const Holders&) {}
    Holders& operator=(const Holders&) { return *this; }
};
}  // namespace detail

struct ResponsiveProps {
    std::function<NodePtr(Size)> build{};
};

// Rows built only where they can be seen; the others are empty space of their height.
struct LazyColumnProps {
    std::size_t count = 0;
    std::function<float(std::size_t)> height_of{};  // exact, known without building the row
    std::function<NodePtr(std::size_t)> build{};
    // Stands for every row and height: while it stays the same (and is not 0) a pass keeps the
    // rows built and builds none. 0: unknown, the rows near the viewport are built every pass.
    std::uint64_t version = 0;
};

// A live terminal's screen; input on it becomes messages.
struct TerminalProps {
    std::shared_ptr<TerminalSurface> surface{};
    std::function<AnyMessage(TerminalInput)> on_input{};
};

using Props =
    std::variant<std::monostate, TextProps, ContainerProps, ButtonProps, Box<RichTextProps>,
                 Box<TextInputProps>, Box<TextEditorProps>, Box<PickListProps>, Box<CheckboxProps>,
                 Box<TogglerProps>, Box<ScrollableProps>, Box<TooltipProps>, Box<MouseAreaProps>,
                 Box<SvgProps>, Box<ImageProps>, Box<CanvasProps>, Box<RuleProps>,
                 Box<ResponsiveProps>, Box<LazyColumnProps>, Box<TerminalProps>>;

// A key or id: empty for most nodes, so kept off the node until set.
class Name {
public:
    Name& operator=(std::string text) {
        text_ = std::move(text);
        return *this;
    }
    bool empty() const { return !text_; }
    std::string_view view() const { return text_ ? std::string_view(*text_) : std::string_view(); }
    operator std::string_view() const { return view(); }  // NOLINT: reads as the text
    friend bool operator==(const Name& a, const Name& b) { return a.view() == b.view(); }
    friend bool operator==(const Name& a, std::string_view b) { return a.view() == b; }

private:
    Rare<std::string> text_;
};

// Small on purpose (three cache lines): every pass builds tens of thousands of nodes and
// compares them with the last pass's.
struct Node {
    // The subtree's digest (ui/digest.hpp), taken when the renderer first compares the node; zero
    // until then. First, so that comparing an unchanged subtree with the last pass's reads one
    // cache line of the old one.
    mutable std::uint64_t digest = 0;
    Kind kind = Kind::Space;
    Alignment align_x = Alignment::Start;
    Alignment align_y = Alignment::Start;
    bool clip = false;
    mutable detail::Holders holders{};
    Length width = Shrink;
    Length height = Shrink;
    Padding padding{};
    float spacing = 0;
    float max_width = unbounded;
    float max_height = unbounded;
    Name key{};  // matches children across passes when set
    Name id{};   // addressed by tasks (focus, scroll)
    NodeList children{};
    Props props{};

    // Copies and moves are defined out of line: inline, every file that builds an element
    // instantiated them for all the props alternatives.
    Node() = default;
    Node(const Node&);
    Node(Node&&) noexcept;
    Node& operator=(const Node&);
    Node& operator=(Node&&) noexcept;
    ~Node() { release_all(children); }

    // Asks for the node's cache lines, all of which releasing it reads.
    static void prefetch_node(const Node* node) {
        const char* p = reinterpret_cast<const char*>(node);
        __builtin_prefetch(p, 1);
        __builtin_prefetch(p + 64, 1);
        __builtin_prefetch(p + 128, 1);
    }
    // Drops the list's holds in order. Dropped trees are visited long after they were built:
    // asking for the nodes a few places ahead overlaps their cache misses.
    static void release_all(NodeList& nodes) {
        constexpr std::size_t ahead = 4;
        const std::size_t n = nodes.size();
        for (std::size_t i = 0; i < std::min(n, ahead); ++i) prefetch_node(nodes[i].get());
        for (std::size_t i = 0; i < n; ++i) {
            if (i + ahead < n) prefetch_node(nodes[i + ahead].get());
            nodes[i].reset();
        }
        nodes.clear();
    }

    template <class P>
    P& get() {
        if constexpr (std::is_same_v<P, TextProps> || std::is_same_v<P, ContainerProps> ||
                      std::is_same_v<P, ButtonProps>)
            return std::get<P>(props);
        else
            return *std::get<Box<P>>(props);
    }
    template <class P>
    const P& get() const {
        return const_cast<Node*>(this)->get<P>();
    }
};

// Node blocks start on a cache line: a node takes exactly three.
using NodeAllocator = detail::CachingAllocator<Node, 64>;
static_assert(sizeof(Node) <= 192, "a node fits three cache lines");

inline NodePtr::NodePtr(const NodePtr& other) : node_(other.node_) {
    if (node_) hold();
}
inline void NodePtr::hold() const { ++node_->holders.count; }
inline long NodePtr::use_count() const { return node_ ? long(node_->holders.count) : 0; }
inline NodePtr::~NodePtr() {
    if (node_ && --node_->holders.count == 0) {
        node_->~Node();
        NodeAllocator().deallocate(node_, 1);
    }
}

// Iced's rule for a parent that did not set its own length: it fills along an axis when a child
// fills along it.
inline Length enclose(Length own, Length child) {
    return own.kind() == Length::Kind::Shrink && child.is_fill() ? Fill : own;
}

}  // namespace varnolith::ui
