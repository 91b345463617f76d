/*
 * Checks the dialog for creating and editing a flow: which buttons it offers, when saving is
 * possible, how the channel is shown and what its inputs send. The helpers build a form and place
 * it in an App with a single channel, and flow_modal turns that state into a tree the tests
 * search. Presses and typing are checked by the message they produce; no message is applied to the
 * App.
 */
#include "views/flows/flow_modal.hpp"

#include <gtest/gtest.h>

#include "app/message/channels.hpp"
#include "app/state/app.hpp"
#include "element_query.hpp"

namespace varnolith::flow_modal_test {
namespace {

FlowForm form_of(std::string name, std::optional<std::string> channel,
                 std::optional<std::string> editing = std::nullopt, std::string description = "") {
    FlowForm form;
    form.name = std::move(name);
    form.channel_id = std::move(channel);
    form.editing_id = std::move(editing);
    form.description = std::move(description);
    return form;
}

App app_with_form(FlowForm form) {
    App app;
    Channel general;
    // The only channel the app knows, so any other id in a form counts as a deleted channel.
    general.id = "default";
    general.name = "General";
    app.channels = {general};
    // Opens the dialog. Without this flag flow_modal gives an empty element, as the last test
    // shows.
    form.visible = true;
    app.flow_form = std::move(form);
    return app;
}

TEST(FlowModal, SaveIsEnabledOnlyWithANameAndAChannel) {
    const struct {
        const char* name;
        std::string typed;
        std::optional<std::string> channel;
        bool enabled;
    } cases[] = {
        {"empty_name", "", "default", false},
        {"only_spaces", "   ", "default", false},
        {"padded_name", "  Alpha  ", "default", true},
        {"no_channel", "Alpha", std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const App app = app_with_form(form_of(c.typed, c.channel));
        const test::Tree tree(flow_modal(app));
        // A disabled button yields nullopt instead of a message, which is how the cases without a
        // valid form are recognised.
        EXPECT_EQ(test::pressed(tree, "Save"),
                  c.enabled ? std::optional<Message>(msg::SaveFlow{}) : std::nullopt);
        EXPECT_EQ(test::pressed(tree, "Cancel"), Message{msg::CloseFlowEditor{}});
    }
}

TEST(FlowModal, DeleteOnlyWhenEditing) {
    const test::Tree create(flow_modal(app_with_form(form_of("", "default"))));
    EXPECT_TRUE(create.has_text("Create Flow"));
    EXPECT_EQ(create.button_with_text("Delete Flow"), nullptr);
    // Looks at the last two texts to make sure that nothing follows Cancel and Save when a flow is
    // being created.
    const auto texts = create.texts();
    EXPECT_EQ(std::vector<std::string>(texts.end() - 2, texts.end()),
              (std::vector<std::string>{"Cancel", "Save"}));

    // An editing id switches the dialog to edit mode, and the delete message carries that same id.
    const test::Tree edit(flow_modal(app_with_form(form_of("Release", "default", "FLOW-002"))));
    EXPECT_TRUE(edit.has_text("Edit Flow"));
    EXPECT_EQ(test::pressed(edit, "Delete Flow"), Message{msg::DeleteFlowRequested{"FLOW-002"}});
}

TEST(FlowModal, ShowsTheChannelByName) {
    const struct {
        const char* name;
        std::optional<std::string> channel;
        std::vector<std::string> shown;
    } cases[] = {
        {"known", "default", {"Channel", "General"}},
        {"deleted_channel", "gone", {"Channel", "Unknown"}},
        {"none", std::nullopt, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const test::Tree tree(flow_modal(app_with_form(form_of("", c.channel))));
        const auto texts = tree.texts();
        // Skips the title and takes as many texts as the case expects. For "none" this slice is
        // empty and matches in any case, so the has_text check below is what proves that the
        // channel label is absent.
        const std::vector<std::string> after_title(texts.begin() + 1,
                                                   texts.begin() + 1 + std::ssize(c.shown));
        EXPECT_EQ(after_title, c.shown);
        EXPECT_EQ(tree.has_text("Channel"), c.channel.has_value());
    }
}

TEST(FlowModal, InputsSendTheWholeText) {
    const test::Tree tree(flow_modal(app_with_form(form_of("Rel", "default", std::nullopt, "d"))));
    const auto inputs = tree.of_kind(ui::Kind::TextInput);
    // The inputs are told apart by position, name first and description second, so both must exist
    // before indexing.
    ASSERT_EQ(inputs.size(), 2u);
    EXPECT_EQ(inputs[0]->get<ui::TextInputProps>().placeholder, "Flow name...");
    EXPECT_EQ(inputs[0]->get<ui::TextInputProps>().value, "Rel");
    EXPECT_EQ(test::typed(inputs[0], "Release"), Message{msg::FlowNameChanged{"Release"}});
    EXPECT_EQ(inputs[1]->get<ui::TextInputProps>().placeholder, "Description...");
    // Spaces are sent as typed; ignoring them matters only for deciding whether Save is enabled.
    EXPECT_EQ(test::typed(inputs[1], " x "), Message{msg::FlowDescriptionChanged{" x "}});
}

TEST(FlowModal, ClosedIsEmpty) {
    App app;
    const test::Tree tree(flow_modal(app));
    EXPECT_TRUE(tree.texts().empty());
    // One node without text remains, so the caller still receives an element when the dialog is
    // closed.
    EXPECT_EQ(tree.nodes().size(), 1u);
}

}  // namespace
}  // namespace varnolith::flow_modal_test
