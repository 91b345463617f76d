// What the user is doing survives what comes and goes over it, through a real X server: typed
// text still reaches an editor after a notification went, scrolled pages stay where they were,
// and a running terminal is not resized by dialogs, notifications, the palette or view switches.
// The checking hook's dump ends with the focused element and the scroll offsets by id.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "app_under_x.hpp"
#include "file_helpers.hpp"
#include "storage/item_documents.hpp"
#include "storage/item_files.hpp"
#include "titled_item.hpp"

namespace varnolith {
namespace {

namespace fs = std::filesystem;
using test::Point;
using test::xdotool;

// Ctrl+R refreshes the project and says so, whatever has the keyboard focus.
constexpr const char* refreshed = "Project refreshed";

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

bool focused(const std::string& tree, const std::string& id) {
    return contains(tree, "\nfocus \"" + id + "\"\n");
}

class KeepingUnderX : public test::AppUnderX {
protected:
    // Wheel steps down over the middle of the element `key` names.
    bool wheel_down(const std::string& key, int clicks) {
        const auto over = bounds_of(key);
        return over && pointer(over->centre(), {"click", "--repeat", QString::number(clicks),
                                                "--delay", "30", "5"});
    }
    bool type(const char* text) { return xdotool({"type", "--delay", "20", text}).has_value(); }

    // Forty characters typed into the focused `editor` in four runs: before a notification,
    // while it is shown, and after it went. Its view's "Save" then writes the text to `file`.
    void types_through_a_notification(const std::string& editor, const fs::path& file) {
        const std::string before = test::file_text(file);
        ASSERT_TRUE(xdotool({"key", "ctrl+End"}));
        ASSERT_TRUE(type("abcdefghij"));
        ASSERT_TRUE(xdotool({"key", "ctrl+r"}));
        ASSERT_TRUE(dump_until([](const std::string& t) { return test::shows(t, refreshed); }))
            << shown;
        ASSERT_TRUE(type("klmnopqrst"));
        ASSERT_TRUE(dump_until([](const std::string& t) { return !test::shows(t, refreshed); }))
            << shown;
        EXPECT_TRUE(focused(shown, editor)) << shown;
        ASSERT_TRUE(type("uvwxyzABCD"));
        ASSERT_TRUE(xdotool({"key", "ctrl+r"}));
        ASSERT_TRUE(type("EFGHIJKLMN"));
        ASSERT_TRUE(click_element("Save")) << shown;
        const std::string typed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMN";
        EXPECT_TRUE(ui::qt::test::process_until([&] {
            return test::file_text(file) == before + typed;
        })) << test::file_text(file);
    }

    // The scrollable `id`, scrolled down by the wheel over it, keeps its offset while `act` saves
    // a change that says `toast`, and after the notification went.
    void keeps_offset(const std::string& id, int clicks, const std::function<void()>& act,
                      const std::string& toast) {
        ASSERT_TRUE(wheel_down(id, clicks)) << shown;
        ASSERT_TRUE(dump_until([&](const std::string& t) {
            const auto offset = test::find_scroll(t, id);
            return offset && *offset != Point{0, 0};
        })) << shown;
        const auto scrolled = test::find_scroll(shown, id);
        act();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(dump_until([&](const std::string& t) { return test::shows(t, toast); }))
            << shown;
        EXPECT_EQ(test::find_scroll(shown, id), scrolled) << "with the notification";
        ASSERT_TRUE(dump_until([&](const std::string& t) { return !test::shows(t, toast); }))
            << shown;
        EXPECT_EQ(scroll_of(id), scrolled) << "after it went";
    }

    // A shell in a new terminal of the Terminals view, focused.
    void open_terminal() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("SHELL", "/bin/sh");
        ASSERT_TRUE(start_shown(env)) << shown;
        ASSERT_NO_FATAL_FAILURE(AppUnderX::open_terminal());
        ASSERT_TRUE(dump_until([](const std::string& t) { return contains(t, " screen=\"#"); }))
            << shown;
        ASSERT_TRUE(click_element(test::of_kind("terminal"))) << shown;
    }

