// Sending an item to an agent's terminal and copying a command, over terminals without processes.

#include <gtest/gtest.h>

#include "app/message/terminals.hpp"
#include "app/state/app.hpp"
#include "app/update/terminal_actions.hpp"
#include "fake_terminal.hpp"
#include "update_helpers.hpp"

namespace varnolith::test {
namespace {

const std::filesystem::path project = "/work/shop";

// An open project with one item and one listed terminal with a running session. The terminal id is
// 3 and the widget number is 41, so a test notices when one is used in place of the other.
struct Sending {
    // Shared with the app's session map, so a test can still set `ended` or read `pasted` after
    // the app has dropped its own reference.
    std::shared_ptr<FakeTerminalSession> session = std::make_shared<FakeTerminalSession>(41);
    Driver d;

    explicit Sending(std::string item_id = "PQ-12") {
        d.app.project_path = project;
        d.app.active_view = ActiveView::List;
        Issue issue;
        issue.id = std::move(item_id);
        issue.title = "Fix login";
        d.app.issues = {issue};
        d.app.project_terminals[project].terminals = {listed_terminal(3, "Claude")};
        d.app.terminal_sessions[TerminalKey{project, 3}] = session;
    }
    const std::string& item() const { return d.app.issues[0].id; }
    // Gives the newest toast only; nullopt means that none was shown.
    std::optional<std::string> toast() const {
        return d.app.toasts.empty() ? std::nullopt : std::optional(d.app.toasts.back().text);
    }
};

TEST(SendToAgent, OpensForAKnownItemOfAProjectWithTerminals) {
    Sending s;
    // An id that matches no item leaves the dialog closed.
    s.d.run(msg::SendToAgentRequested{"NOPE-1"});
    EXPECT_FALSE(s.d.app.send_to_agent.visible);
    s.d.run(msg::SendToAgentRequested{"PQ-12"});
    EXPECT_EQ(s.d.app.send_to_agent, (SendToAgentDialog{.visible = true,
                                                        .confirming = false,
                                                        .item_id = "PQ-12",
                                                        .item_title = "Fix login",
                                                        .target_terminal_id = std::nullopt}));

    // Choosing a target sets the target id and the confirming step together, and going back clears
    // both. The dialog stays on the same item until it is closed, which resets every field.
    s.d.run(msg::SelectSendTarget{3});
    EXPECT_TRUE(s.d.app.send_to_agent.confirming);
    EXPECT_EQ(s.d.app.send_to_agent.target_terminal_id, 3u);
    s.d.run(msg::SendToAgentBack{});
    EXPECT_FALSE(s.d.app.send_to_agent.confirming);
    EXPECT_EQ(s.d.app.send_to_agent.target_terminal_id, std::nullopt);
    s.d.run(msg::CloseSendToAgent{});
    EXPECT_EQ(s.d.app.send_to_agent, SendToAgentDialog{});
}

TEST(SendToAgent, WithoutTerminalsTheTerminalsViewOpensWithAHint) {
    Sending s;
    // Only the list is cleared; the session stays in `terminal_sessions`. The choice between
    // dialog and hint thus follows the listed terminals, not the running sessions.
    s.d.app.project_terminals.clear();
    s.d.run(msg::SendToAgentRequested{"PQ-12"});
    EXPECT_FALSE(s.d.app.send_to_agent.visible);
    EXPECT_EQ(s.d.app.active_view, ActiveView::Terminals);
    EXPECT_EQ(s.toast(), "Create a terminal first to send tasks to an agent");
    EXPECT_EQ(s.d.app.toasts.back().level, ToastLevel::Info);
}

TEST(SendToAgent, ConfirmingFocusesTheTerminalThenPastesTheLine) {
    Sending s;
    s.d.run(msg::SendToAgentRequested{"PQ-12"});
    s.d.run(msg::SelectSendTarget{3});
    s.d.run(msg::ConfirmSendToAgent{});
    // Confirming resets the whole dialog, so no item or target is left over for the next request.
    EXPECT_EQ(s.d.app.send_to_agent, SendToAgentDialog{});
    EXPECT_EQ(s.d.app.active_view, ActiveView::Terminals);
    EXPECT_EQ(s.d.app.project_terminals.at(project).active_id, 3u);
    // The one effect is the focus request. It names the session's widget, 41, while the message
    // that types the line names the terminal, 3.
    ASSERT_EQ(s.d.runner.effects().size(), 1u);
    EXPECT_EQ(std::get<runtime::WidgetOp>(s.d.runner.effects()[0]),
              (runtime::WidgetOp{runtime::WidgetOp::Kind::Focus, "41"}));
    const Message typed = msg::TypeCommandIntoTerminal{"review and implement task PQ-12", 3};
    // Typing is a message of its own and the last one applied, so it is handled after the
    // confirmation has switched the view and selected the terminal.
    EXPECT_EQ(s.d.runner.applied().back(), typed);
    // The pasted line has no "\r" at the end, so it waits at the prompt until the user presses
    // Enter.
    EXPECT_EQ(s.session->pasted, std::vector<std::string>{"review and implement task PQ-12"});
    EXPECT_EQ(s.toast(), "Command sent to agent");
}

// Nothing is typed where it would not be safe or could not arrive, and the user is told why.
TEST(SendToAgent, FailuresTypeNothingAndSaySo) {
    // Every case with a forbidden character gives this same text. A leading dot has its own text,
    // because a dot is allowed further inside an id.
    const std::string unsafe =
        "Failed to send command: the item ID may only hold letters, digits, \"-\", \"_\" and \".\"";
    // The first nine cases fail because of the id and say what is wrong with it. The last two have
    // a good id but no living session to type into, and give only the bare failure text.
    const struct {
        const char* name;
        std::string item_id;
        bool session_gone;   // removed after it was chosen
        bool process_ended;  // still listed, its process gone
        std::string toast;
    } cases[] = {
        {"line_feed_in_id", "PQ-1\n2", false, false, unsafe},
        {"escape_in_id", "PQ-\x1b[2J", false, false, unsafe},
        {"path_in_id", "../PQ-12", false, false, unsafe},
        {"shell_command_in_id", "PQ-2;touch $HOME$(echo -n)PWNED`id`", false, false, unsafe},
        {"space_in_id", "PQ-2 && ls", false, false, unsafe},
        {"quote_in_id", "PQ-'2'", false, false, unsafe},
        {"glob_in_id", "PQ-*", false, false, unsafe},
        {"not_utf8", "PQ-\xff", false, false, unsafe},
        {"leading_dot", ".storm-PQ-39", false, false,
         "Failed to send command: the item ID may not start with \".\""},
        {"session_gone", "PQ-12", true, false, "Failed to send command"},
        {"process_ended", "PQ-12", false, true, "Failed to send command"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sending s(c.item_id);
        // The request uses the stored id itself, so the item is found and the refusal has to come
        // from a later check.
        s.d.run(msg::SendToAgentRequested{s.item()});
        s.d.run(msg::SelectSendTarget{3});
        // Both changes come after the target was chosen, so the session has to be looked at again
        // when the user confirms.
        if (c.session_gone) s.d.app.terminal_sessions.clear();
        s.session->ended = c.process_ended;
        s.d.run(msg::ConfirmSendToAgent{});
        EXPECT_TRUE(s.session->pasted.empty());
        EXPECT_EQ(s.toast(), c.toast);
        EXPECT_EQ(s.d.app.toasts.back().level, ToastLevel::Error);
        // The terminal is shown and made active even when nothing could be typed; a failure does
        // not undo the switch.
        EXPECT_EQ(s.d.app.active_view, ActiveView::Terminals);
        EXPECT_EQ(s.d.app.project_terminals.at(project).active_id, 3u);
    }
}

// Letters of any script, digits and the three marks go through as they are.
TEST(SendToAgent, PlainIdsOfAnyScriptAreTyped) {
    // The last two ids start with letters of two UTF-8 bytes each. Some of those bytes, such as
    // 0x84, lie in the range 0x80 to 0x9F, so a filter for control characters that looked at
    // single bytes would break the letters.
    for (const std::string id : {"PQ-12", "pq_12.b", "\xC3\x84RG-7", "\xD0\x91\xD0\x93-3"}) {
        SCOPED_TRACE(id);
        Sending s(id);
        s.d.run(msg::SendToAgentRequested{s.item()});
        s.d.run(msg::SelectSendTarget{3});
        s.d.run(msg::ConfirmSendToAgent{});
        EXPECT_EQ(s.session->pasted, std::vector<std::string>{"review and implement task " + id});
        EXPECT_EQ(s.toast(), "Command sent to agent");
    }
}

// Control characters are removed by code point and nothing takes their place, so "a\nb" becomes
// "ab" without a space. Line feeds at the end are different: however many there are, they become
// one "\r", and "run\n\n" runs once. Of an escape sequence only the ESC goes, and its printable
// rest "[31m" stays. The literals are split where the next letter would be read as part of the hex
// escape.
TEST(SendToAgent, TheTypedLineLosesControlCharacters) {
    const struct {
        const char* name;
        std::string text, line;
    } cases[] = {
        {"plain", "review and implement task PQ-12", "review and implement task PQ-12"},
        {"quotes_and_backslash", "say \"hi\" \\ there", "say \"hi\" \\ there"},
        {"trailing_line_feeds_press_return_once", "run\n\n", "run\r"},
        {"inner_line_feed", "a\nb", "ab"},
        {"escape_and_tab", "a\x1b[31mb\tc", "a[31mbc"},
        {"delete_and_c1",
         "a\x7f"
         "b\xC2\x9B"
         "c",
         "abc"},
        {"latin_kept", "caf\xC3\xA9", "caf\xC3\xA9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(typed_line(c.text), c.line);
    }
}

// The view changes to the terminals only when the copy worked. After either failure the user stays
// in the list, with a toast that tells an unreachable clipboard from one that did not take the
// text.
TEST(CopyTerminalCommand, PutsTheCommandOnTheClipboardAndShowsTheTerminal) {
    using Error = runtime::ClipboardResult::Error;
    const struct {
        const char* name;
        Error error;
        std::string toast;
        ActiveView view;
    } cases[] = {
        {"copied", Error::None, "Command copied! Press Ctrl+Shift+V to paste into terminal",
         ActiveView::Terminals},
        {"no_clipboard", Error::Unavailable, "Failed to access clipboard", ActiveView::List},
        {"not_taken", Error::NotSet, "Failed to copy command to clipboard", ActiveView::List},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sending s;
        // The answer has to be set before the message runs, because `run` carries on through the
        // clipboard reply and its toast before it returns.
        s.d.runner.answer_clipboard(
            [&](const runtime::ClipboardRequest&) { return runtime::ClipboardResult{c.error}; });
        s.d.run(msg::CopyTerminalCommand{"claude", 3});
        // The request is recorded whatever the answer is, so the text can be checked in the
        // failing cases too.
        ASSERT_EQ(s.d.runner.effects().size(), 1u);
        EXPECT_EQ(std::get<runtime::ClipboardRequest>(s.d.runner.effects()[0]).text, "claude");
        EXPECT_EQ(s.toast(), c.toast);
        EXPECT_EQ(s.d.app.active_view, c.view);
    }
    // Terminal 8 has no session, so no request is made and the user's clipboard keeps what it
    // held.
    Sending none;
    none.d.run(msg::CopyTerminalCommand{"claude", 8});  // no such terminal runs
    EXPECT_TRUE(none.d.runner.effects().empty());
}

}  // namespace
}  // namespace varnolith::test
