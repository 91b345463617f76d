/*
 * Checks the two steps of the send-to-agent dialog: picking a terminal, then confirming the
 * command that will be pasted. The `confirming` flag of the dialog state selects the step, and the
 * view is rebuilt from that state for every check. Pressing a control yields a message that is
 * compared but not applied, so the tests set up the second step directly instead of clicking
 * through to it.
 */
#include "views/terminals/send_to_agent_modal.hpp"

#include <gtest/gtest.h>

#include "app/message/terminals.hpp"
#include "element_query.hpp"
#include "fake_terminal.hpp"

namespace varnolith::test {
namespace {

// The ids 2 and 5 differ from the list positions 0 and 1, so a view that sent a row's index
// instead of its id would be caught.
const std::vector<TerminalMeta> terminals = {
    listed_terminal(2, "Claude", TerminalColour::Purple, TerminalIcon::Coding),
    listed_terminal(5, "Codex", TerminalColour::Green, TerminalIcon::CodeReview)};

// The target defaults to none, as in the first step, where no terminal has been picked yet.
SendToAgentDialog dialog(bool confirming, std::optional<std::uint64_t> target = std::nullopt) {
    return SendToAgentDialog{.visible = true,
                             .confirming = confirming,
                             .item_id = "PQ-12",
                             .item_title = "Fix login",
                             .target_terminal_id = target};
}

TEST(SendToAgentModal, TheFirstStepListsTheTerminalsInOrder) {
    Tree tree(send_to_agent_modal(dialog(false), terminals, TextSize::Medium));
    const auto texts = tree.texts();
    // Comparing the whole list fixes the order as well as the wording: the terminals appear as
    // listed, between the prompt and "Cancel".
    EXPECT_EQ(texts, (std::vector<std::string>{"", "Send to Agent", "Task: ", "PQ-12 - Fix login",
                                               "Select a terminal:", "Claude", "Codex", "Cancel"}));
    EXPECT_EQ(pressed(tree, "Codex"), Message{msg::SelectSendTarget{5}});
    EXPECT_EQ(pressed(tree, "Cancel"), Message{msg::CloseSendToAgent{}});
    // The first button in tree order has to close the dialog, just as "Cancel" does.
    EXPECT_EQ(pressed(tree.of_kind(ui::Kind::Button).front()), Message{msg::CloseSendToAgent{}});
    EXPECT_EQ(tree.of_kind(ui::Kind::Svg).size(), 2u);  // a glyph per terminal

    Tree empty(send_to_agent_modal(dialog(false), {}, TextSize::Medium));
    EXPECT_TRUE(empty.has_text("No terminals available. Create one in the Agent view."));
}

TEST(SendToAgentModal, TheSecondStepShowsTheLineAndItsTarget) {
    // The target is looked up by id in `terminals`: 5 is found as "Codex", while 9 is not in the
    // list and is shown as "Unknown", the same as no target at all.
    const struct {
        const char* name;
        std::optional<std::uint64_t> target;
        const char* shown;
    } cases[] = {
        {"chosen", 5, "Codex"},
        {"closed_since", 9, "Unknown"},
        {"none", std::nullopt, "Unknown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tree tree(send_to_agent_modal(dialog(true, c.target), terminals, TextSize::Medium));
        EXPECT_TRUE(tree.has_text("Confirm Send to Agent"));
        EXPECT_TRUE(tree.has_text("What happens next"));
        EXPECT_TRUE(tree.has_text(
            "This will paste the command below into the terminal. The agent will receive the "
            "task but won't start automatically \u2014 you'll be able to review and confirm "
            "before it begins."));
        EXPECT_TRUE(tree.has_text("review and implement task PQ-12"));
        EXPECT_TRUE(tree.has_text("Target terminal: "));
        EXPECT_TRUE(tree.has_text(c.shown));
        EXPECT_FALSE(tree.has_text("Fix login"));
        EXPECT_EQ(pressed(tree, "\u2190 Back"), Message{msg::SendToAgentBack{}});
        EXPECT_EQ(pressed(tree, "Cancel"), Message{msg::CloseSendToAgent{}});
        // Expected in all three cases, so the button sends its message even when the target is
        // shown as "Unknown".
        EXPECT_EQ(pressed(tree, "Send to Terminal"), Message{msg::ConfirmSendToAgent{}});
    }
}

}  // namespace
}  // namespace varnolith::test
