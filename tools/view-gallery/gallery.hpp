#pragma once

// One picture of a view: its name, the window size and how to build it from a fixture state.

#include <functional>
#include <string>
#include <vector>

#include "app/message/message.hpp"
#include "ui/element.hpp"

namespace varnolith::gallery {

struct Entry {
    std::string name;  // file name without theme and extension
    ui::Size size{1200, 800};
    std::function<ui::Element<Message>()> build;
};
using Entries = std::vector<Entry>;

// Each group of views lists its pictures in a file of its own.
Entries shell_entries();
Entries header_entries();
Entries dialog_entries();
Entries list_entries();

}  // namespace varnolith::gallery
