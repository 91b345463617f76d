// Editing an item through a real X server: a click on its row opens the row in place, "View"
// opens the editor panel, a title typed through the server and "Save" reach the item's file.

#include <gtest/gtest.h>

#include <string>

#include "app_under_x.hpp"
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
};

TEST_F(EditingUnderX, ARowOpensInPlaceThenInTheEditorWhereATypedTitleIsSaved) {
    ASSERT_TRUE(start_shown()) << shown;
    ASSERT_NO_FATAL_FAILURE(open_in_editor("Harbour crane repair"));
    ASSERT_TRUE(click_element("Enter title...")) << shown;
    ASSERT_TRUE(xdotool({"key", "--clearmodifiers", "ctrl+a"}));
    ASSERT_TRUE(xdotool({"type", "--delay", "20", "Quay crane repair"}));
    ASSERT_TRUE(dump_until([](const std::string& t) {
        return t.find("value=\"Quay crane repair\"") != std::string::npos;
    })) << shown;
    // The title's own "Save", beside its field.
    ASSERT_TRUE(click_element(test::sending("SaveEditorTitle{"))) << shown;
    const auto file = data() / "default" / "issues" / "HL-1.yaml";
    std::string stored;
    EXPECT_TRUE(ui::qt::test::process_until([&] {
        const auto loaded = load_issue_file(file);
        stored = loaded ? loaded->issue.title : loaded.error().display();
        return stored == "Quay crane repair";
    })) << stored;
}

}  // namespace
}  // namespace varnolith
