#pragma once

// The command palette and the search text it shares with the header's search field.

#include <string>

namespace varnolith::msg {

struct OpenCommandPalette {};
// The whole text after the edit.
struct SearchQueryChanged {
    std::string text;
    bool operator==(const SearchQueryChanged&) const = default;
};

}  // namespace varnolith::msg
