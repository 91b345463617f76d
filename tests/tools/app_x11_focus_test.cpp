// Where the keys and clicks go, through a real X server: a new terminal takes the keys without a
// click, Tab in a dialog stays inside it, the command palette's field has them as soon as it
// opens, and notifications leave a dialog's buttons to the pointer.

#include <gtest/gtest.h>

#include <string>

#include "app_under_x.hpp"

namespace varnolith {
namespace {

using test::xdotool;

// Any part of the printed tree, not only a text of its own.
bool contains(const std::string& tree, const std::string& part) {
    return tree.find(part) != std::string::npos;
}

// The value the header's search field shows.
std::string search_value(const std::string& tree) {
    const auto at = tree.find("placeholder=\"Type to Search...\"");
    if (at == std::string::npos) return "<no search field>";
    const auto line = tree.rfind('\n', at) + 1;
    const auto value = tree.find("value=\"", line);
    if (value == std::string::npos || value > at) return "<no value>";
    const auto start = value + 7;
    return tree.substr(start, tree.find('"', start) - start);
}

class FocusUnderX : public test::AppUnderX {
protected:
    void SetUp() override {
        test::AppUnderX::SetUp();
        ASSERT_NO_FATAL_FAILURE(save_crane_items());
    }
    bool keys(const QString& chord) { return xdotool({"key", "--delay", "20", chord}).has_value(); }
    bool type(const QString& text) { return xdotool({"type", "--delay", "20", text}).has_value(); }
};

TEST_F(FocusUnderX, ANewTerminalTakesTypedKeysWithoutAClick) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("SHELL", "/bin/sh");
    ASSERT_TRUE(start_shown(env)) << shown;
    ASSERT_NO_FATAL_FAILURE(open_terminal());
    ASSERT_TRUE(dump_until([](const std::string& t) { return contains(t, " screen=\"#"); }))
        << shown;

    ASSERT_TRUE(type("echo vn-$((6*7))"));
    ASSERT_TRUE(keys("Return"));
    EXPECT_TRUE(dump_until([](const std::string& t) { return contains(t, "\\nvn-42\\n"); }))
        << shown;
}

// Tab after Tab, each followed by a letter: none reaches the header's search field behind the
// dialog, and the list behind is not filtered.
TEST_F(FocusUnderX, TabInTheCreateDialogStaysInsideIt) {
    ASSERT_TRUE(start_shown()) << shown;
    ASSERT_NO_FATAL_FAILURE(open_list("Ledger export"));
    ASSERT_TRUE(keys("ctrl+n"));
    ASSERT_TRUE(dump_until([](const std::string& t) { return test::shows(t, "Create Issue"); }))
        << shown;
    for (int round = 0; round < 12; ++round) {
        ASSERT_TRUE(keys("Tab"));
        ASSERT_TRUE(type("q"));
    }
    ASSERT_TRUE(keys("shift+Tab"));
    ASSERT_TRUE(type("q"));
    // The last letter has landed somewhere inside the dialog once the tree shows it.
    ASSERT_TRUE(dump_until([](const std::string& t) { return contains(t, "q\""); })) << shown;
    EXPECT_EQ(search_value(shown), "");
    EXPECT_TRUE(test::shows(shown, "Ledger export")) << "the list behind was filtered";
    EXPECT_TRUE(test::shows(shown, "Create Issue"));
}

// The field has the keys as the palette opens; the typed query lists what it finds, Down marks
// the second entry and Enter opens it in the editor.
TEST_F(FocusUnderX, ThePaletteListsWhatIsTypedAndEnterOpensTheMarkedEntry) {
    ASSERT_TRUE(start_shown()) << shown;
    ASSERT_TRUE(keys("ctrl+k"));
    ASSERT_TRUE(dump_until([](const std::string& t) { return test::shows(t, "Suggestions"); }))
        << shown;
    ASSERT_TRUE(type("crane"));
    ASSERT_TRUE(dump_until([](const std::string& t) {
        return contains(t, "value=\"crane\"") && !test::shows(t, "Suggestions") &&
               test::shows(t, "HL-1") && test::shows(t, "HL-3");
    })) << shown;
    ASSERT_TRUE(keys("Down"));
    ASSERT_TRUE(keys("Return"));
    EXPECT_TRUE(dump_until([](const std::string& t) {
        return contains(t, "value=\"Crane alarm fault\"") && !test::shows(t, "Suggestions");
    })) << shown;
}

// Two notifications while the create dialog is open leave its buttons free: a click on
// "Create Issue" creates the issue.
TEST_F(FocusUnderX, NotificationsLeaveTheDialogsButtonsFree) {
    ASSERT_TRUE(start_shown()) << shown;
    ASSERT_TRUE(keys("ctrl+n"));
    ASSERT_TRUE(dump_until([](const std::string& t) { return test::shows(t, "Create Issue"); }))
        << shown;
    ASSERT_TRUE(click_element("Enter issue title...")) << shown;
    ASSERT_TRUE(type("Quay lights"));
    ASSERT_TRUE(keys("ctrl+r"));
    ASSERT_TRUE(keys("ctrl+r"));
    ASSERT_TRUE(dump_until([](const std::string& t) {
        const auto first = t.find("text \"Project refreshed\"");
        return first != std::string::npos &&
               t.find("text \"Project refreshed\"", first + 1) != std::string::npos;
    })) << shown;
    ASSERT_TRUE(click_element("Create Issue")) << shown;
    EXPECT_TRUE(dump_until([](const std::string& t) {
        return !test::shows(t, "Create Issue") && test::shows(t, "Issue created");
    })) << shown;
}

// A header menu closed with Escape takes its backdrop with it: the next click reaches what it
// aims at, here the "Agents" tab.
TEST_F(FocusUnderX, TheFirstClickAfterEscapeClosedAMenuIsNotLost) {
    const struct {
        const char* name;
        const char* button;  // the message of the header's button that opens the menu
        const char* entry;   // a press only the open menu's entries send
    } menus[] = {
        {"project", "ToggleProjectMenu", "-> OpenExistingProject"},
        {"new", "ToggleNewMenu", "-> ShowCreateItemModal"},
    };
    ASSERT_TRUE(start_shown()) << shown;
    for (const auto& m : menus) {
        SCOPED_TRACE(m.name);
        ASSERT_TRUE(click_element("List")) << shown;
        ASSERT_TRUE(dump_until([](const std::string& t) {
            return !contains(t, "No Terminal Selected");
        })) << shown;
        ASSERT_TRUE(click_element(test::sending(m.button))) << shown;
        ASSERT_TRUE(dump_until([&](const std::string& t) { return contains(t, m.entry); }))
            << shown;
        ASSERT_TRUE(keys("Escape"));
        EXPECT_TRUE(dump_until([&](const std::string& t) { return !contains(t, m.entry); }))
            << shown;
        ASSERT_TRUE(click_element("Agents")) << shown;
        EXPECT_TRUE(dump_until([](const std::string& t) {
            return contains(t, "No Terminal Selected");
        })) << shown;
    }
}

}  // namespace
}  // namespace varnolith
