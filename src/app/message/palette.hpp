#pragma once

// The command palette: closing it and typing its query.

#include <string>

namespace varnolith::msg {

// Escape, or a press on the palette's backdrop.
struct EscapePressed {};
// The whole new query text, on every edit of the palette's field.
struct SearchQueryChanged {
    std::string text;
    friend bool operator==(const SearchQueryChanged&, const SearchQueryChanged&) = default;
};

}  // namespace varnolith::msg
