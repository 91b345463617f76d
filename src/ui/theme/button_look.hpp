#pragma once

// How the button catalogue is written: a look at rest and what each other status changes of it.
// Private to the catalogue's files.

#include <optional>

#include "ui/theme/paint.hpp"

namespace varnolith::ui::theme {

struct Change {
    std::optional<Paint> fill{};
    std::optional<Paint> text{};
    std::optional<Edge> border{};
    bool plain = false;  // the toolkit's look of a button nothing is set on
};

struct ButtonLook {
    std::optional<Paint> fill{};
    Paint text = roles::black;
    std::optional<Edge> border{};
    Radius radius{};
    std::optional<Change> hovered{}, pressed{}, disabled{};
};

ButtonStyle draw(const ButtonLook& look, const Theme& theme, ButtonStatus status);

// A look kept by reference: the catalogue's looks live as long as the program.
ButtonStyleFn always(const ButtonLook& look);
// One of two looks, chosen when the view builds the widget.
inline ButtonStyleFn either(bool flag, const ButtonLook& on, const ButtonLook& off) {
    return always(flag ? on : off);
}

}  // namespace varnolith::ui::theme
