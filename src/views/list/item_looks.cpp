/*
 * Turns a status id or a priority into a caption and a colour, by a fixed table for the first and
 * a switch for the second.
 */
#include "views/list/item_looks.hpp"

#include <algorithm>
#include <cstdint>

namespace varnolith {

ItemLook status_look(std::string_view status) {
    static constexpr struct {
        std::string_view id, text;
        std::uint32_t colour;
    } looks[] = {
        {"backlog", "Backlog", 0x6B7280},
        {"todo", "To Do", 0xF59E0B},
        {"in-progress", "In Progress", 0x3B82F6},
        {"review", "Review", 0x8B5CF6},
        {"done", "Done", 0x22C55E},
        {"draft", "Draft", 0x6B7280},
        {"reported", "Reported", 0x6B7280},
        {"confirmed", "Confirmed", 0xF59E0B},
        {"fixed", "Fixed", 0x8B5CF6},
        {"verified", "Verified", 0x22C55E},
        {"active", "Active", 0x3B82F6},
        {"completed", "Completed", 0x22C55E},
        {"closed", "Closed", 0x22C55E},
        {"archived", "Archived", 0x808080},
    };
    // Table ids must be written with "-", since underscores are replaced before the search:
    // "in_progress" finds "In Progress". Case counts, so "Done" is not found and comes back as its
    // own caption on grey.
    std::string id(status);
    std::replace(id.begin(), id.end(), '_', '-');
    for (const auto& l : looks)
        if (l.id == id) return {std::string(l.text), ui::Color::from_hex(l.colour)};
    return {std::move(id), ui::Color::from_hex(0x808080)};
}

ItemLook priority_look(Priority priority) {
    switch (priority) {
        case Priority::Low:
            return {"Low", ui::Color::from_hex(0x6B7280)};
        case Priority::Medium:
            return {"Medium", ui::Color::from_hex(0xEAB308)};
        case Priority::High:
            return {"High", ui::Color::from_hex(0xF97316)};
        case Priority::Critical:
            return {"Critical", ui::Color::from_hex(0xDC2626)};
    }
    // Reached only by a value outside the four enumerators. With no `default`, a compiler can warn
    // when a new priority is not handled.
    return {};
}

}  // namespace varnolith
