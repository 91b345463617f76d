/*
 * Builds the tree bottom up out of nodes. A builder fills in one node, converting it to an
 * `Element` takes that node out, and a parent's builder moves the nodes of its elements into its
 * own child list. While doing so, parents derive their width and height from those of their
 * children, so children must be complete when they are handed over. The message type is checked at
 * compile time only; the nodes themselves do not carry it.
 */
#pragma once

// The element tree views build: `column`, `row`, `container`, `button`, `text` ... as plain values.
// Kinds that carry messages or children are typed by the message M; the others (text, space,
// rule, svg, image) convert to an element of any M.

#include <cassert>
#include <concepts>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "ui/node.hpp"
#include "ui/widget_builder.hpp"

namespace varnolith::ui {

template <class M>
class Element;
namespace detail {
// Declared ahead of `Element` so that the class can name it as a friend.
template <class M>
NodeList take_listed(std::initializer_list<Element<M>> elements);
}  // namespace detail

// A typed handle on a node. Sharing it hands out the same node, not a copy of the subtree.
template <class M>
class Element {
public:
    using message_type = M;

    Element() : node_(make_node()) {}  // an empty space
    explicit Element(NodePtr node) : node_(std::move(node)) {}
    // Accepts a builder whose message type is M or void, so a button for another message type is
    // rejected at compile time. A temporary builder is moved from and a named one is copied, since
    // `take` is called on a new builder value. The conversion is implicit, which lets one braced
    // list mix different builders.
    template <class B>
    requires std::derived_from<std::decay_t<B>, WidgetBuilder<std::decay_t<B>>> &&
        (std::is_void_v<typename std::decay_t<B>::message_type> ||
         std::is_same_v<typename std::decay_t<B>::message_type, M>)
            Element(B&& builder)  // NOLINT: builders are elements
        : node_(std::decay_t<B>(std::forward<B>(builder)).take()) {}

