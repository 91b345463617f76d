#pragma once

// The label-over-input blocks of the small create and edit dialogs.

#include <string>
#include <utility>

#include "app/message/message.hpp"
#include "models/enums.hpp"
#include "ui/element.hpp"
#include "views/components/scaled_text.hpp"

namespace varnolith {

// The label (base 12) above its field, 4 apart.
inline ui::Element<Message> labelled_field(const char* label, ui::Element<Message> field,
                                           TextSize size) {
    return ui::column<Message>({scaled_text(label, 12, size), std::move(field)}).spacing(4);
}

// A one-line input at base 14 with padding 8; every edit sends `Changed` with the whole text.
template <class Changed>
ui::Element<Message> form_text_input(const char* placeholder, const std::string& value,
                                     TextSize size) {
    return ui::text_input<Message>(placeholder, value)
        .size(text_size_scale(14, size))
        .padding(8)
        .on_input([](std::string text) { return Message{Changed{std::move(text)}}; });
}

}  // namespace varnolith
