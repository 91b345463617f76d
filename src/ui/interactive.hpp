/*
 * Typed builders for widgets that react to input or wrap other content. Each constructor fills one
 * node with its props, its default lengths and any child it adopts; the chained setters then
 * change fields of those props, which is why the props go in before anything else can be called.
 * The message type M exists only in these templates: messages and handler results become
 * AnyMessage before they are stored. Handler setters come in pairs, one for named builders and one
 * for temporaries, so a chain keeps the value category it began with. The free function after a
 * class just constructs it.
 */
#pragma once

// Element kinds that send messages or wrap content: buttons, inputs, pick lists, scrollables,
// tooltips, mouse areas, canvases and responsive content. Included by element.hpp.

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/widget_builder.hpp"

namespace varnolith::ui {

namespace detail {
// Wraps a typed handler so that its caller sees only the argument types A and an AnyMessage. A
// cannot be deduced from F, so callers spell it out, as in erase<M, F, std::string>. The M(...)
// conversion lets a handler return M itself or anything M can be constructed from. The lambda is
// not mutable, so `f` is const inside it: a handler must be callable as const, and one declared
// mutable does not compile.
template <class M, class F, class... A>
auto erase(F f) {
    return [f = std::move(f)](A... args) { return AnyMessage::of<M>(M(f(std::move(args)...))); };
}
}  // namespace detail

// Wraps one child and carries at most one message for a press. on_press and on_press_maybe write
// the same field, so the last call wins, and an empty optional also clears a message set earlier.
// The alias Self is declared by every class here that uses VARNOLITH_UI_SETTER and by no other.
template <class M>
class Button : public TypedBuilder<Button<M>, M> {
public:
    using Self = Button<M>;
    explicit Button(Element<M> content) : TypedBuilder<Button<M>, M>(Kind::Button) {
        Node& n = this->mut();
        n.props = ButtonProps{};
        n.padding = Padding(5, 10);
        // The child goes in before the lengths are set, because both are read back from
        // children[0]. The element is given up here: take() is called on it as an rvalue.
        n.children.push_back(detail::adopt(std::move(content).take()));
        n.width = n.children[0]->width.fluid();
        n.height = n.children[0]->height.fluid();
    }
    VARNOLITH_UI_SETTER(style, ButtonStyleFn,
                        this->template props<ButtonProps>().style = std::move(value))
    VARNOLITH_UI_SETTER(
        on_press, M,
        this->template props<ButtonProps>().on_press = AnyMessage::of<M>(std::move(value)))
    // Without a message the button is disabled: drawn so and inert.
    VARNOLITH_UI_SETTER(on_press_maybe, std::optional<M>,
                        this->template props<ButtonProps>().on_press =
                            value ? AnyMessage::of<M>(std::move(*value)) : AnyMessage{})
};
// M is deduced when the argument is an Element<M>. Deduction ignores conversions, so an argument
// that merely converts to Element<M> needs M written out.
template <class M>
Button<M> button(Element<M> content) {
    return Button<M>(std::move(content));
}

// The text arrives at construction and no setter here changes it later; on_input only turns a
// string into a message. on_submit and on_escape instead store a finished message, built when the
// setter is called.
template <class M>
class TextInput : public TypedBuilder<TextInput<M>, M> {
public:
    using Self = TextInput<M>;
    TextInput(std::string placeholder, std::string value)
        : TypedBuilder<TextInput<M>, M>(Kind::TextInput) {
        Node& n = this->mut();
        // Fields not named here keep their defaults, so the handlers stay at theirs until a setter
        // replaces them.
        n.props = Box<TextInputProps>(
            TextInputProps{.placeholder = std::move(placeholder), .value = std::move(value)});
        n.width = Fill;
        n.padding = Padding(5);
    }
    // For a builder that has a name: returns an lvalue reference, so further setters can be
    // chained without moving it.
    template <std::invocable<std::string> F>
    TextInput& on_input(F f) & {
        this->template props<TextInputProps>().on_input =
            detail::erase<M, F, std::string>(std::move(f));
        return *this;
    }
    template <std::invocable<std::string> F>
    TextInput&& on_input(F f) && {
        // Inside this overload *this is still an lvalue, so the inner call picks the & version and
        // does not recurse. The result refers to the same temporary, which ends with the full
        // expression; move it into an object before then.
        return std::move(on_input(std::move(f)));
    }
    VARNOLITH_UI_SETTER(
        on_submit, M,
        this->template props<TextInputProps>().on_submit = AnyMessage::of<M>(std::move(value)))
    VARNOLITH_UI_SETTER(
        on_escape, M,
        this->template props<TextInputProps>().on_escape = AnyMessage::of<M>(std::move(value)))
    VARNOLITH_UI_SETTER(size, float, this->template props<TextInputProps>().size = value)
    VARNOLITH_UI_SETTER(line_height, float,
                        this->template props<TextInputProps>().line_height = value)
    VARNOLITH_UI_SETTER(font, Font, this->template props<TextInputProps>().font = value)
    VARNOLITH_UI_SETTER(secure, bool, this->template props<TextInputProps>().secure = value)
    VARNOLITH_UI_SETTER(style, TextInputStyleFn,
                        this->template props<TextInputProps>().style = std::move(value))
};
// No parameter mentions M, so the caller has to name it: text_input<Msg>(placeholder, value).
template <class M>
TextInput<M> text_input(std::string placeholder, std::string value) {
    return TextInput<M>(std::move(placeholder), std::move(value));
}

// Built like TextInput, but its handler receives an EditorAction rather than the whole text. The
// two share the style function type TextInputStyleFn, so one style function can serve both.
template <class M>
class TextEditor : public TypedBuilder<TextEditor<M>, M> {
public:
    using Self = TextEditor<M>;
    // `content` comes by const reference and is not moved from, so the caller's EditorContent
    // stays usable after the builder is made.
    explicit TextEditor(const EditorContent& content)
        : TypedBuilder<TextEditor<M>, M>(Kind::TextEditor) {
        Node& n = this->mut();
        n.props = Box<TextEditorProps>(TextEditorProps{.content = content});
        n.width = Fill;
        n.padding = Padding(5);
    }
    // The concept checks that F accepts an EditorAction; its result only has to be convertible to
    // M, which is checked when erase is instantiated.
    template <std::invocable<EditorAction> F>
    TextEditor& on_action(F f) & {
        this->template props<TextEditorProps>().on_action =
            detail::erase<M, F, EditorAction>(std::move(f));
        return *this;
    }
    template <std::invocable<EditorAction> F>
    TextEditor&& on_action(F f) && {
        return std::move(on_action(std::move(f)));
    }
    VARNOLITH_UI_SETTER(placeholder, std::string,
                        this->template props<TextEditorProps>().placeholder = std::move(value))
    VARNOLITH_UI_SETTER(size, float, this->template props<TextEditorProps>().size = value)
    VARNOLITH_UI_SETTER(line_height, float,
                        this->template props<TextEditorProps>().line_height = value)
    VARNOLITH_UI_SETTER(font, Font, this->template props<TextEditorProps>().font = value)
    VARNOLITH_UI_SETTER(style, TextInputStyleFn,
                        this->template props<TextEditorProps>().style = std::move(value))
};
template <class M>
TextEditor<M> text_editor(const EditorContent& content) {
    return TextEditor<M>(content);
}

namespace detail {
// Makes the label for an option. The branch not taken is discarded at compile time, so T needs
// either a conversion to std::string_view or a to_string in its own namespace, not both. A
// std::string is copied as it is; an enum goes through the to_string declared beside it.
template <class T>
std::string label_of(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>)
        return std::string(std::string_view(value));
    else
        return to_string(value);  // found by argument-dependent lookup
}
}  // namespace detail

