/*
 * Supplies the plain value records that style functions return and the function types that produce
 * them. A caller passes the theme, plus a status where the look depends on interaction, and gets a
 * fresh record by value, so no style state is shared between widgets. Member defaults make an
 * empty record usable, which lets a designated initializer name just the fields that differ. An
 * empty optional means the style sets no colour there, which is distinct from setting a
 * transparent one.
 */
#pragma once

// Style records and the statuses a widget is drawn in. Style functions take the theme and, for
// widgets that react to the pointer, the status; they run at paint time.

#include <functional>
#include <optional>

#include "ui/color.hpp"
#include "ui/length.hpp"

namespace varnolith::ui {

// A declaration is enough because the signatures below take Theme by reference; code that reads
// its members must include the full definition.
struct Theme;

// Corner radii in the order top-left, top-right, bottom-right, bottom-left.
struct Radius {
    // Positional initialization follows this clockwise order: {4, 0, 0, 4} rounds the two left
    // corners.
    float top_left = 0, top_right = 0, bottom_right = 0, bottom_left = 0;
    static constexpr Radius all(float r) { return {r, r, r, r}; }
    constexpr bool is_zero() const {
        return top_left == 0 && top_right == 0 && bottom_right == 0 && bottom_left == 0;
    }
    friend constexpr bool operator==(const Radius&, const Radius&) = default;
};

// The radius is kept even at width 0, so a box without an edge can still carry rounded corners.
struct Border {
    Color color = Color::transparent();
    float width = 0;
    Radius radius{};
    friend constexpr bool operator==(const Border&, const Border&) = default;
};

struct Shadow {
    Color color = Color::transparent();
    Point offset{};
    float blur = 0;
    // Alpha alone decides: a transparent shadow with blur 8 is not visible, while an opaque one
    // with zero blur and offset is.
    constexpr bool is_visible() const { return color.a > 0; }
    friend constexpr bool operator==(const Shadow&, const Shadow&) = default;
};

struct ContainerStyle {
    std::optional<Color> text_color{};
    std::optional<Color> background{};
    Border border{};
    Shadow shadow{};
};

enum class ButtonStatus { Active, Hovered, Pressed, Disabled };
struct ButtonStyle {
    std::optional<Color> background{};
    Color text_color = Color::black();
    Border border{};
    Shadow shadow{};
};

enum class TextInputStatus { Active, Hovered, Focused, Disabled };
struct TextInputStyle {
    Color background = Color::white();
    Border border{};
    Color icon = Color::black();
    Color placeholder = Color::black();
    Color value = Color::black();
    Color selection = Color::black();
};

struct TextStyle {
    std::optional<Color> color{};
};

// Checked is not a status; CheckboxStyleFn receives it as a separate flag, so each status can
// combine with either value.
enum class CheckboxStatus { Active, Hovered, Disabled };
struct CheckboxStyle {
    Color background = Color::white();
    Color icon_color = Color::black();
    Border border{};
    std::optional<Color> text_color{};
};

enum class TogglerStatus { Active, Hovered, Disabled };
struct TogglerStyle {
    Color background = Color::white();
    Color background_border = Color::transparent();
    Color foreground = Color::black();
};

enum class PickListStatus { Active, Hovered, Opened };
struct PickListStyle {
    Color text_color = Color::black();
    Color placeholder_color = Color::black();
    Color handle_color = Color::black();
    Color background = Color::white();
    Border border{};
};
struct MenuStyle {
    Color text_color = Color::black();
    Color background = Color::white();
    Border border{};
    Color selected_text_color = Color::white();
    Color selected_background = Color::black();
};

enum class ScrollableStatus { Active, Hovered, Dragged };
struct ScrollableStyle {
    Color rail = Color::transparent();
    Color scroller = Color::black();
    Radius scroller_radius{};
};

struct RuleStyle {
    Color color = Color::black();
    Radius radius{};
};

struct SvgStyle {
    std::optional<Color> color;  // when set, replaces every colour of the icon
};

template <class Record>
using StyleFn = std::function<Record(const Theme&)>;
// For looks that depend on the theme and one status; checkbox and toggler need an extra bool and
// spell out their own type.
template <class Record, class Status>
using StatusStyleFn = std::function<Record(const Theme&, Status)>;

using ContainerStyleFn = StyleFn<ContainerStyle>;
using TextStyleFn = StyleFn<TextStyle>;
using SvgStyleFn = StyleFn<SvgStyle>;
using RuleStyleFn = StyleFn<RuleStyle>;
using ButtonStyleFn = StatusStyleFn<ButtonStyle, ButtonStatus>;
using TextInputStyleFn = StatusStyleFn<TextInputStyle, TextInputStatus>;
using CheckboxStyleFn = std::function<CheckboxStyle(const Theme&, CheckboxStatus, bool checked)>;
using TogglerStyleFn = std::function<TogglerStyle(const Theme&, TogglerStatus, bool on)>;
using PickListStyleFn = StatusStyleFn<PickListStyle, PickListStatus>;
using MenuStyleFn = StyleFn<MenuStyle>;
using ScrollableStyleFn = StatusStyleFn<ScrollableStyle, ScrollableStatus>;

}  // namespace varnolith::ui
