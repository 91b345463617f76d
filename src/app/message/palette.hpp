#pragma once

// The command palette: opening and closing it, and typing its query, which the header's search
// field shares.

#include <string>

namespace varnolith::msg {

struct OpenCommandPalette {};
// Escape, or a press on the palette's backdrop.
struct EscapePressed {};
// The whole new query text, on every edit of the palette's field or the header's search field.
struct SearchQueryChanged {
    std::string text;
    friend bool operator==(const SearchQueryChanged&, const SearchQueryChanged&) = default;
};

}  // namespace varnolith::msg
