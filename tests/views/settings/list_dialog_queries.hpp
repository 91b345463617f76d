#pragma once

// Queries the list dialog tests share: the message a toggle sends, the error texts shown.

#include <optional>
#include <string>

#include "app/message/message.hpp"
#include "element_query.hpp"
#include "style_text.hpp"
#include "ui/element.hpp"

namespace varnolith::test {

// The colour a text node is drawn in on the light theme, as "#RRGGBB"; empty without a style.
inline std::string text_colour(const ui::Node* text) {
    if (!text) return "no text";
    const auto& style = text->get<ui::TextProps>().style;
    if (!style) return "";
    const auto colour = (*style)(ui::Theme::light()).color;
    return colour ? colour_text(*colour) : "";
}

}  // namespace varnolith::test