    const Node& node() const { return *node_; }
    const NodePtr& share() const { return node_; }
    // Gives the node away; `node()` must not be called on this element afterwards.
    NodePtr take() && { return std::move(node_); }

private:
    template <class N>
    friend NodeList detail::take_listed(std::initializer_list<Element<N>> elements);
    // A braced list's elements are const, yet the list is their only user: its children are
    // taken from it rather than shared, sparing two atomic count updates per child.
    NodePtr take_listed() const {
        // Using the same list for a second parent would find the nodes already gone.
        assert(node_ && "a braced list of elements builds one parent");
        return std::move(node_);
    }
    // Mutable only for `take_listed`, which has to move the node out of a const element.
    mutable NodePtr node_;
};

namespace detail {
// Consumes the elements and keeps their order, which is the order of the children.
template <class M>
NodeList take_all(std::vector<Element<M>>&& elements) {
    NodeList nodes;
    nodes.reserve(elements.size());
    for (auto& e : elements) nodes.push_back(adopt(std::move(e).take()));
    return nodes;
}
template <class M>
NodeList take_listed(std::initializer_list<Element<M>> elements) {
    NodeList nodes;
    nodes.reserve(elements.size());
    for (const auto& e : elements) nodes.push_back(adopt(e.take_listed()));
    return nodes;
}
// Folds each child's lengths into the parent's, starting from what the parent has. Without
// children the parent keeps its own lengths.
inline void enclose_children(Node& n) {
    for (const auto& c : n.children) {
        n.width = enclose(n.width, c->width);
        n.height = enclose(n.height, c->height);
    }
}
}  // namespace detail

// ---- layout kinds ----

template <class M, class Derived>
class FlexBuilder : public TypedBuilder<Derived, M> {
public:
    using Self = Derived;
    FlexBuilder(Kind kind, std::vector<Element<M>> children) : TypedBuilder<Derived, M>(kind) {
        Node& n = this->mut();
        // The children must be in place first, as the next call reads their lengths from the node.
        n.children = detail::take_all(std::move(children));
        detail::enclose_children(n);
    }
    // Turning a braced list into a vector would copy each element, so this overload takes the
    // nodes straight from the list.
    FlexBuilder(Kind kind, std::initializer_list<Element<M>> children)
        : TypedBuilder<Derived, M>(kind) {
        Node& n = this->mut();
        n.children = detail::take_listed(children);
        detail::enclose_children(n);
    }
    VARNOLITH_UI_SETTER(spacing, float, n.spacing = value)
    Derived& push(Element<M> child) & {
        Node& n = this->mut();
        // The child is empty once its node is taken, so its lengths are read back from the end of
        // the list. They are folded into the current lengths, including any set by hand earlier; a
        // length that must hold is set after the last push.
        n.children.push_back(detail::adopt(std::move(child).take()));
        n.width = enclose(n.width, n.children.back()->width);
        n.height = enclose(n.height, n.children.back()->height);
        return static_cast<Derived&>(*this);
    }
    // Inside the body `*this` is an lvalue, so this calls the overload above and not itself. The
    // other `&&` methods that forward by name work the same way.
    Derived&& push(Element<M> child) && { return std::move(push(std::move(child))); }
};

template <class M>
struct Column : FlexBuilder<M, Column<M>> {
    explicit Column(std::vector<Element<M>> c)
        : FlexBuilder<M, Column<M>>(Kind::Column, std::move(c)) {}
    explicit Column(std::initializer_list<Element<M>> c)
        : FlexBuilder<M, Column<M>>(Kind::Column, c) {}
};
template <class M>
struct Row : FlexBuilder<M, Row<M>> {
    explicit Row(std::vector<Element<M>> c) : FlexBuilder<M, Row<M>>(Kind::Row, std::move(c)) {}
    explicit Row(std::initializer_list<Element<M>> c) : FlexBuilder<M, Row<M>>(Kind::Row, c) {}
    // Children that do not fit in what is left of a line start the next one, `spacing` apart
    // across and down; `align_x` places each line, `align_y` the children inside their line.
    Row& wrap() & {
        // Only the kind changes; children, spacing and lengths stay as they are, so this may come
        // anywhere in a chain.
        this->mut().kind = Kind::WrappingRow;
        return *this;
    }
    Row&& wrap() && { return std::move(wrap()); }
};
template <class M>
struct Stack : FlexBuilder<M, Stack<M>> {
    explicit Stack(std::vector<Element<M>> c)
        : FlexBuilder<M, Stack<M>>(Kind::Stack, std::move(c)) {}
    explicit Stack(std::initializer_list<Element<M>> c)
        : FlexBuilder<M, Stack<M>>(Kind::Stack, c) {}
};

// Takes children gathered at run time, and also the call without arguments. M must then be named,
// as in `column<M>()`, and likewise for a braced list of builders, from which it cannot be
// deduced.
template <class M>
Column<M> column(std::vector<Element<M>> children = {}) {
    return Column<M>(std::move(children));
}
template <class M>
Column<M> column(std::initializer_list<Element<M>> children) {
    return Column<M>(children);
}
template <class M>
Row<M> row(std::vector<Element<M>> children = {}) {
    return Row<M>(std::move(children));
}
template <class M>
Row<M> row(std::initializer_list<Element<M>> children) {
    return Row<M>(children);
}
// Layers: later ones are drawn above earlier ones and get the pointer first.
template <class M>
Stack<M> stack(std::vector<Element<M>> layers = {}) {
    return Stack<M>(std::move(layers));
}
template <class M>
Stack<M> stack(std::initializer_list<Element<M>> layers) {
    return Stack<M>(layers);
}

template <class M>
class Container : public TypedBuilder<Container<M>, M> {
public:
    using Self = Container<M>;
    explicit Container(Element<M> content) : TypedBuilder<Container<M>, M>(Kind::Container) {
        Node& n = this->mut();
        // Set from the start because the `style` setter writes into these props.
        n.props = ContainerProps{};
        n.children.push_back(detail::adopt(std::move(content).take()));
        // The lengths follow the single child's, passed through `fluid()`, and are only starting
        // values that later setters can replace. The child is read through the list because
        // `content` has been emptied.
        n.width = n.children[0]->width.fluid();
        n.height = n.children[0]->height.fluid();
    }
    // The base class depends on M, so `this->template` is needed for the compiler to read `props`
    // as a member template.
    VARNOLITH_UI_SETTER(style, ContainerStyleFn,
                        this->template props<ContainerProps>().style = std::move(value))
    Container& center_x() & { return this->align_x(Center); }
    Container&& center_x() && { return std::move(center_x()); }
    Container& center_y() & { return this->align_y(Center); }
    Container&& center_y() && { return std::move(center_y()); }
};
template <class M>
Container<M> container(Element<M> content) {
    return Container<M>(std::move(content));
}

// ---- leaves without messages ----

class Text : public UntypedBuilder<Text> {
public:
    using Self = Text;
    explicit Text(TextContent content) : UntypedBuilder<Text>(Kind::Text) {
        // Makes `TextProps` the active props; the setters below rely on that.
        mut().props.emplace<TextProps>().content = std::move(content);
    }
    VARNOLITH_UI_SETTER(size, float, props<TextProps>().size = value)
    VARNOLITH_UI_SETTER(line_height, float, props<TextProps>().line_height = value)
    VARNOLITH_UI_SETTER(font, Font, props<TextProps>().font = value)
    VARNOLITH_UI_SETTER(color, Color, props<TextProps>().color = value)
    VARNOLITH_UI_SETTER(style, TextStyleFn, props<TextProps>().style = std::move(value))
    VARNOLITH_UI_SETTER(wrapping, Wrapping, props<TextProps>().wrapping = value)
    VARNOLITH_UI_SETTER(align, Alignment, props<TextProps>().align = value)
};
inline Text text(TextContent content) { return Text(std::move(content)); }

class RichText : public UntypedBuilder<RichText> {
public:
    using Self = RichText;
    explicit RichText(std::vector<Span> spans) : UntypedBuilder<RichText>(Kind::RichText) {
        // These props are held through a `Box`, while those of `Text` and `Container` sit in the
        // node directly. The setters reach both through the same `props` call.
        mut().props = Box<RichTextProps>(RichTextProps{.spans = std::move(spans)});
    }
    VARNOLITH_UI_SETTER(size, float, props<RichTextProps>().size = value)
    VARNOLITH_UI_SETTER(line_height, float, props<RichTextProps>().line_height = value)
    VARNOLITH_UI_SETTER(font, Font, props<RichTextProps>().font = value)
};
inline RichText rich_text(std::vector<Span> spans) { return RichText(std::move(spans)); }
inline Span span(std::string text) { return Span{.text = std::move(text)}; }

class Space : public UntypedBuilder<Space> {
public:
    // A space is nothing but its two lengths, so it sets no props.
    Space(Length w, Length h) : UntypedBuilder<Space>(Kind::Space) {
        Node& n = mut();
        n.width = w;
        n.height = h;
    }
};
inline Space space(Length width = Shrink, Length height = Shrink) { return Space(width, height); }
inline Space horizontal_space() { return Space(Fill, Shrink); }
inline Space vertical_space() { return Space(Shrink, Fill); }

class Rule : public UntypedBuilder<Rule> {
public:
    using Self = Rule;
    Rule(bool horizontal, float thickness) : UntypedBuilder<Rule>(Kind::Rule) {
        Node& n = mut();
        n.props = Box<RuleProps>(RuleProps{.horizontal = horizontal});
        // The thickness becomes the fixed length across the line, and the rule fills the other
        // direction: a horizontal rule of 2 has width `Fill` and height 2. Setting that length
        // later therefore changes the thickness.
        n.width = horizontal ? Fill : Length::fixed(thickness);
        n.height = horizontal ? Length::fixed(thickness) : Fill;
    }
    VARNOLITH_UI_SETTER(style, RuleStyleFn, props<RuleProps>().style = std::move(value))
};
inline Rule horizontal_rule(float thickness) { return Rule(true, thickness); }
inline Rule vertical_rule(float thickness) { return Rule(false, thickness); }

class Svg : public UntypedBuilder<Svg> {
public:
    using Self = Svg;
    explicit Svg(SvgHandle handle) : UntypedBuilder<Svg>(Kind::Svg) {
        Node& n = mut();
        n.props = Box<SvgProps>(SvgProps{.handle = std::move(handle)});
        // Only the width is set to fill; the height keeps the node's default.
        n.width = Fill;
    }
    VARNOLITH_UI_SETTER(style, SvgStyleFn, props<SvgProps>().style = std::move(value))
};
// An icon compiled into the binary, by its resource path (":/icons/folder.svg").
inline Svg svg(std::string resource) { return Svg(SvgHandle{.resource = std::move(resource)}); }
// For a handle that carries its data inline instead of a resource path.
inline Svg svg(SvgHandle handle) { return Svg(std::move(handle)); }

class Image : public UntypedBuilder<Image> {
public:
    // The node shares ownership of the image, so the pixels are not copied and stay alive as long
    // as the node does.
    explicit Image(std::shared_ptr<const RgbaImage> img) : UntypedBuilder<Image>(Kind::Image) {
        mut().props = Box<ImageProps>(ImageProps{.image = std::move(img)});
    }
};
inline Image image(std::shared_ptr<const RgbaImage> img) { return Image(std::move(img)); }

}  // namespace varnolith::ui

#include "ui/interactive.hpp"  // IWYU pragma: export
