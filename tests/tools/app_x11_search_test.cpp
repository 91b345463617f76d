// The list through a real X server: a click on the search field and two typed characters leave
// only the matching rows in the tree the application shows, and a click on the "Board" tab
// switches the view. The tree is read through the checking hook (SIGUSR1 writes it to the file
// VARNOLITH_DUMP_VIEW names).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app_under_x.hpp"
#include "storage/item_files.hpp"
#include "titled_item.hpp"
#include "ui/qt/harness.hpp"

namespace varnolith {
namespace {

namespace fs = std::filesystem;
using test::titled;
using test::xdotool;
using ui::qt::test::process_until;

constexpr int window_width = 1200, window_height = 800;

class ListUnderX : public test::AppUnderX {
protected:
    void SetUp() override {
        test::AppUnderX::SetUp();
        ASSERT_NO_FATAL_FAILURE(save_crane_items());
        ASSERT_TRUE(save_bug(data(), titled<Bug>("HL-4", "Dock lights"), {}));
    }
};

using test::shows;

const std::vector<std::string> matching = {"Harbour crane repair", "Crane alarm fault"};
const std::vector<std::string> others = {"Ledger export", "Dock lights"};

bool shows_all(const std::string& tree, const std::vector<std::string>& titles) {
    return std::all_of(titles.begin(), titles.end(),
                       [&](const std::string& title) { return shows(tree, title); });
}
bool shows_none(const std::string& tree, const std::vector<std::string>& titles) {
    return std::none_of(titles.begin(), titles.end(),
                        [&](const std::string& title) { return shows(tree, title); });
}

// Reopened, the project lands on the dashboard; the "List" tab shows every row.
TEST_F(ListUnderX, TwoTypedCharactersLeaveTheMatchingRowsAndBoardSwitchesTheView) {
    ASSERT_TRUE(start_shown()) << shown;
    const auto geometry = xdotool({"getwindowgeometry", window});
    ASSERT_TRUE(geometry);
    ASSERT_TRUE(geometry->contains(QString("Geometry: %1x%2").arg(window_width).arg(window_height)))
        << geometry->toStdString();

    ASSERT_TRUE(dump_until([](const std::string& tree) { return shows(tree, "All Projects"); }))
        << shown;
    ASSERT_NO_FATAL_FAILURE(open_list("Dock lights"));
    ASSERT_TRUE(shows_all(shown, matching) && shows_all(shown, others)) << shown;

    ASSERT_TRUE(click_element("Type to Search...")) << shown;
    ASSERT_TRUE(xdotool({"type", "--delay", "20", "cr"}));
    EXPECT_TRUE(dump_until([](const std::string& tree) {
        return tree.find("text_input value=\"cr\"") != std::string::npos &&
               shows_all(tree, matching) && shows_none(tree, others);
    })) << shown;

    ASSERT_TRUE(click_element("Board")) << shown;
    EXPECT_TRUE(dump_until([](const std::string& tree) {
        // The items have no status: a column of their own takes them, still searched.
        return shows(tree, "No Status") && shows_all(tree, matching) && shows_none(tree, others) &&
               !shows(tree, "Group:");
    })) << shown;
}

}  // namespace
}  // namespace varnolith
