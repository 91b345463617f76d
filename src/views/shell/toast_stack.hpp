#pragma once

// The notifications, oldest first, stacked above the bottom edge of the window.

#include <vector>

#include "app/message/message.hpp"
#include "app/state/toast.hpp"
#include "models/enums.hpp"
#include "ui/element.hpp"

namespace varnolith {

struct App;

// Where the cards stand: centred on the bottom edge, or in a bottom corner beside what is open
// over the page, narrow enough to leave its buttons free.
struct ToastPlacement {
    ui::Alignment side = ui::Center;
    float max_width = 500;
    friend bool operator==(const ToastPlacement&, const ToastPlacement&) = default;
};

ui::Element<Message> toast_stack(const std::vector<Toast>& toasts, TextSize size,
                                 ToastPlacement placement = {});

// Beside a dialog (centred) or the item editor (on the right; on the left in split screen) the
// cards move to the free corner and keep to the room there.
ToastPlacement toast_placement(const App& app);

}  // namespace varnolith
