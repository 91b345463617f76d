#pragma once

// The command palette, search, and the global keys that act on whatever is in front.

#include <string>
#include <variant>

namespace varnolith::msg {

// Ctrl+K or the header's palette button.
struct OpenCommandPalette {};
// Escape, or a press on the palette's backdrop.
struct EscapePressed {};
struct EnterPressed {};
// The whole new query text, untrimmed, on every edit of the palette's field or the header search.
struct SearchQueryChanged {
    std::string text;
    friend bool operator==(const SearchQueryChanged&, const SearchQueryChanged&) = default;
};
struct SelectPreviousResult {};
struct SelectNextResult {};
struct FocusNext {};
struct FocusPrevious {};
struct ActivateSelectedResult {};
struct SearchResultClicked {
    std::string item_id;
    friend bool operator==(const SearchResultClicked&, const SearchResultClicked&) = default;
};

namespace palette {
using Any = std::variant<OpenCommandPalette, EscapePressed, SearchQueryChanged,
                         SelectPreviousResult, SelectNextResult, FocusNext, FocusPrevious,
                         ActivateSelectedResult, EnterPressed, SearchResultClicked>;
}

}  // namespace varnolith::msg
