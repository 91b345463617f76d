// The capture controls through a real X server: a click on an issue's "Capture" in the item
// editor reaches the update function, which shows the delay choices; "Now" opens the capture
// layer with Xvfb's screen listed, and choosing it takes the picture into the annotator. The
// tree is read through the checking hook.

#include <gtest/gtest.h>

#include <string>

#include "app_under_x.hpp"
#include "storage/item_files.hpp"
#include "titled_item.hpp"

namespace varnolith {
namespace {

using test::titled;
using test::xdotool;

struct Point {
    int x, y;
};
// Where the window at its default size lays them out: the "List" tab, the issue's row and its
// "View", the editor panel (whose content the wheel scrolls down to the attachments), "Capture"
// and "Now" in its place, and the screen's row of the picker.
constexpr Point list_tab{523, 29}, first_row{220, 179}, view_button{1137, 226},
    editor_panel{1000, 400}, capture_button{844, 296}, now_button{832, 296}, screen_row{600, 109};

class CaptureUnderX : public test::AppUnderX {
protected:
    void SetUp() override {
        test::AppUnderX::SetUp();
        ASSERT_TRUE(save_issue(data(), titled<Issue>("HL-1", "Harbour crane repair"), {}));
    }

    bool dump_shows(const std::string& part) {
        return dump_until(
            [&](const std::string& tree) { return tree.find(part) != std::string::npos; });
    }
};

TEST_F(CaptureUnderX, AClickOnCaptureShowsTheDelaysAndNowOpensThePicker) {
    const auto window = start_with_hook();
    ASSERT_TRUE(window);
    const QString id = QString::number(*window);
    ASSERT_TRUE(xdotool({"windowfocus", "--sync", id}));
    const auto click = [&](Point at) {
        return xdotool({"mousemove", "--window", id, QString::number(at.x), QString::number(at.y),
                        "click", "1"});
    };
    ASSERT_TRUE(dump_shows("text \"List\"")) << shown;
    ASSERT_TRUE(click(list_tab));
    ASSERT_TRUE(dump_shows("text \"Harbour crane repair\"")) << shown;
    ASSERT_TRUE(click(first_row));
    ASSERT_TRUE(dump_shows("OpenItem{item_id=\"HL-1\"")) << shown;
    ASSERT_TRUE(click(view_button));
    ASSERT_TRUE(dump_shows("OpenCapturePicker{item_id=\"HL-1\"}")) << shown;
    ASSERT_TRUE(xdotool({"mousemove", "--window", id, QString::number(editor_panel.x),
                         QString::number(editor_panel.y), "click", "--repeat", "12", "5"}));
    ASSERT_TRUE(click(capture_button));
    ASSERT_TRUE(dump_shows("StartCapture{item_id=\"HL-1\", delay_seconds=0}")) << shown;
    ASSERT_TRUE(click(now_button));
    ASSERT_TRUE(dump_shows("text \"Select Capture Target\"")) << shown;
    ASSERT_TRUE(dump_shows("text \"screen - 1280x900\"")) << shown;
    ASSERT_TRUE(click(screen_row));
    EXPECT_TRUE(dump_shows("-> SaveScreenshot")) << shown;
    EXPECT_TRUE(shown.find("canvas") != std::string::npos) << shown;
}

}  // namespace
}  // namespace varnolith
