#pragma once

// What the toolkit's terminal element draws and what it reports: a grid of cells read from a
// screen that lives elsewhere, and the user's input on it as plain values.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <variant>

#include "ui/color.hpp"
#include "ui/event.hpp"

namespace varnolith::ui {

struct TerminalCell {
    char32_t chars[6] = {};  // base character and combining marks; 0 ends the list
    std::uint8_t width = 1;  // 2 for a wide character, whose next cell is empty
    Color fg{}, bg{};
    bool bold = false, italic = false, underline = false, strike = false;
    friend bool operator==(const TerminalCell&, const TerminalCell&) = default;
};

// A terminal's screen as the widget reads it, on the main thread. Rows count from the top of
// what is shown, which moves back into the scrollback while the user has scrolled up.
class TerminalSurface {
public:
    virtual ~TerminalSurface() = default;
    virtual int rows() const = 0;
    virtual int cols() const = 0;
    virtual TerminalCell cell(int row, int col) const = 0;
    // The cursor's cell while it is shown and the view is not scrolled back.
    virtual bool cursor_at(int& row, int& col) const = 0;
    virtual Color background() const = 0;
    // The text of the shown rows from (row, col) up to and excluding (end_row, end_col).
    virtual std::string text(int row, int col, int end_row, int end_col) const = 0;
    // Called after the screen changed; replaces any earlier listener of the same owner.
    virtual void set_damage_listener(const void* owner, std::function<void()> listener) = 0;
    virtual void clear_damage_listener(const void* owner) = 0;
};

namespace terminal_input {
enum class Special : std::uint8_t {
    Enter,
    Tab,
    Backspace,
    Escape,
    Up,
    Down,
    Left,
    Right,
    Insert,
    Delete,
    Home,
    End,
    PageUp,
    PageDown,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12
};
struct KeyPress {
    Special key = Special::Enter;
    Modifiers modifiers{};
    friend bool operator==(const KeyPress&, const KeyPress&) = default;
};
// A typed character, Ctrl and Alt chords included (`modifiers.command` is Ctrl).
struct Typed {
    std::string text;
    Modifiers modifiers{};
    friend bool operator==(const Typed&, const Typed&) = default;
};
struct Paste {
    std::string text;
    friend bool operator==(const Paste&, const Paste&) = default;
};
struct Resize {
    int cols = 0, rows = 0;
    friend bool operator==(const Resize&, const Resize&) = default;
};
// Positive lines move the view back into the scrollback.
struct Scroll {
    int lines = 0;
    friend bool operator==(const Scroll&, const Scroll&) = default;
};
struct Mouse {
    int row = 0, col = 0;
    int button = 0;  // 1 left, 2 middle, 3 right; 0 a move
    bool pressed = false;
    Modifiers modifiers{};
    friend bool operator==(const Mouse&, const Mouse&) = default;
};
}  // namespace terminal_input

using TerminalInput =
    std::variant<terminal_input::KeyPress, terminal_input::Typed, terminal_input::Paste,
                 terminal_input::Resize, terminal_input::Scroll, terminal_input::Mouse>;

}  // namespace varnolith::ui
