/*
 * Maps a key press to at most one message. Named keys are settled first and on their own;
 * character keys count only with Command held, are looked up in a table of chords, and without
 * Shift fall through to the number keys that pick a view. The filter keeps no state and knows
 * nothing of what is open, so the receiver of a message such as `EscapePressed` has to decide what
 * it applies to.
 */
#include "app/subscriptions/keyboard_shortcuts.hpp"

#include <string_view>

#include "app/message/create_item.hpp"
#include "app/message/external_changes.hpp"
#include "app/message/notifications.hpp"
#include "app/message/palette.hpp"
#include "app/message/project_opening.hpp"

namespace varnolith {
namespace {

// Gives the table a plain function pointer per message type, which keeps it `constexpr`: a message
// is built only when its chord matches.
template <class V>
Message make() {
    return Message{V{}};
}

struct Chord {
    std::string_view text;
    // Compared for equality, not just required: Command+T without Shift does not toggle the theme,
    // and Command+Shift+N does not open the create form.
    bool shift;
    Message (*message)();
};

// Command with a character key; tested in this order.
constexpr Chord command_chords[] = {
    {"t", true, make<msg::ToggleThemeMode>},
    {"k", false, make<msg::OpenCommandPalette>},
    {"n", false, make<msg::ShowCreateItemModalDefault>},
    {"r", false, make<msg::ReloadProject>},
};

// Command+1 .. Command+4 without Shift.
std::optional<Message> view_shortcut(std::string_view text) {
    // The size test comes first, so the first character of an empty text is never read. "1" gives
    // view index 0 and "4" gives 3, while "5" and "12" give nothing.
    if (text.size() != 1 || text[0] < '1' || text[0] > '4') return std::nullopt;
    return Message{msg::ViewShortcut{static_cast<std::uint8_t>(text[0] - '1')}};
}

// Named keys, whatever the modifiers.
std::optional<Message> named_key_message(ui::NamedKey key, const ui::Modifiers& modifiers) {
    switch (key) {
        case ui::NamedKey::Escape:
            return make<msg::EscapePressed>();
        case ui::NamedKey::Enter:
            return make<msg::EnterPressed>();
        case ui::NamedKey::ArrowUp:
            return make<msg::SelectPreviousResult>();
        case ui::NamedKey::ArrowDown:
            return make<msg::SelectNextResult>();
        case ui::NamedKey::Tab:
            return modifiers.shift ? make<msg::FocusPrevious>() : make<msg::FocusNext>();
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<Message> keyboard_shortcut_message(const ui::Key& key,
                                                 const ui::Modifiers& modifiers) {
    // A named key ends here even when it has no message, so it never reaches the chords.
    if (key.named) return named_key_message(*key.named, modifiers);
    if (!modifiers.command) return std::nullopt;
    for (const Chord& chord : command_chords)
        if (chord.shift == modifiers.shift && chord.text == key.text) return chord.message();
    if (!modifiers.shift) return view_shortcut(key.text);
    return std::nullopt;
}

}  // namespace varnolith
