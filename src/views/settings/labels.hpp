#pragma once

// The label dialogs: the project's labels (with a description and a usage count) and the
// application-wide ones. A colour is picked from twelve swatches or typed as "#RRGGBB".

#include <array>
#include <string_view>

#include "app/message/message.hpp"
#include "app/state/app.hpp"
#include "ui/color.hpp"
#include "ui/element.hpp"

namespace varnolith {

// Two rows of six.
inline constexpr std::array<std::string_view, 12> label_swatches{
    "#E06C75", "#E5C07B", "#98C379", "#56B6C2", "#61AFEF", "#C678DD",
    "#D19A66", "#ABB2BF", "#282C34", "#F8F8F2", "#FF6B6B", "#4ECDC4"};

// Leading '#' dropped; six bytes read as three pairs, a pair that does not read giving 128;
// any other length gives grey 0.5.
ui::Color labels_hex_colour(std::string_view text);

// The project dialog's column, and that column on its card and closing backdrop.
ui::Element<Message> label_modal_view(const App& app);
ui::Element<Message> label_modal_overlay(const App& app);
// The global dialog's whole layer.
ui::Element<Message> global_label_modal_view(const App& app);

}  // namespace varnolith