// The props hold labels and an index handler, while the typed options live inside that handler. T
// therefore appears only in the constructor, and pick lists over different option types share one
// class.
template <class M>
class PickList : public TypedBuilder<PickList<M>, M> {
public:
    using Self = PickList<M>;
    // `selected` may name a value that is not among the options; its label is shown all the same.
    template <class T, std::invocable<T> F>
    PickList(std::vector<T> options, const std::optional<T>& selected, F on_select)
        : TypedBuilder<PickList<M>, M>(Kind::PickList) {
        Node& n = this->mut();
        PickListProps p;
        // Labels are made before the options are moved into the handler below; the other way round
        // the list would be empty.
        for (const auto& o : options) p.options.push_back(detail::label_of(o));
        // Only the label is kept. Two options with equal labels look the same here, although the
        // handler still tells them apart by index.
        if (selected) p.selected = detail::label_of(*selected);
        // Maps an index back to its option, relying on `opts` and p.options having the same order:
        // with {A, B, C}, index 1 calls f with B. An index past the end makes at() throw
        // std::out_of_range.
        p.on_select = [opts = std::move(options), f = std::move(on_select)](std::size_t i) {
            return AnyMessage::of<M>(M(f(opts.at(i))));
        };
        n.props = Box<PickListProps>(std::move(p));
        n.padding = Padding(5, 10);
    }
    VARNOLITH_UI_SETTER(placeholder, std::string,
                        this->template props<PickListProps>().placeholder = std::move(value))
    VARNOLITH_UI_SETTER(text_size, float, this->template props<PickListProps>().text_size = value)
    VARNOLITH_UI_SETTER(style, PickListStyleFn,
                        this->template props<PickListProps>().style = std::move(value))
    VARNOLITH_UI_SETTER(menu_style, MenuStyleFn,
                        this->template props<PickListProps>().menu_style = std::move(value))
};
// T is deduced from both `options` and `selected`, so the two must agree. A bare std::nullopt or a
// plain T as `selected` fails deduction unless T is written out after M.
template <class M, class T, std::invocable<T> F>
PickList<M> pick_list(std::vector<T> options, const std::optional<T>& selected, F on_select) {
    return PickList<M>(std::move(options), selected, std::move(on_select));
}