    // A foreground job in the terminal that prints the grid the pty reports on every SIGWINCH.
    // It is a job of its own, so that it is in the foreground group the signal goes to.
    void start_size_logger() {
        ASSERT_TRUE(xdotool({"type", "--delay", "10",
                             "sh -c 'trap \"echo winch-\\$(stty size)\" WINCH; echo armed; "
                             "while :; do sleep 0.2; done'"}));
        ASSERT_TRUE(xdotool({"key", "Return"}));
        ASSERT_TRUE(dump_until([](const std::string& t) { return contains(t, "\\narmed"); }))
            << shown;
    }

    // A real change of size is reported, once: the logger works, and reported nothing before.
    void reports_only_a_real_change() {
        ASSERT_TRUE(xdotool({"windowsize", "--sync", window, "1000", "700"}));
        ASSERT_TRUE(dump_until([](const std::string& t) { return !window_changes(t).empty(); }))
            << shown;
        EXPECT_EQ(window_changes(shown).size(), 1u) << shown;
    }
};

TEST_F(KeepingUnderX, ARunningTerminalSeesOnlyRealSizeChanges) {
    open_terminal();
    if (HasFatalFailure()) return;
    start_size_logger();
    if (HasFatalFailure()) return;

    // The palette, the create dialog and a view switch come and go over it.
    ASSERT_TRUE(xdotool({"key", "ctrl+k"}));
    ASSERT_TRUE(dump_until([](const std::string& t) { return test::shows(t, "Suggestions"); }))
        << shown;
    ASSERT_TRUE(click_backdrop());
    ASSERT_TRUE(dump_until([](const std::string& t) { return !test::shows(t, "Suggestions"); }))
        << shown;
    ASSERT_TRUE(xdotool({"key", "ctrl+n"}));
    ASSERT_TRUE(dump_until([](const std::string& t) { return test::shows(t, "New Issue"); }))
        << shown;
    ASSERT_TRUE(click_backdrop());
    ASSERT_TRUE(dump_until([](const std::string& t) { return !test::shows(t, "New Issue"); }))
        << shown;
    ASSERT_TRUE(click_element("List")) << shown;
    ASSERT_TRUE(dump_until([](const std::string& t) { return !contains(t, " screen=\""); }))
        << shown;
    ASSERT_TRUE(click_element("Agents")) << shown;
    ASSERT_TRUE(dump_until([](const std::string& t) { return contains(t, "\\narmed"); })) << shown;
    // The notification of the new terminal has gone too.
    ASSERT_TRUE(dump_until([](const std::string& t) { return !contains(t, "Terminal created"); }))
        << shown;

    reports_only_a_real_change();
}

// "Send to Agent" switches to the terminal, built again, and pastes its line: the terminal
// keeps its size, so the line shows whole for the user to review.
TEST_F(KeepingUnderX, SendToAgentShowsTheWholeLineInTheTerminal) {
    ASSERT_TRUE(save_issue(data(), test::titled<Issue>("HL-1", "Harbour crane repair"), {}));
    open_terminal();
    if (HasFatalFailure()) return;
    start_size_logger();
    if (HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(open_list("Harbour crane repair"));
    ASSERT_TRUE(click_element("Harbour crane repair")) << shown;  // the row opens in place
    ASSERT_TRUE(click_element("\u2192 Agent")) << shown;
    ASSERT_TRUE(click_element(test::sending("SelectSendTarget{")))
        << shown;  // the terminal's entry
    ASSERT_TRUE(dump_until([](const std::string& t) { return test::shows(t, "Send to Terminal"); }))
        << shown;
    ASSERT_TRUE(click_element("Send to Terminal")) << shown;
    const auto whole_line = [](const std::string& t) {
        return contains(t, "\\nreview and implement task HL-1");
    };
    // Typed while its notification shows, and still whole on one row once the palette and the
    // create dialog came and went over the terminal.
    EXPECT_TRUE(dump_until([&](const std::string& t) {
        return whole_line(t) && test::shows(t, "Command sent to agent");
    })) << shown;
    ASSERT_TRUE(xdotool({"key", "ctrl+k"}));
    ASSERT_TRUE(dump_until([](const std::string& t) { return test::shows(t, "Suggestions"); }))
        << shown;
    ASSERT_TRUE(click_backdrop());
    ASSERT_TRUE(xdotool({"key", "ctrl+n"}));
    ASSERT_TRUE(dump_until([](const std::string& t) { return test::shows(t, "New Issue"); }))
        << shown;
    ASSERT_TRUE(click_backdrop());
    ASSERT_TRUE(dump_until([](const std::string& t) {
        return !test::shows(t, "New Issue") && !test::shows(t, "Suggestions");
    })) << shown;
    EXPECT_TRUE(whole_line(shown)) << shown;
    EXPECT_TRUE(window_changes(shown).empty()) << shown;
    reports_only_a_real_change();
}

TEST_F(KeepingUnderX, EveryCharacterTypedIntoTheFileViewerArrives) {
    test::write_file(project / "notes.txt", "harbour notes");
    ASSERT_TRUE(start_shown()) << shown;
    ASSERT_TRUE(click_element("Files")) << shown;
    ASSERT_TRUE(click_element("notes.txt")) << shown;
    ASSERT_TRUE(click_element("file-editor")) << shown;
    types_through_a_notification("file-editor", project / "notes.txt");
}

TEST_F(KeepingUnderX, EveryCharacterTypedIntoANoteArrives) {
    const fs::path notes = data() / "default" / "notes";
    fs::create_directories(notes);
    test::write_file(notes / "launch.md", "# Launch\n");
    ASSERT_TRUE(start_shown()) << shown;
    ASSERT_TRUE(click_element("Notes")) << shown;
    ASSERT_TRUE(click_element("launch.md")) << shown;
    ASSERT_TRUE(click_element("Edit")) << shown;
    ASSERT_TRUE(click_element("note-editor")) << shown;
    types_through_a_notification("note-editor", notes / "launch.md");
}

TEST_F(KeepingUnderX, AScrolledSettingsPageStaysWhereItWas) {
    ASSERT_TRUE(start_shown()) << shown;
    ASSERT_TRUE(click_element("Settings")) << shown;
    ASSERT_TRUE(dump_until([](const std::string& t) { return test::shows(t, "Danger Zone"); }))
        << shown;
    // Scrolled to its end, where "Add to .gitignore" stands right below the tabs.
    keeps_offset(
        "settings-content", 15, [&] { ASSERT_TRUE(click_element("Add to .gitignore")) << shown; },
        "Added .varnolith/ to .gitignore");
    EXPECT_EQ(test::file_text(project / ".gitignore").find(".varnolith/"), 0u);
}

TEST_F(KeepingUnderX, AScrolledFilesTreeStaysWhereItWas) {
    for (int i = 100; i < 180; ++i)
        test::write_file(project / ("file" + std::to_string(i) + ".txt"), "harbour");
    ASSERT_TRUE(start_shown()) << shown;
    ASSERT_TRUE(click_element("Files")) << shown;
    ASSERT_TRUE(dump_until([](const std::string& t) { return test::shows(t, "file100.txt"); }))
        << shown;
    // Six wheel steps scroll the tree by 360 pixels, 25 to a row: file120 is then in view.
    const std::string opened = (project / "file120.txt").string();
    keeps_offset(
        "files-tree", 6,
        [&] {
            ASSERT_TRUE(click_element("file120.txt")) << shown;
            ASSERT_TRUE(dump_until([&](const std::string& t) { return test::shows(t, opened); }))
                << shown;
            ASSERT_TRUE(click_element("file-editor")) << shown;
            ASSERT_TRUE(type("!"));
            ASSERT_TRUE(click_element("Save")) << shown;
        },
        "File saved");
    EXPECT_EQ(test::file_text(project / "file120.txt"), "harbour!");
}

TEST_F(KeepingUnderX, AScrolledItemEditorStaysWhereItWas) {
    ASSERT_TRUE(save_issue(data(), test::titled<Issue>("HL-1", "Harbour crane repair"), {}));
    ASSERT_TRUE(start_shown()) << shown;
    ASSERT_NO_FATAL_FAILURE(open_in_editor("Harbour crane repair"));
    ASSERT_TRUE(dump_until([](const std::string& t) {
        return test::shows(t, "Additional Details");
    })) << shown;
    // Scrolled to its end, where the Additional Details' "Save" stands at the right.
    keeps_offset(
        "offcanvas-content", 20,
        [&] { ASSERT_TRUE(click_element(test::sending("SaveAdditionalDetails{"))) << shown; },
        "Additional details saved");
}

}  // namespace
}  // namespace varnolith
