// The flows page through a real X server: a click on the "Flow" tab shows the page, a click on
// "New Flow" opens the dialog, and a typed name saved with "Save" becomes the flow file.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app_under_x.hpp"
#include "storage/item_files.hpp"
#include "titled_item.hpp"
#include "ui/qt/harness.hpp"

namespace varnolith {
namespace {

using test::shows;
using test::xdotool;

class FlowsUnderX : public test::AppUnderX {
protected:
    void SetUp() override {
        test::AppUnderX::SetUp();
        ASSERT_TRUE(save_issue(data(), test::titled<Issue>("HL-1", "Harbour crane repair"), {}));
    }
};

TEST_F(FlowsUnderX, NewFlowOpensTheDialogAndSaveWritesTheFlow) {
    ASSERT_TRUE(start_shown()) << shown;
    ASSERT_TRUE(dump_until([](const std::string& tree) { return shows(tree, "Harbour Ledger"); }))
        << shown;

    ASSERT_TRUE(click_element("Flow")) << shown;
    ASSERT_TRUE(dump_until([](const std::string& tree) {
        return shows(tree, "1 items in flow") && shows(tree, "[HL-1]");
    })) << shown;

    ASSERT_TRUE(click_element("New Flow")) << shown;
    ASSERT_TRUE(dump_until([](const std::string& tree) { return shows(tree, "Create Flow"); }))
        << shown;

    ASSERT_TRUE(click_element("Flow name...")) << shown;
    ASSERT_TRUE(xdotool({"type", "--delay", "20", "Dock"}));
    ASSERT_TRUE(dump_until([](const std::string& tree) {
        return tree.find("text_input value=\"Dock\"") != std::string::npos;
    })) << shown;
    ASSERT_TRUE(click_element("Save")) << shown;
    EXPECT_TRUE(dump_until([](const std::string& tree) {
        return !shows(tree, "Create Flow") && shows(tree, "[FLOW-001]") && shows(tree, "Dock");
    })) << shown;
    EXPECT_TRUE(std::filesystem::exists(data() / "default" / "flows" / "FLOW-001.yaml"));
}

}  // namespace
}  // namespace varnolith