// Shared base of Checkbox and Toggler. Derived is the class that inherits from it, so setters can
// return the concrete type and a chain never falls back to the base. Props must provide label,
// on_toggle, size, spacing, text_size and style.
template <class M, class Props, Kind K, class Derived>
class ToggleBuilder : public TypedBuilder<Derived, M> {
public:
    using Self = Derived;
    ToggleBuilder(std::string label, bool value) : TypedBuilder<Derived, M>(K) {
        Props p;
        p.label = std::move(label);
        // The two props types name their state differently. K is known at compile time and the
        // other branch is discarded, so CheckboxProps needs no `on` and TogglerProps no `checked`.
        if constexpr (K == Kind::Checkbox)
            p.checked = value;
        else
            p.on = value;
        this->mut().props = Box<Props>(std::move(p));
    }
    // Without it the control is disabled.
    template <std::invocable<bool> F>
    Derived& on_toggle(F f) & {
        this->template props<Props>().on_toggle = detail::erase<M, F, bool>(std::move(f));
        // The cast holds only while Derived really is the class inheriting from this base, as it
        // is for both structs below.
        return static_cast<Derived&>(*this);
    }
    template <std::invocable<bool> F>
    Derived&& on_toggle(F f) && {
        return std::move(on_toggle(std::move(f)));
    }
    // decltype(Props::style) gives each control the style function type of its own props.
    VARNOLITH_UI_SETTER(size, float, this->template props<Props>().size = value)
    VARNOLITH_UI_SETTER(spacing, float, this->template props<Props>().spacing = value)
    VARNOLITH_UI_SETTER(text_size, float, this->template props<Props>().text_size = value)
    VARNOLITH_UI_SETTER(style, decltype(Props::style),
                        this->template props<Props>().style = std::move(value))
};
// Adds nothing but the inherited (label, value) constructor; its value ends up in `checked`.
template <class M>
struct Checkbox : ToggleBuilder<M, CheckboxProps, Kind::Checkbox, Checkbox<M>> {
    using ToggleBuilder<M, CheckboxProps, Kind::Checkbox, Checkbox<M>>::ToggleBuilder;
};
// Same shape as Checkbox, but K takes the other branch in the constructor, so the value ends up in
// `on`.
template <class M>
struct Toggler : ToggleBuilder<M, TogglerProps, Kind::Toggler, Toggler<M>> {
    using ToggleBuilder<M, TogglerProps, Kind::Toggler, Toggler<M>>::ToggleBuilder;
};
template <class M>
Checkbox<M> checkbox(std::string label, bool checked) {
    return Checkbox<M>(std::move(label), checked);
}
template <class M>
Toggler<M> toggler(std::string label, bool on) {
    return Toggler<M>(std::move(label), on);
}

