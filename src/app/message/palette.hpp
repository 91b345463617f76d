#pragma once

// The command palette, search, and the global keys that act on whatever is in front.

#include <string>
#include <variant>

namespace varnolith::msg {

// Ctrl+K or the header's palette button.
struct OpenCommandPalette {
    bool operator==(const OpenCommandPalette&) const = default;
};
// Escape, or a press on the palette's backdrop.
struct EscapePressed {
    bool operator==(const EscapePressed&) const = default;
};
struct EnterPressed {
    bool operator==(const EnterPressed&) const = default;
};
// The whole new query text, untrimmed, on every edit of the palette's field or the header search.
struct SearchQueryChanged {
    std::string text;
    friend bool operator==(const SearchQueryChanged&, const SearchQueryChanged&) = default;
};
struct SelectPreviousResult {
    bool operator==(const SelectPreviousResult&) const = default;
};
struct SelectNextResult {
    bool operator==(const SelectNextResult&) const = default;
};
struct FocusNext {
    bool operator==(const FocusNext&) const = default;
};
struct FocusPrevious {
    bool operator==(const FocusPrevious&) const = default;
};
struct ActivateSelectedResult {
    bool operator==(const ActivateSelectedResult&) const = default;
};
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
