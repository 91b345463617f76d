#pragma once

// A tip line: a small light bulb and the tip in the faint colour. It only informs: no tooltip,
// no action.

#include <string>
#include <utility>

#include "app/message/message.hpp"
#include "ui/element.hpp"
#include "ui/theme/icon_styles.hpp"
#include "ui/theme/text_styles.hpp"
#include "views/components/inline_icons.hpp"
#include "views/components/scaled_text.hpp"

namespace varnolith {

inline ui::Element<Message> help_icon(std::string text, TextSize size) {
    const float icon = text_size_scale(12, size);
    return ui::row<Message>(
               {ui::svg(icons::light_bulb())
                    .width(icon)
                    .height(icon)
                    .style(ui::theme::help_icon_style),
                scaled_text(std::move(text), 12, size).style(ui::theme::faint_text_style)})
        .spacing(6)
        .align_y(ui::Center);
}

}  // namespace varnolith