// Wraps one child. `scrollbar` assigns both axes at once, so it has to come before
// vertical_scrollbar or horizontal_scrollbar; called after them, it overwrites their bar.
template <class M>
class Scrollable : public TypedBuilder<Scrollable<M>, M> {
public:
    using Self = Scrollable<M>;
    explicit Scrollable(Element<M> content) : TypedBuilder<Scrollable<M>, M>(Kind::Scrollable) {
        Node& n = this->mut();
        n.props = Box<ScrollableProps>();
        n.children.push_back(detail::adopt(std::move(content).take()));
        // Uses the child's lengths through fluid(), as Button does, where Tooltip and MouseArea
        // copy them unchanged.
        n.width = n.children[0]->width.fluid();
        n.height = n.children[0]->height.fluid();
    }
    VARNOLITH_UI_SETTER(direction, Direction,
                        this->template props<ScrollableProps>().direction = value)
    VARNOLITH_UI_SETTER(anchor_bottom, bool,
                        this->template props<ScrollableProps>().anchor_bottom = value)
    // The same bar on both axes, or each axis its own.
    VARNOLITH_UI_SETTER(scrollbar, Scrollbar,
                        this->template props<ScrollableProps>().vertical =
                            this->template props<ScrollableProps>().horizontal = value)
    VARNOLITH_UI_SETTER(vertical_scrollbar, Scrollbar,
                        this->template props<ScrollableProps>().vertical = value)
    VARNOLITH_UI_SETTER(horizontal_scrollbar, Scrollbar,
                        this->template props<ScrollableProps>().horizontal = value)
    VARNOLITH_UI_SETTER(style, ScrollableStyleFn,
                        this->template props<ScrollableProps>().style = std::move(value))
};
template <class M>
Scrollable<M> scrollable(Element<M> content) {
    return Scrollable<M>(std::move(content));
}

// Holds two children in a fixed order, the target at 0 and the tip at 1. Its padding setter writes
// to TooltipProps, not to the node's own padding field that Button and TextInput fill.
template <class M>
class Tooltip : public TypedBuilder<Tooltip<M>, M> {
public:
    using Self = Tooltip<M>;
    Tooltip(Element<M> target, Element<M> tip, TooltipPosition position)
        : TypedBuilder<Tooltip<M>, M>(Kind::Tooltip) {
        Node& n = this->mut();
        n.props = Box<TooltipProps>(TooltipProps{.position = position});
        n.children.push_back(detail::adopt(std::move(target).take()));
        n.children.push_back(detail::adopt(std::move(tip).take()));
        // Only the target decides the lengths, so a tooltip takes part in its parent's layout with
        // the target's lengths, whatever the tip's are.
        n.width = n.children[0]->width;
        n.height = n.children[0]->height;
    }
    VARNOLITH_UI_SETTER(gap, float, this->template props<TooltipProps>().gap = value)
    // The padding around the tip.
    VARNOLITH_UI_SETTER(padding, Padding, this->template props<TooltipProps>().padding = value)
    VARNOLITH_UI_SETTER(style, ContainerStyleFn,
                        this->template props<TooltipProps>().style = std::move(value))
};
template <class M>
Tooltip<M> tooltip(Element<M> target, Element<M> tip, TooltipPosition position) {
    return Tooltip<M>(std::move(target), std::move(tip), position);
}

// Leaves its child's lengths as they are. The press, release, enter and exit messages are fixed
// when set and carry no position; on_move alone gets a Point and builds its message from it.
template <class M>
class MouseArea : public TypedBuilder<MouseArea<M>, M> {
public:
    using Self = MouseArea<M>;
    explicit MouseArea(Element<M> content) : TypedBuilder<MouseArea<M>, M>(Kind::MouseArea) {
        Node& n = this->mut();
        n.props = Box<MouseAreaProps>();
        n.children.push_back(detail::adopt(std::move(content).take()));
        n.width = n.children[0]->width;
        n.height = n.children[0]->height;
    }
    VARNOLITH_UI_SETTER(
        on_press, M,
        this->template props<MouseAreaProps>().on_press = AnyMessage::of<M>(std::move(value)))
    VARNOLITH_UI_SETTER(
        on_release, M,
        this->template props<MouseAreaProps>().on_release = AnyMessage::of<M>(std::move(value)))
    VARNOLITH_UI_SETTER(
        on_enter, M,
        this->template props<MouseAreaProps>().on_enter = AnyMessage::of<M>(std::move(value)))
    VARNOLITH_UI_SETTER(
        on_exit, M,
        this->template props<MouseAreaProps>().on_exit = AnyMessage::of<M>(std::move(value)))
    template <std::invocable<Point> F>
    MouseArea& on_move(F f) & {
        this->template props<MouseAreaProps>().on_move = detail::erase<M, F, Point>(std::move(f));
        return *this;
    }
    template <std::invocable<Point> F>
    MouseArea&& on_move(F f) && {
        return std::move(on_move(std::move(f)));
    }
};
template <class M>
MouseArea<M> mouse_area(Element<M> content) {
    return MouseArea<M>(std::move(content));
}

