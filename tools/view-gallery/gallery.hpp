#pragma once

// One picture of a view: its name, the window size and how to build it from a fixture state.

#include <functional>
#include <string>
#include <vector>

#include "app/message/message.hpp"
#include "models/time.hpp"
#include "ui/element.hpp"

namespace varnolith::gallery {

// The local date every picture is shown on, and the time of the pass (noon UTC that day).
inline constexpr Date today{2026, 12, 17};
inline constexpr Timestamp now{1'797'508'800, 0};

struct Entry {
    std::string name;  // file name without theme and extension
    ui::Size size{1200, 800};
    std::function<ui::Element<Message>()> build;
};
using Entries = std::vector<Entry>;

// Every picture, group by group.
Entries all_entries();

// Each group of views lists its pictures in a file of its own.
Entries shell_entries();
Entries header_entries();
Entries dialog_entries();
Entries item_entries();
Entries list_entries();
Entries onboarding_entries();
Entries settings_entries();
Entries editor_entries();
Entries list_dialog_entries();
Entries agent_entries();
Entries attachment_entries();
Entries capture_entries();
Entries board_entries();
Entries flow_entries();
Entries content_entries();
Entries notes_entries();
Entries terminal_entries();

}  // namespace varnolith::gallery
