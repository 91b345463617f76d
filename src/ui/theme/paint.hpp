#pragma once

// What the style catalogue is written in: a colour named the way the looks name it (a palette
// role, a toolkit colour, a tint or a fixed colour, each maybe at an alpha of its own), looked up
// in the theme a style is drawn with, and the borders and shadows built from such colours.

#include <cstdint>
#include <functional>
#include <optional>

#include "ui/style.hpp"
#include "ui/theme/theme.hpp"

namespace varnolith::ui::theme {

class Paint {
public:
    constexpr Paint(Color fixed) : fixed_(fixed) {}            // NOLINT: a colour paints itself
    constexpr Paint(Color Palette::*role) : palette_(role) {}  // NOLINT
    constexpr Paint(Color ToolkitColors::*role) : toolkit_(role) {}  // NOLINT
    constexpr Paint(Color Tints::*role) : tint_(role) {}             // NOLINT

    // The same colour with its alpha replaced.
    constexpr Paint at(float alpha) const {
        Paint p = *this;
        p.alpha_ = alpha;
        return p;
    }

    constexpr Color operator()(const Theme& theme) const {
        Color c = palette_   ? theme.palette.*palette_
                  : toolkit_ ? theme.toolkit.*toolkit_
                  : tint_    ? theme.tints.*tint_
                             : fixed_;
        if (alpha_) c.a = *alpha_;
        return c;
    }

private:
    Color fixed_{};
    Color Palette::*palette_ = nullptr;
    Color ToolkitColors::*toolkit_ = nullptr;
    Color Tints::*tint_ = nullptr;
    std::optional<float> alpha_{};
};

// A border as the looks write it: "border" alone is width 1.
struct Edge {
    Paint colour;
    float width = 1;
};

// Every shadow of the catalogue is black at some alpha.
struct Drop {
    float alpha = 0;
    Point offset{};
    float blur = 0;
};

constexpr Color hex(std::uint32_t rgb, float alpha = 1) { return Color::from_hex(rgb, alpha); }
constexpr Radius round(float r) { return Radius::all(r); }

constexpr Border border_of(const std::optional<Edge>& edge, Radius radius, const Theme& theme) {
    if (!edge) return {.radius = radius};
    return {.color = edge->colour(theme), .width = edge->width, .radius = radius};
}

constexpr Shadow shadow_of(const std::optional<Drop>& drop) {
    if (!drop) return {};
    return {.color = Color::black().with_alpha(drop->alpha),
            .offset = drop->offset,
            .blur = drop->blur};
}

// A style whose record is one colour (a text's, an icon's tint), kept as the paint so that it
// follows the theme it is drawn with.
template <class Record>
std::function<Record(const Theme&)> coloured(Paint paint) {
    return [paint](const Theme& theme) { return Record{.color = paint(theme)}; };
}

// The roles by their short names, as the looks write them.
namespace roles {
inline constexpr Paint background = &Palette::background;
inline constexpr Paint surface = &Palette::surface;
inline constexpr Paint surface_muted = &Palette::surface_muted;
inline constexpr Paint border = &Palette::border;
inline constexpr Paint border_strong = &Palette::border_strong;
inline constexpr Paint text = &Palette::text;
inline constexpr Paint text_muted = &Palette::text_muted;
inline constexpr Paint text_faint = &Palette::text_faint;
inline constexpr Paint primary = &Palette::primary;
inline constexpr Paint primary_hover = &Palette::primary_hover;
inline constexpr Paint highlight = &Palette::highlight;

inline constexpr Paint toolkit_background = &ToolkitColors::background;
inline constexpr Paint toolkit_text = &ToolkitColors::text;
inline constexpr Paint toolkit_weak_background = &ToolkitColors::weak_background;
inline constexpr Paint toolkit_weak_background_text = &ToolkitColors::weak_background_text;
inline constexpr Paint toolkit_strong_background = &ToolkitColors::strong_background;
inline constexpr Paint toolkit_primary = &ToolkitColors::primary;
inline constexpr Paint toolkit_weak_primary = &ToolkitColors::weak_primary;
inline constexpr Paint toolkit_danger = &ToolkitColors::danger;
inline constexpr Paint toolkit_danger_text = &ToolkitColors::danger_text;

inline constexpr Paint info_tint = &Tints::info;
inline constexpr Paint warning_tint = &Tints::warning;
inline constexpr Paint success_tint = &Tints::success;
inline constexpr Paint primary_tint = &Tints::primary;

inline constexpr Paint white = Color::white();
inline constexpr Paint black = Color::black();
inline constexpr Paint none = Color::transparent();
inline constexpr Paint accent = getting_started_accent;
}  // namespace roles

}  // namespace varnolith::ui::theme
