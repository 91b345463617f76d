#pragma once

// The two themes: the application's palette roles plus the colours of the toolkit's own light and
// dark looks, which the built-in widget styles use.

#include "ui/color.hpp"

namespace varnolith::ui {

enum class ThemeKind { Light, Dark };

struct Palette {
    Color background, surface, surface_muted, border, border_strong;
    Color text, text_muted, text_faint;
    Color primary, primary_hover, highlight;
};

// The toolkit theme's own colours (background, text and the weak/strong shades of its roles).
struct ToolkitColors {
    Color background, text;
    Color weak_background, weak_background_text, strong_background;
    Color primary, weak_primary, strong_primary, strong_primary_text;
    Color secondary, secondary_text, strong_secondary;
    Color danger, danger_text, strong_danger;
};

struct Theme {
    ThemeKind kind = ThemeKind::Light;
    Palette palette{};
    ToolkitColors toolkit{};

    static const Theme& light();
    static const Theme& dark();
    static const Theme& of(ThemeKind kind) { return kind == ThemeKind::Dark ? dark() : light(); }
    bool is_dark() const { return kind == ThemeKind::Dark; }
};

}  // namespace varnolith::ui
