// What the user is doing survives what comes and goes over it, through a real X server: a
// running terminal is not resized by dialogs, notifications, the palette or view switches.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "app_under_x.hpp"

namespace varnolith {
namespace {

using test::Point;
using test::xdotool;

// In the default 1200 by 800 window: the header's tabs, the Terminals view's placeholder button,
// the form's name input, the terminal itself, and a point of a dialog's backdrop beside its card.
constexpr Point agents_tab{1002, 29}, new_terminal_button{700, 468}, name_input{600, 222},
    terminal_area{700, 400}, backdrop{12, 400};

bool contains(const std::string& tree, const std::string& text) {
    return tree.find(text) != std::string::npos;
}

// The sizes a terminal's SIGWINCH trap printed, as "rows cols".
std::vector<std::string> window_changes(const std::string& tree) {
    static const std::regex printed("winch-([0-9]+ [0-9]+)");
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(tree.begin(), tree.end(), printed);
         it != std::sregex_iterator(); ++it)
        out.push_back((*it)[1]);
    return out;
}

class KeepingUnderX : public test::AppUnderX {
protected:
    // A shell in a new terminal of the Terminals view, focused.
    void open_terminal() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("SHELL", "/bin/sh");
        ASSERT_TRUE(start_shown(env)) << shown;
        ASSERT_TRUE(click(agents_tab));
        ASSERT_TRUE(dump_until([](const std::string& t) {
            return contains(t, "No Terminal Selected");
        })) << shown;
        ASSERT_TRUE(click(new_terminal_button));
        ASSERT_TRUE(dump_until([](const std::string& t) { return contains(t, "\"New Terminal\""); }))
            << shown;
        ASSERT_TRUE(click(name_input));
        ASSERT_TRUE(xdotool({"type", "--delay", "20", "Shell"}));
        ASSERT_TRUE(xdotool({"key", "Return"}));
        ASSERT_TRUE(dump_until([](const std::string& t) { return contains(t, " screen=\"#"); }))
            << shown;
        ASSERT_TRUE(click(terminal_area));
    }
};

TEST_F(KeepingUnderX, ARunningTerminalSeesOnlyRealSizeChanges) {
    open_terminal();
    if (HasFatalFailure()) return;
    // The trap prints the grid the pty reports on every SIGWINCH.
    ASSERT_TRUE(xdotool({"type", "--delay", "10",
                         "trap 'echo winch-$(stty size)' WINCH; echo armed; "
                         "while :; do sleep 0.2; done"}));
    ASSERT_TRUE(xdotool({"key", "Return"}));
    ASSERT_TRUE(dump_until([](const std::string& t) { return contains(t, "\\narmed"); }))
        << shown;

    // The palette, the create dialog and a view switch come and go over it.
    ASSERT_TRUE(xdotool({"key", "ctrl+k"}));
    ASSERT_TRUE(dump_until([](const std::string& t) { return test::shows(t, "Suggestions"); }))
        << shown;
    ASSERT_TRUE(click(backdrop));
    ASSERT_TRUE(dump_until([](const std::string& t) { return !test::shows(t, "Suggestions"); }))
        << shown;
    ASSERT_TRUE(xdotool({"key", "ctrl+n"}));
    ASSERT_TRUE(dump_until([](const std::string& t) { return test::shows(t, "New Issue"); }))
        << shown;
    ASSERT_TRUE(click(backdrop));
    ASSERT_TRUE(dump_until([](const std::string& t) { return !test::shows(t, "New Issue"); }))
        << shown;
    ASSERT_TRUE(click(test::list_tab));
    ASSERT_TRUE(dump_until([](const std::string& t) { return !contains(t, " screen=\""); }))
        << shown;
    ASSERT_TRUE(click(agents_tab));
    ASSERT_TRUE(dump_until([](const std::string& t) { return contains(t, "\\narmed"); }))
        << shown;
    // The notification of the new terminal has gone too.
    ASSERT_TRUE(dump_until([](const std::string& t) { return !contains(t, "Terminal created"); }))
        << shown;

    // A real change is reported, once: the logger works, and nothing before it was reported.
    ASSERT_TRUE(xdotool({"windowsize", "--sync", window, "1000", "700"}));
    ASSERT_TRUE(dump_until([](const std::string& t) { return !window_changes(t).empty(); }))
        << shown;
    const auto changes = window_changes(shown);
    ASSERT_EQ(changes.size(), 1u) << shown;
    EXPECT_NE(changes[0].find(' '), std::string::npos);
}

}  // namespace
}  // namespace varnolith
