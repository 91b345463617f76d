/*
 * Checks the two sections of the item editor that hold supporting information and AI agent
 * support. The first group of tests covers which blocks an issue and a bug get, the environment
 * inputs, and the capture control beside the attachments, which changes with the app's picker and
 * countdown. The last test covers skill chips, the skill input and the agent text editors. Each
 * section is rendered by itself, so positions of inputs and buttons count within that section
 * only.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/message/capture.hpp"
#include "app/message/item_editor.hpp"
#include "editor_fixture.hpp"
#include "views/header/header_queries.hpp"
#include "views/item_editor/ai_agent_section.hpp"
#include "views/item_editor/supporting_info_section.hpp"

namespace varnolith::test {
namespace {

Tree supporting(const App& app, const std::string& id) {
    return Tree(supporting_info_section(app, found(app, id)));
}

TEST(SupportingInfoSection, BlocksByKind) {
    const App app = editor_app();
    const struct {
        const char* id;
        std::vector<std::string> headings;
    } cases[] = {
        {"PQ-9", {"Attachments", "Additional Details", "Completion Requirements"}},
        {"BUG-1", {"Environment", "Attachments", "Additional Details"}},
    };
    const std::vector<std::string> all = {"Environment", "Attachments", "Additional Details",
                                          "Completion Requirements"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Tree tree = supporting(app, c.id);
        std::vector<std::string> headings;
        // Keeps the known headings in the order they appear in the tree, so the comparison checks
        // their order as well as their presence. A bug starts with Environment, and an issue ends
        // with Completion Requirements.
        for (const std::string& t : tree.texts())
            if (std::find(all.begin(), all.end(), t) != all.end()) headings.push_back(t);
        EXPECT_EQ(headings, c.headings);
    }
}

TEST(SupportingInfoSection, EnvironmentInputsAndSaves) {
    App app = editor_app();
    // One field is filled and three are left empty, so an input bound to the wrong field would
    // show up as a wrong value.
    app.editor_env_os = "Debian 12";
    Tree tree = supporting(app, "BUG-1");
    const auto inputs = tree.of_kind(ui::Kind::TextInput);
    // The loop below runs over the inputs and indexes the expected table, so the count has to be
    // exactly four before it starts.
    ASSERT_EQ(inputs.size(), 4u);
    const struct {
        const char* placeholder;
        const char* value;
    } expected[] = {{"e.g., macOS 14.2, Windows 11", "Debian 12"},
                    {"e.g., Chrome 120, Safari 17", ""},
                    {"e.g., MacBook Pro M2, iPhone 15", ""},
                    {"e.g., 1.2.3", ""}};
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        SCOPED_TRACE(expected[i].placeholder);
        EXPECT_EQ(inputs[i]->get<ui::TextInputProps>().placeholder, expected[i].placeholder);
        EXPECT_EQ(inputs[i]->get<ui::TextInputProps>().value, expected[i].value);
    }
    EXPECT_TRUE(typed(inputs[0], "x")->get_if<msg::EditorEnvOsChanged>());
    EXPECT_TRUE(typed(inputs[1], "x")->get_if<msg::EditorEnvBrowserChanged>());
    EXPECT_TRUE(typed(inputs[2], "x")->get_if<msg::EditorEnvDeviceChanged>());
    EXPECT_TRUE(typed(inputs[3], "x")->get_if<msg::EditorEnvAppVersionChanged>());
    // Saves are told apart by position: Environment is the first block, so its button comes before
    // the one for the details. Attachments have no Save between them.
    const std::vector<const ui::Node*> saves = buttons_reading(tree, "Save");
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_EQ(pressed(saves[0])->get_if<msg::SaveEnvironment>()->item_id, "BUG-1");
    EXPECT_EQ(pressed(saves[1])->get_if<msg::SaveAdditionalDetails>()->item_id, "BUG-1");
}

TEST(SupportingInfoSection, CaptureControlFollowsThisItemsCountdownThenItsPicker) {
    // A countdown for this item replaces everything, even its own open picker: with both set to
    // PQ-9 only "3..." remains. Next comes the open picker with its delays and a cross. A picker
    // or countdown that belongs to PQ-2 leaves PQ-9 with the plain "Capture" button.
    const struct {
        const char* name;
        std::optional<std::string> picker;
        std::optional<CaptureCountdown> countdown;
        std::vector<std::string> controls;  // after "Paste"
    } cases[] = {
        {"idle", std::nullopt, std::nullopt, {"Capture"}},
        {"picker_open", "PQ-9", std::nullopt, {"Now", "2s", "3s", "5s", "10s", "\u00D7"}},
        {"countdown_wins", "PQ-9", CaptureCountdown{"PQ-9", 3}, {"3..."}},
        {"other_items_picker", "PQ-2", std::nullopt, {"Capture"}},
        {"other_items_countdown", std::nullopt, CaptureCountdown{"PQ-2", 5}, {"Capture"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App app = editor_app();
        // Adds a blank attachment and names it in place; its chip is what the check on the texts
        // before "Paste" looks for.
        app.issues[1].attachments.emplace_back().filename = "shot.png";
        app.capture_picker_item = c.picker;
        app.capture_countdown = c.countdown;
        Tree tree = supporting(app, "PQ-9");
        const std::vector<std::string> texts = tree.texts();
        const auto paste = std::find(texts.begin(), texts.end(), "Paste");
        ASSERT_NE(paste, texts.end());
        // The texts between "Paste" and the next heading are the capture controls, so cutting
        // there shows exactly what the control offers and nothing from later blocks.
        const auto details = std::find(paste, texts.end(), "Additional Details");
        EXPECT_EQ(std::vector<std::string>(paste + 1, details), c.controls);
        // The attachment chip and "+ Add" come first.
        const auto attachments = std::find(texts.begin(), paste, "Attachments");
        // The chip gives two texts, its name and a cross, and the add button gives two more, "+"
        // and "Add". Without the heading the search would stop at "Paste" and leave an empty
        // range, which fails the comparison.
        EXPECT_EQ(std::vector<std::string>(attachments, paste),
                  (std::vector<std::string>{"Attachments", "shot.png", "\u00D7", "+", "Add"}));
    }
}

TEST(SupportingInfoSection, CaptureControlsSendTheirMessages) {
    App app = editor_app();
    EXPECT_EQ(pressed(supporting(app, "PQ-9"), "Capture"),
              std::optional<Message>(msg::OpenCapturePicker{"PQ-9"}));
    // The picker is opened by setting the item's ID in the app, as no message is handled here; the
    // tree has to be rendered again afterwards.
    app.capture_picker_item = "PQ-9";
    const Tree tree = supporting(app, "PQ-9");
    // "Now" sends the same message as the timed buttons with a delay of 0, so starting a capture
    // has one path.
    const std::pair<const char*, std::uint32_t> delays[] = {
        {"Now", 0}, {"2s", 2}, {"3s", 3}, {"5s", 5}, {"10s", 10}};
    for (const auto& [label, seconds] : delays) {
        SCOPED_TRACE(label);
        EXPECT_EQ(pressed(tree, label), std::optional<Message>(msg::StartCapture{"PQ-9", seconds}));
    }
    // Attachment chips carry a cross too and come before the capture controls, so the picker's own
    // cross is the last one.
    const std::vector<const ui::Node*> crosses = buttons_reading(tree, "\u00D7");
    ASSERT_FALSE(crosses.empty());
    EXPECT_EQ(pressed(crosses.back()), std::optional<Message>(msg::CancelCapturePicker{}));
}

TEST(AiAgentSection, SkillChipsRemoveThemselvesAndEnterAddsTheTypedSkill) {
    App app = editor_app();
    app.editor_ai_agent_open = true;
    app.editor_skills = {"rust", "testing"};
    // The spaces around the skill are there to show that the view passes the typed text on as it
    // is: the submitted skill is still " docs ", so any trimming is up to whoever handles the
    // message.
    app.editor_skill_input = " docs ";
    Tree tree(ai_agent_section(app, "PQ-9"));
    for (const char* skill : {"rust", "testing"}) {
        SCOPED_TRACE(skill);
        // The chip is found by the skill's name and removes that skill when pressed, so the
        // message has to name the skill and not its position.
        const auto removed = pressed(tree, skill);
        ASSERT_TRUE(removed && removed->get_if<msg::RemoveRecommendedSkill>());
        EXPECT_EQ(removed->get_if<msg::RemoveRecommendedSkill>()->skill, skill);
    }
    const auto inputs = tree.of_kind(ui::Kind::TextInput);
    ASSERT_EQ(inputs.size(), 1u);
    const auto& input = inputs[0]->get<ui::TextInputProps>();
    EXPECT_EQ(input.placeholder, "Add skill...");
    EXPECT_EQ(inputs[0]->width, ui::Fixed(120));
    // Submitting holds a ready message with the skill already in it, taken from the app's state
    // when the view was built and not from the input at the moment Enter is pressed.
    const Message* submit = input.on_submit.get<Message>();
    ASSERT_TRUE(submit && submit->get_if<msg::AddRecommendedSkill>());
    EXPECT_EQ(submit->get_if<msg::AddRecommendedSkill>()->skill, " docs ");
    EXPECT_TRUE(typed(inputs[0], "d")->get_if<msg::EditorSkillInputChanged>());
    EXPECT_EQ(pressed(tree, "Save")->get_if<msg::SaveAiAgentSupport>()->item_id, "PQ-9");

    std::vector<std::string> placeholders;
    for (const ui::Node* e : tree.of_kind(ui::Kind::TextEditor))
        placeholders.push_back(e->get<ui::TextEditorProps>().placeholder);
    EXPECT_EQ(placeholders, (std::vector<std::string>{"Additional instructions for AI agents...",
                                                      "AI-specific implementation guidance..."}));
}

}  // namespace
}  // namespace varnolith::test
