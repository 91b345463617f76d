#pragma once

// The command palette: a query field, key hints, and over them either four fixed actions with
// the items chosen last (while the query is empty) or the items the query found.

#include <cstddef>
#include <span>
#include <string>

#include "app/message/message.hpp"
#include "app/state/work_item.hpp"
#include "models/enums.hpp"
#include "ui/element.hpp"

namespace varnolith {

// The entries the arrow keys move over: `recent` newest first (the first five are listed),
// `results` best first; `selection` indexes the list the query shows and is drawn marked.
struct PaletteEntries {
    std::span<const WorkItem> recent;
    std::span<const WorkItem> results;
    std::size_t selection = 0;
};

// A whole overlay layer: a dark backdrop that closes the palette when pressed, and the panel
// centred over it. The query field sends Enter as the activation of the selected entry and
// Escape as the palette's close.
ui::Element<Message> command_palette_view(const std::string& query, const PaletteEntries& entries,
                                          TextSize text_size);

}  // namespace varnolith
