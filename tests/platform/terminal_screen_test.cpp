/*
 * Checks the terminal's screen model in both directions: program output goes in through feed() and
 * changes cells, scrollback and title, while user actions go in through input() and come out as
 * bytes for the program. Those bytes land in a string, so no process is needed. Each test builds
 * its own screen of 4 rows and 20 columns, and modes set by earlier output decide how later input
 * is encoded.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/terminal/terminal_screen.hpp"

namespace varnolith {
namespace {

namespace in = ui::terminal_input;

struct Screen {
    std::string written;  // what went to the process
    // The callback holds this object's address, so a Screen has to stay where it was built.
    TerminalScreen screen{4, 20, [this](std::string_view b) { written += b; }};
};

TEST(TerminalScreen, OutputFillsTheGridInTheTerminalsColours) {
    Screen s;
    EXPECT_FALSE(s.screen.feed("plain \x1b[31mred\x1b[0m\r\n\x1b[7mrev"));
    EXPECT_EQ(s.screen.row_text(0), "plain red");
    EXPECT_EQ(s.screen.row_text(1), "rev");
    const ui::TerminalCell plain = s.screen.cell(0, 0);
    EXPECT_EQ(plain.fg, ui::Color::from_hex(0xd8d8d8));
    EXPECT_EQ(plain.bg, ui::Color::from_hex(0x181818));
    EXPECT_EQ(s.screen.cell(0, 6).fg, ui::Color::from_hex(0xac4242));
    EXPECT_EQ(s.screen.cell(1, 0).fg, ui::Color::from_hex(0x181818));  // reversed
    EXPECT_EQ(s.screen.cell(1, 0).bg, ui::Color::from_hex(0xd8d8d8));
}

TEST(TerminalScreen, LinesLeavingTheTopGoToTheScrollback) {
    Screen s;
    for (int i = 0; i < 7; ++i) s.screen.feed("line " + std::to_string(i) + "\r\n");
    EXPECT_EQ(s.screen.scrollback_size(), 4u);
    EXPECT_EQ(s.screen.row_text(0), "line 4");
    s.screen.input(in::Scroll{2});
    EXPECT_EQ(s.screen.row_text(0), "line 2");
    s.screen.input(in::Scroll{50});  // held at the oldest line
    EXPECT_EQ(s.screen.row_text(0), "line 0");
    s.screen.input(in::Typed{"x", {}});  // typing returns to the live screen
    EXPECT_EQ(s.screen.scroll_offset(), 0);
    EXPECT_EQ(s.screen.row_text(0), "line 4");
}

TEST(TerminalScreen, TheLastTitleOfAnOutputIsReported) {
    Screen s;
    EXPECT_EQ(s.screen.feed("\x1b]0;first\x07\x1b]2;second\x07"),
              std::optional<std::string>("second"));
    // Output without a title sequence reports nothing; the earlier title is not repeated.
    EXPECT_FALSE(s.screen.feed("more"));
}

TEST(TerminalScreen, KeysAndPastesBecomeTheBytesTheProgramExpects) {
    const struct {
        const char* name;
        const char* before;  // output that sets a mode first
        ui::TerminalInput input;
        std::string expected;
    } cases[] = {
        {"typed", "", in::Typed{"hé", {}}, "hé"},
        {"ctrl_c", "", in::Typed{"c", {.command = true}}, "\x03"},
        {"enter", "", in::KeyPress{in::Special::Enter, {}}, "\r"},
        {"arrow", "", in::KeyPress{in::Special::Up, {}}, "\x1b[A"},
        {"paste_lines", "", in::Paste{"a\nb\r\nc"}, "a\rb\rc"},
        {"bracketed_paste", "\x1b[?2004h", in::Paste{"ls"}, "\x1b[200~ls\x1b[201~"},
        {"mouse_unasked", "", in::Mouse{.row = 0, .col = 0, .button = 1, .pressed = true}, ""},
        {"mouse_asked", "\x1b[?1000h", in::Mouse{.row = 0, .col = 0, .button = 1, .pressed = true},
         "\x1b[M !!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Screen s;
        // The mode has to be fed before the input. With mouse reports on, button 1 at row 0,
        // column 0 ends in a space (0 + 32) and two exclamation marks (0 + 1 + 32 = 33).
        s.screen.feed(c.before);
        s.screen.input(c.input);
        EXPECT_EQ(s.written, c.expected);
    }
}

TEST(TerminalScreen, DamageListenersHearOfChangesUntilCleared) {
    Screen s;
    int heard = 0;
    // The address of `heard` is the key by which the listener is cleared later. Three characters
    // in one feed count as one call.
    s.screen.set_damage_listener(&heard, [&] { ++heard; });
    s.screen.feed("abc");
    EXPECT_EQ(heard, 1);
    s.screen.feed("");
    EXPECT_EQ(heard, 1);  // nothing changed
    s.screen.clear_damage_listener(&heard);
    s.screen.feed("d");
    EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace varnolith
