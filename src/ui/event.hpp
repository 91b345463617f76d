#pragma once

// Window and input events as subscriptions see them, with whether a widget used them.

#include <optional>
#include <string>
#include <variant>

namespace varnolith::ui {

// g++ takes a scoped enumerator for a shadow of the namespace's name spelled alike (ui::End),
// though it is only ever reached qualified.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
enum class NamedKey {
    Escape,
    Enter,
    Tab,
    Backspace,
    Delete,
    ArrowUp,
    ArrowDown,
    ArrowLeft,
    ArrowRight,
    Home,
    End,
    PageUp,
    PageDown,
    Space
};
#pragma GCC diagnostic pop

struct Key {
    std::optional<NamedKey> named;
    std::string text;  // the character the key gives without modifiers; lower case for letters
    friend bool operator==(const Key&, const Key&) = default;
};

// `command` is Ctrl on Linux; `control` is the Super key, `option` is Alt.
struct Modifiers {
    bool command = false, shift = false, control = false, option = false;
    friend bool operator==(const Modifiers&, const Modifiers&) = default;
};

namespace event {
struct KeyPressed {
    Key key;
    Modifiers modifiers;
};
struct KeyReleased {
    Key key;
    Modifiers modifiers;
};
struct WheelScrolled {
    float dx = 0, dy = 0;
    bool in_lines = true;
};
struct WindowResized {
    float width = 0, height = 0;
};
struct WindowCloseRequested {};
// The left mouse button was let go; Captured when a widget (a drop area) took the release.
struct LeftButtonReleased {};
}  // namespace event

using Event =
    std::variant<event::KeyPressed, event::KeyReleased, event::WheelScrolled, event::WindowResized,
                 event::WindowCloseRequested, event::LeftButtonReleased>;

enum class EventStatus { Ignored, Captured };

}  // namespace varnolith::ui
