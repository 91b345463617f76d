#pragma once

// The command palette, search, and the global keys that act on whatever is in front.

#include <string>
#include <variant>

namespace varnolith::msg {

struct OpenCommandPalette {};
struct EscapePressed {};
struct EnterPressed {};
// The query as typed, untrimmed; the header search sends it too.
struct SearchQueryChanged {
    std::string text;
};
struct SelectPreviousResult {};
struct SelectNextResult {};
struct FocusNext {};
struct FocusPrevious {};
struct ActivateSelectedResult {};
struct SearchResultClicked {
    std::string item_id;
};

namespace palette {
using Any = std::variant<OpenCommandPalette, EscapePressed, SearchQueryChanged,
                         SelectPreviousResult, SelectNextResult, FocusNext, FocusPrevious,
                         ActivateSelectedResult, EnterPressed, SearchResultClicked>;
}

}  // namespace varnolith::msg
