// A terminal through a real X server: a click on "Agents" shows the Terminals view, a click on
// "+ New Terminal" opens the form, the typed name and Enter start a shell, and a command typed
// into the terminal with xdotool shows its output in the tree the application shows.

#include <gtest/gtest.h>

#include <string>

#include "app_under_x.hpp"

namespace varnolith {
namespace {

using test::xdotool;

// In the default 1200 by 800 window: the header's right-aligned tabs, the placeholder's button
// at the centre of the area right of the 200 wide sidebar, the form's name input.
constexpr test::Point agents_tab{1002, 29}, new_terminal_button{700, 468},
    name_input{600, 222}, terminal_area{700, 400};

// Any part of the printed tree, not only a text of its own.
bool shows(const std::string& tree, const std::string& text) {
    return tree.find(text) != std::string::npos;
}

class TerminalUnderX : public test::AppUnderX {};

TEST_F(TerminalUnderX, ATerminalOpenedByClicksRunsWhatIsTypedIntoIt) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("SHELL", "/bin/sh");
    ASSERT_TRUE(start_shown(env)) << shown;

    ASSERT_TRUE(click(agents_tab));
    ASSERT_TRUE(dump_until([](const std::string& t) { return shows(t, "No Terminal Selected"); }))
        << shown;
    ASSERT_TRUE(click(new_terminal_button));
    ASSERT_TRUE(dump_until([](const std::string& t) { return shows(t, "\"New Terminal\""); }))
        << shown;
    ASSERT_TRUE(click(name_input));
    ASSERT_TRUE(xdotool({"type", "--delay", "20", "Shell"}));
    ASSERT_TRUE(xdotool({"key", "--delay", "20", "Return"}));
    ASSERT_TRUE(dump_until([](const std::string& t) { return shows(t, " screen=\"#"); })) << shown;

    ASSERT_TRUE(click(terminal_area));
    ASSERT_TRUE(xdotool({"type", "--delay", "20", "echo vn-$((6*7))"}));
    ASSERT_TRUE(xdotool({"key", "--delay", "20", "Return"}));
    EXPECT_TRUE(dump_until([](const std::string& t) { return shows(t, "\\nvn-42\\n"); })) << shown;
}

}  // namespace
}  // namespace varnolith
