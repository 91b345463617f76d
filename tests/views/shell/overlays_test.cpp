/*
 * Checks how dialogs and other overlays share the root stack that app_view returns. Flags and
 * optional states are set on an App, the root is built from it, and the tests look at the children
 * of the stack by index, key and text. Between them they fix which dialog wins when several are
 * open, how a dialog's frame closes it, the order of the layers, and that closed layers leave an
 * empty slot behind. Fixtures supply the App with a project and the fixed date and time.
 */
#include "views/shell/overlays.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/message/create_item.hpp"
#include "app/message/notifications.hpp"
#include "app/message/project_lists.hpp"
#include "views/create_item/item_modal.hpp"
#include "views/invalid_files/invalid_files_view.hpp"
#include "views/palette/command_palette_view.hpp"
#include "views/settings/assignee_dialogs.hpp"
#include "views/shell/app_view.hpp"
#include "views/shell/view_fixtures.hpp"

namespace varnolith {
namespace {

// The layer of the root stack that shows `text`; -1 when none does.
int layer_showing(const ui::Element<Message>& root, const std::string& text) {
    // Layers are searched from index 0, the bottom one, and the first hit is returned. A text used
    // to find a layer must therefore not appear in a lower one as well.
    if (root.node().kind != ui::Kind::Stack) return -1;
    const auto& layers = root.node().children;
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (test::Tree(ui::Element<Message>(layers[i])).has_text(text)) return int(i);
    return -1;
}

// Names the dialogs whose views the next test builds for comparison.
enum class Drawn { CreateItem, InvalidFiles, Assignee, Palette };

TEST(ModalLayer, TheFirstOpenDialogIsTheOnlyOneDrawn) {
    // The rows with two flags fix the precedence: create_item wins over the palette and the
    // assignee dialog, invalid files over the new project dialog and the palette, assignee over
    // sprint.
    const struct {
        const char* name;
        void (*open)(App&);
        Drawn drawn;
    } cases[] = {
        {"create_item_over_palette", [](App& a) { a.create_item_open = a.palette_open = true; },
         Drawn::CreateItem},
        {"create_item_over_assignee",
         [](App& a) { a.create_item_open = a.assignee_dialog_open = true; }, Drawn::CreateItem},
        {"invalid_files_over_new_project",
         [](App& a) { a.invalid_files_open = a.new_project_open = true; }, Drawn::InvalidFiles},
        {"invalid_files_over_palette", [](App& a) { a.invalid_files_open = a.palette_open = true; },
         Drawn::InvalidFiles},
        {"assignee_over_sprint",
         [](App& a) { a.assignee_dialog_open = a.sprint_dialog_open = true; }, Drawn::Assignee},
        {"palette_alone", [](App& a) { a.palette_open = true; }, Drawn::Palette},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh App per case, so flags opened by one row cannot leak into the next.
        App app = test::app_with_project();
        c.open(app);
        const test::Tree tree(app_view(app, test::today, test::now));
        // Called once for each Drawn value, so a case checks that the expected dialog is shown and
        // that the other three compared here are not. The number in the failure text is the Drawn
        // value.
        const auto drawn = [&](Drawn d, const ui::Element<Message>& view) {
            EXPECT_EQ(test::shows(tree, view), c.drawn == d) << int(d);
        };
        // The compared views are built from the same `app` as the root, so their texts agree with
        // what the root would draw for that state.
        drawn(Drawn::CreateItem, item_modal(app, false));
        drawn(Drawn::InvalidFiles,
              invalid_files_view(app.invalid_files, app.invalid_file_editor, app.text_size));
        drawn(Drawn::Assignee, assignee_modal_view(app));
        drawn(Drawn::Palette, command_palette_view(app.search_query, {}, app.text_size));
    }
}

TEST(ModalLayer, WrappedDialogsCloseOnABackdropPress) {
    // Each row gives the card's size limits and the dialog's own closing message; ui::unbounded
    // stands for a card without a height limit.
    const struct {
        const char* name;
        void (*open)(App&);
        float width;
        float max_height;
        Message close;
    } cases[] = {
        {"create_item", [](App& a) { a.create_item_open = true; }, 500, 750,
         msg::CloseCreateItemModal{}},
        {"project_assignee", [](App& a) { a.assignee_dialog_open = true; }, 450, ui::unbounded,
         msg::CloseProjectAssigneeModal{}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App app = test::app_with_project();
        c.open(app);
        const auto root = app_view(app, test::today, test::now);
        // These two assertions guard the read of children[1], the slot under the key "modal".
        ASSERT_EQ(root.node().kind, ui::Kind::Stack);
        ASSERT_GE(root.node().children.size(), 2u);
        const ui::Node& frame = *root.node().children[1];
        EXPECT_EQ(frame.key, "modal");
        // The frame is itself a button that fills the window with no padding, which is what makes
        // a press beside the card close the dialog.
        ASSERT_EQ(frame.kind, ui::Kind::Button);
        EXPECT_EQ(frame.padding, ui::Padding(0));
        EXPECT_EQ(frame.width, ui::Fill);
        EXPECT_EQ(frame.height, ui::Fill);
        EXPECT_EQ(test::pressed(&frame), std::optional<Message>(c.close));
        // The nesting is button, then backdrop, then card; the size limits sit on the innermost of
        // the three.
        const ui::Node& backdrop = *frame.children[0];
        const ui::Node& card = *backdrop.children[0];
        EXPECT_EQ(card.width, ui::Fixed(c.width));
        EXPECT_EQ(card.max_height, c.max_height);
    }
}

TEST(Overlays, LayersStackInTheirOrder) {
    // All the overlays listed below are opened in one App, so a layer's index is tested while its
    // neighbours are filled.
    App app = test::app_with_project();
    app.create_item_open = true;
    show_confirm_dialog(app.confirm_dialog, "Delete Item", "Sure?",
                        std::make_shared<const Message>(msg::ConfirmDialogCancelled{}));
    app.conflict = ConflictState{};
    app.conflict->item_id = "ACME-1";
    project_not_found_dialog(app.project_not_found, "Docs", "/docs");
    app.toasts.push_back(toast_from_string(1, "Saved", ToastLevel::Success, Timestamp{}));
    app.getting_started = GettingStartedState{};
    const auto root = app_view(app, test::today, test::now);

    // Reads the dialog's first text from the view itself, so rewording that text does not break
    // the test.
    const std::string item_dialog = test::Tree(item_modal(app, true)).texts().front();
    // "Request a Feature" comes from the status bar and so marks the page at the bottom. The
    // indices match the positions of the keys in the next test, from "page" at 0 to "checklist" at
    // 6.
    const struct {
        const char* name;
        std::string text;
        int layer;
    } layers[] = {
        {"base", "Request a Feature", 0},
        {"dialog", item_dialog, 1},
        {"confirm", "Delete Item", 2},
        {"conflict", "External Changes Detected", 3},
        {"project_not_found", "Project Not Found", 4},
        {"toasts", "Saved", 5},
        {"checklist", "Getting Started", 6},
    };
    for (const auto& l : layers) {
        SCOPED_TRACE(l.name);
        EXPECT_EQ(layer_showing(root, l.text), l.layer);
    }
}

// Layers that come and go never move the page or one another: the root is the same stack of
// keyed slots whatever is open, an absent layer an empty space.
TEST(Overlays, TheRootKeepsOneSlotPerLayerWhateverIsOpen) {
    // The position in this list is the expected index in the stack. A new layer needs its key here
    // at the same position, or the size check below fails.
    const std::vector<std::string> keys{
        "page",   "modal",     "confirm", "conflict", "project-not-found",
        "toasts", "checklist", "wizard"};
    // Two rows open nothing, with and without a project: the page slot is filled in both. The last
    // row shows that the checklist keeps its slot filled while the wizard is open above it.
    const struct {
        const char* name;
        bool with_project;
        void (*open)(App&);
        std::vector<std::string> shown;  // the slots that are not empty
    } cases[] = {
        {"nothing_without_project", false, [](App&) {}, {"page"}},
        {"nothing", true, [](App&) {}, {"page"}},
        {"dialog", true, [](App& a) { a.create_item_open = true; }, {"page", "modal"}},
        {"notification",
         true,
         [](App& a) {
             a.toasts.push_back(toast_from_string(1, "Saved", ToastLevel::Success, Timestamp{}));
         },
         {"page", "toasts"}},
        {"wizard_over_checklist",
         true,
         [](App& a) {
             a.getting_started = GettingStartedState{};
             a.onboarding_wizard = WizardState{};
         },
         {"page", "checklist", "wizard"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App app = c.with_project ? test::app_with_project() : App{};
        c.open(app);
        const auto root = app_view(app, test::today, test::now);
        ASSERT_EQ(root.node().kind, ui::Kind::Stack);
        // Has to hold before the loop, which uses one index for both lists.
        ASSERT_EQ(root.node().children.size(), keys.size());
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const ui::Node& slot = *root.node().children[i];
            EXPECT_EQ(slot.key, keys[i]);
            const bool shown = std::find(c.shown.begin(), c.shown.end(), keys[i]) != c.shown.end();
            // Works both ways: a slot named in `shown` must not be a Space, and a slot left out
            // must be one.
            EXPECT_EQ(slot.kind != ui::Kind::Space, shown) << keys[i];
        }
    }
}

}  // namespace
}  // namespace varnolith