// Draws a list of commands that is fixed at construction. Its three pointer handlers each turn a
// Point into a message.
template <class M>
class Canvas : public TypedBuilder<Canvas<M>, M> {
public:
    explicit Canvas(std::vector<draw::Command> commands)
        : TypedBuilder<Canvas<M>, M>(Kind::Canvas) {
        Node& n = this->mut();
        n.props = Box<CanvasProps>(CanvasProps{.commands = std::move(commands)});
        // The commands are not measured: without other lengths the canvas is 100 by 100 whatever
        // they draw.
        n.width = Length::fixed(100);
        n.height = Length::fixed(100);
    }
// Generates the & and && overloads of one handler. `name` serves both as the method and as the
// CanvasProps field it writes, so the two must be spelled alike.
#define VARNOLITH_UI_POINT_HANDLER(name)                                                     \
    template <std::invocable<Point> F>                                                       \
    Canvas& name(F f)& {                                                                     \
        this->template props<CanvasProps>().name = detail::erase<M, F, Point>(std::move(f)); \
        return *this;                                                                        \
    }                                                                                        \
    template <std::invocable<Point> F>                                                       \
    Canvas&& name(F f)&& {                                                                   \
        return std::move(name(std::move(f)));                                                \
    }
    VARNOLITH_UI_POINT_HANDLER(on_press)
    VARNOLITH_UI_POINT_HANDLER(on_move)
    VARNOLITH_UI_POINT_HANDLER(on_release)
#undef VARNOLITH_UI_POINT_HANDLER
};
template <class M>
Canvas<M> canvas(std::vector<draw::Command> commands) {
    return Canvas<M>(std::move(commands));
}

// Fills its space; its id is what `Task::focus` names to give it the keyboard.
template <class M>
class Terminal : public TypedBuilder<Terminal<M>, M> {
public:
    // The surface is taken as a shared_ptr, so a caller can keep its own copy and hand the same
    // surface to a later builder.
    explicit Terminal(std::shared_ptr<TerminalSurface> surface)
        : TypedBuilder<Terminal<M>, M>(Kind::Terminal) {
        Node& n = this->mut();
        n.props = Box<TerminalProps>(TerminalProps{.surface = std::move(surface)});
        n.width = Fill;
        n.height = Fill;
    }
    // Works as TextInput's on_input does, except that the handler receives a TerminalInput.
    template <std::invocable<TerminalInput> F>
    Terminal& on_input(F f) & {
        this->template props<TerminalProps>().on_input =
            detail::erase<M, F, TerminalInput>(std::move(f));
        return *this;
    }
    template <std::invocable<TerminalInput> F>
    Terminal&& on_input(F f) && {
        return std::move(on_input(std::move(f)));
    }
};
template <class M>
Terminal<M> terminal(std::shared_ptr<TerminalSurface> surface) {
    return Terminal<M>(std::move(surface));
}

// Has no child when constructed; its content comes from calling the stored `build` with a size.
template <class M>
class Responsive : public TypedBuilder<Responsive<M>, M> {
public:
    template <std::invocable<Size> F>
    explicit Responsive(F build) : TypedBuilder<Responsive<M>, M>(Kind::Responsive) {
        Node& n = this->mut();
        // The result of `b` is converted to Element<M> before take(), so it may return anything
        // Element<M> can be constructed from. The constructor only stores the callable, so
        // whatever it captures by reference must outlive it.
        n.props = Box<ResponsiveProps>(ResponsiveProps{
            .build = [b = std::move(build)](Size s) { return Element<M>(b(s)).take(); }});
        n.width = Fill;
        n.height = Fill;
    }
};
// Content built from the size it is given.
template <class M, std::invocable<Size> F>
Responsive<M> responsive(F build) {
    return Responsive<M>(std::move(build));
}

}  // namespace varnolith::ui

#undef VARNOLITH_UI_SETTER
