// Editing an item through a real X server: a click on its row opens the row in place, "View"
// opens the editor panel, a title typed through the server and "Save" reach the item's file;
// closing the window over a title typed and not saved asks first.

#include <gtest/gtest.h>

#include <string>

#include "app_under_x.hpp"
#include "close_request.hpp"
#include "storage/item_documents.hpp"
#include "storage/item_files.hpp"
#include "titled_item.hpp"
#include "ui/qt/harness.hpp"

namespace varnolith {
namespace {

using test::shows;
using test::xdotool;

class EditingUnderX : public test::AppUnderX {
protected:
    void SetUp() override {
        test::AppUnderX::SetUp();
        ASSERT_TRUE(save_issue(data(), test::titled<Issue>("HL-1", "Harbour crane repair"), {}));
    }
    std::filesystem::path file() const { return data() / "default" / "issues" / "HL-1.yaml"; }
    // Selects the title field's text and types over it.
    void type_title(const char* title) {
        ASSERT_TRUE(click_element("Enter title...")) << shown;
        ASSERT_TRUE(xdotool({"key", "--clearmodifiers", "ctrl+a"}));
        ASSERT_TRUE(xdotool({"type", "--delay", "20", title}));
        ASSERT_TRUE(dump_until([&](const std::string& t) {
            return t.find("value=\"" + std::string(title) + "\"") != std::string::npos;
        })) << shown;
    }
};

TEST_F(EditingUnderX, ARowOpensInPlaceThenInTheEditorWhereATypedTitleIsSaved) {
    ASSERT_TRUE(start_shown()) << shown;
    ASSERT_NO_FATAL_FAILURE(open_in_editor("Harbour crane repair"));
    ASSERT_NO_FATAL_FAILURE(type_title("Quay crane repair"));
    // The title's own "Save", beside its field.
    ASSERT_TRUE(click_element(test::sending("SaveEditorTitle{"))) << shown;
    std::string stored;
    EXPECT_TRUE(ui::qt::test::process_until([&] {
        const auto loaded = load_issue_file(file());
        stored = loaded ? loaded->issue.title : loaded.error().display();
        return stored == "Quay crane repair";
    })) << stored;
}

// The window manager's close over an unsaved title: the question comes first, "Cancel" leaves the
// window open with the title still typed, and "Confirm" closes it without saving the title.
TEST_F(EditingUnderX, ClosingTheWindowOverAnUnsavedTitleAsksAndACancelKeepsIt) {
    ASSERT_TRUE(start_shown()) << shown;
    ASSERT_NO_FATAL_FAILURE(open_in_editor("Harbour crane repair"));
    ASSERT_NO_FATAL_FAILURE(type_title("Quay crane repair"));

    ASSERT_TRUE(test::request_close(window.toULong()));
    ASSERT_TRUE(dump_until([](const std::string& t) { return shows(t, "Unsaved Changes"); }))
        << shown;
    ASSERT_TRUE(click_element(test::sending("ConfirmDialogCancelled"))) << shown;
    EXPECT_TRUE(dump_until([](const std::string& t) {
        return !shows(t, "Unsaved Changes") &&
               t.find("value=\"Quay crane repair\"") != std::string::npos;
    })) << shown;
    EXPECT_EQ(app.state(), QProcess::Running);

    ASSERT_TRUE(test::request_close(window.toULong()));
    ASSERT_TRUE(dump_until([](const std::string& t) { return shows(t, "Unsaved Changes"); }))
        << shown;
    ASSERT_TRUE(click_element(test::sending("ConfirmDialogConfirmed"))) << shown;
    ASSERT_TRUE(app.waitForFinished(test::wait_ms)) << "the window stayed open";
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 0);
    const auto loaded = load_issue_file(file());
    ASSERT_TRUE(loaded) << loaded.error().display();
    EXPECT_EQ(loaded->issue.title, "Harbour crane repair");
}

}  // namespace
}  // namespace varnolith
