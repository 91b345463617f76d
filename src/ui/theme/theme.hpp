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
    Color danger, danger_text, strong_danger, weak_danger;
};

// Washes behind notices and states: not palette roles, but with a light and a dark value like them.
struct Tints {
    Color info, warning, success, primary;
};

// The level of a notice or of a task's state; the same in both themes.
struct LevelColors {
    Color info, success, warning, error;
};
inline constexpr LevelColors level_colors{.info = {0.23f, 0.51f, 0.97f, 1},
                                          .success = {0.06f, 0.73f, 0.51f, 1},
                                          .warning = {0.96f, 0.62f, 0.04f, 1},
                                          .error = {0.94f, 0.27f, 0.27f, 1}};
// The onboarding accent, also the colour of the Getting Started pulse; the same in both themes.
inline constexpr Color getting_started_accent{0.38f, 0.65f, 0.87f, 1};

struct Theme {
    ThemeKind kind = ThemeKind::Light;
    Palette palette{};
    ToolkitColors toolkit{};
    Tints tints{};
    LevelColors levels = level_colors;
    Color getting_started = getting_started_accent;

    static const Theme& light();
    static const Theme& dark();
    static const Theme& of(ThemeKind kind) { return kind == ThemeKind::Dark ? dark() : light(); }
    bool is_dark() const { return kind == ThemeKind::Dark; }
};

}  // namespace varnolith::ui
