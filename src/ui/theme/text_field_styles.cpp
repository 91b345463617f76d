/*
 * Describes text fields as small constant records of theme roles and resolves them to real colours
 * on demand. A macro generates one public function per look; that function hands its record to
 * `draw` with the current theme and status. Because the records hold roles rather than colours,
 * one record serves both themes.
 */
#include "ui/theme/text_field_styles.hpp"

#include <optional>

#include "ui/theme/paint.hpp"

namespace varnolith::ui::theme {
namespace {

using namespace roles;

// The defaults are a complete look: transparent fill, no border, faint icon and placeholder. A
// look names just what differs, in the order of these fields.
struct FieldLook {
    Paint fill = none;
    std::optional<Edge> border{};
    Radius radius{};
    Paint icon = text_faint;
    Paint placeholder = text_faint;
    Paint value = text;
    Paint selection = primary;
    // Left empty, focus changes nothing and the normal border stays.
    std::optional<Edge> focused_border{};
};

TextInputStyle draw(const FieldLook& look, const Theme& theme, TextInputStatus status) {
    // Needs both the focused status and a focus border; otherwise a focused field would lose its
    // border where a look sets none.
    const bool focused = status == TextInputStatus::Focused && look.focused_border;
    return {.background = look.fill(theme),
            .border = border_of(focused ? look.focused_border : look.border, look.radius, theme),
            .icon = look.icon(theme),
            .placeholder = look.placeholder(theme),
            .value = look.value(theme),
            .selection = look.selection(theme)};
}

}  // namespace

// The variadic part carries the commas of the initialiser list through to the record, and may be
// empty, as for `palette_input_style`. The record is built at compile time and shared by all
// calls, so it must hold constants only.
#define VARNOLITH_FIELD(name, ...)                                    \
    TextInputStyle name(const Theme& theme, TextInputStatus status) { \
        static constexpr FieldLook look{__VA_ARGS__};                 \
        return draw(look, theme, status);                             \
    }

// In `.border = Edge{border}` the first name is the field and the second the palette role. An
// `Edge` without a number is 1 wide, so gaining focus recolours the border without changing its
// width.
VARNOLITH_FIELD(form_input_style, .fill = surface_muted, .border = Edge{border_strong},
                .radius = round(6))
VARNOLITH_FIELD(template_input_style, .fill = surface_muted, .border = Edge{border_strong},
                .radius = round(6), .icon = text_muted, .placeholder = text_muted)
VARNOLITH_FIELD(status_input_style, .fill = surface, .border = Edge{border}, .radius = round(6))
VARNOLITH_FIELD(note_input_style, .fill = surface_muted, .border = Edge{border}, .radius = round(6))
VARNOLITH_FIELD(sidebar_filter_input_style, .fill = surface_muted, .border = Edge{border},
                .radius = round(4))
VARNOLITH_FIELD(note_editor_style, .fill = surface_muted, .border = Edge{border},
                .radius = round(8))
VARNOLITH_FIELD(palette_input_style)
VARNOLITH_FIELD(annotation_text_input_style, .fill = surface, .border = Edge{primary, 2},
                .radius = round(6))
VARNOLITH_FIELD(focus_input_style, .fill = surface_muted, .border = Edge{border},
                .radius = round(6), .icon = toolkit_weak_background_text,
                .selection = toolkit_weak_primary, .focused_border = Edge{primary})
VARNOLITH_FIELD(editor_field_style, .fill = surface_muted, .border = Edge{border},
                .radius = round(4), .icon = toolkit_weak_background_text,
                .selection = toolkit_weak_primary, .focused_border = Edge{primary})
VARNOLITH_FIELD(request_input_style, .fill = toolkit_background, .border = Edge{border},
                .radius = round(4), .icon = toolkit_weak_background_text,
                .placeholder = toolkit_strong_background, .value = toolkit_text,
                .selection = toolkit_weak_primary)

#undef VARNOLITH_FIELD

}  // namespace varnolith::ui::theme
