#pragma once

// Style records as short texts in the notation the looks are written in ("fill #FFFFFF border
// #E5E7EB/1 r8"), so a table of expected looks reads like the catalogue and a failure shows the
// whole record.

#include <cmath>
#include <cstdio>
#include <string>

#include "ui/color_text.hpp"
#include "ui/style.hpp"
#include "ui/theme/theme.hpp"

namespace varnolith::test {

inline constexpr ui::ThemeKind light = ui::ThemeKind::Light;
inline constexpr ui::ThemeKind dark = ui::ThemeKind::Dark;

inline std::string number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", std::round(v * 1000.0f) / 1000.0f);
    return text;
}

// "#RRGGBB", with "@alpha" when the alpha is not 1.
inline std::string colour_text(ui::Color c) {
    std::string text = ui::to_hex_text(c);
    if (std::round(c.a * 1000.0f) != 1000.0f) text += "@" + number(c.a);
    return text;
}

inline std::string radius_text(const ui::Radius& r) {
    if (r.is_zero()) return "";
    if (r == ui::Radius::all(r.top_left)) return " r" + number(r.top_left);
    return " r" + number(r.top_left) + "/" + number(r.top_right) + "/" + number(r.bottom_right) +
           "/" + number(r.bottom_left);
}

inline std::string edge_text(const ui::Border& b) {
    std::string text;
    if (b.width > 0) text += " border " + colour_text(b.color) + "/" + number(b.width);
    return text + radius_text(b.radius);
}

inline std::string shadow_text(const ui::Shadow& s) {
    if (!s.is_visible()) return "";
    return " shadow " + colour_text(s.color) + " " + number(s.offset.x) + "," + number(s.offset.y) +
           " blur " + number(s.blur);
}

inline std::string trimmed(std::string text) {
    return text.empty() || text[0] != ' ' ? text : text.substr(1);
}

inline std::string describe(const ui::ContainerStyle& s) {
    std::string text;
    if (s.text_color) text += " text " + colour_text(*s.text_color);
    if (s.background) text += " fill " + colour_text(*s.background);
    return trimmed(text + edge_text(s.border) + shadow_text(s.shadow));
}

inline std::string describe(const ui::ButtonStyle& s) {
    std::string text;
    if (s.background) text += " fill " + colour_text(*s.background);
    text += " text " + colour_text(s.text_color);
    return trimmed(text + edge_text(s.border) + shadow_text(s.shadow));
}

inline std::string describe(const ui::TextInputStyle& s) {
    return trimmed(" fill " + colour_text(s.background) + edge_text(s.border) + " icon " +
                   colour_text(s.icon) + " placeholder " + colour_text(s.placeholder) + " value " +
                   colour_text(s.value) + " selection " + colour_text(s.selection));
}

// Nothing is drawn: no visible fill, no border width, no visible shadow.
inline bool draws_nothing(const ui::ContainerStyle& s) {
    return (!s.background || !s.background->is_visible()) && s.border.width == 0 &&
           !s.shadow.is_visible();
}

}  // namespace varnolith::test
