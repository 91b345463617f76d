#pragma once

// A keyboard-shortcut hint: the key in a key cap, then what it does.

#include <string>

#include "ui/element.hpp"
#include "ui/theme/container_styles.hpp"
#include "ui/theme/text_styles.hpp"

namespace varnolith {

// `size` is the drawn size, already scaled by the caller.
template <class M>
ui::Element<M> styled_text_block(std::string key_text, std::string label_text, float size) {
    constexpr float line_height = 1.3f;
    auto key = ui::text(std::move(key_text))
                   .size(size)
                   .line_height(line_height)
                   .style(ui::theme::body_text_style);
    auto label = ui::text(std::move(label_text))
                     .size(size)
                     .line_height(line_height)
                     .style(ui::theme::faint_text_style);
    return ui::row<M>({ui::container<M>(std::move(key))
                           .padding(ui::Padding(2, 6))
                           .style(ui::theme::code_block_style),
                       std::move(label)})
        .spacing(4);
}

}  // namespace varnolith
