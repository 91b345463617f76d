// Screen capture through a real X server: a click on an issue's "Capture" in the item editor
// reaches the update function, which shows the delay choices; "Now" opens the capture layer
// with Xvfb's screen listed, and choosing it takes the picture into the annotator. There a
// rectangle dragged with the pointer and "Save" leave a PNG of the screen attached to the issue,
// the rectangle burnt into it. The tree is read through the checking hook.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app_under_x.hpp"
#include "png_read.hpp"
#include "storage/item_documents.hpp"
#include "storage/item_files.hpp"
#include "titled_item.hpp"

namespace varnolith {
namespace {

using test::Point;
using test::titled;

// A drag over the middle of the annotator's picture, 200 by 150 pixels of the window.
constexpr int drag_width = 200, drag_height = 150;

// Red, the first colour, as the saved picture holds it.
constexpr std::uint8_t red[] = {234, 61, 61, 255};

class CaptureUnderX : public test::AppUnderX {
protected:
    void SetUp() override {
        test::AppUnderX::SetUp();
        ASSERT_TRUE(save_issue(data(), titled<Issue>("HL-1", "Harbour crane repair"), {}));
    }

    // From the list to the annotator holding the picture of the whole screen.
    void open_annotator() {
        ASSERT_TRUE(start_shown()) << shown;
        ASSERT_NO_FATAL_FAILURE(open_in_editor("Harbour crane repair"));
        ASSERT_TRUE(dump_shows("OpenCapturePicker{item_id=\"HL-1\"}")) << shown;
        // The wheel scrolls the panel down to the attachments.
        const auto panel = bounds_of("offcanvas-content");
        ASSERT_TRUE(panel) << shown;
        ASSERT_TRUE(pointer(panel->centre(), {"click", "--repeat", "12", "5"}));
        const auto capture = still_bounds_of("Capture");
        ASSERT_TRUE(capture) << shown;
        ASSERT_TRUE(click(capture->centre()));
        ASSERT_TRUE(dump_shows("StartCapture{item_id=\"HL-1\", delay_seconds=0}")) << shown;
        ASSERT_TRUE(click_element("Now")) << shown;
        ASSERT_TRUE(dump_shows("text \"Select Capture Target\"")) << shown;
        ASSERT_TRUE(click_element("screen - 1280x900")) << shown;
        ASSERT_TRUE(dump_shows("-> SaveScreenshot")) << shown;
        ASSERT_TRUE(shown.find("canvas") != std::string::npos) << shown;
    }
};

// The lines of a picture along which at least `run` pixels in a row have the colour `rgba`,
// rows (`across` false) or columns (`across` true).
std::vector<std::uint32_t> lines_with_run(const test::DecodedPng& png, const std::uint8_t* rgba,
                                          std::uint32_t run, bool across) {
    const std::uint32_t lines = across ? png.width : png.height;
    const std::uint32_t length = across ? png.height : png.width;
    std::vector<std::uint32_t> found;
    for (std::uint32_t line = 0; line < lines; ++line) {
        std::uint32_t streak = 0, longest = 0;
        for (std::uint32_t at = 0; at < length; ++at) {
            const std::size_t x = across ? line : at, y = across ? at : line;
            const std::uint8_t* pixel = &png.rgba[(y * png.width + x) * 4];
            streak = std::equal(rgba, rgba + 4, pixel) ? streak + 1 : 0;
            longest = std::max(longest, streak);
        }
        if (longest >= run) found.push_back(line);
    }
    return found;
}

TEST_F(CaptureUnderX, ACaptureWithARectangleDrawnIsSavedAsTheIssuesPng) {
    ASSERT_NO_FATAL_FAILURE(open_annotator());
    ASSERT_TRUE(click_element(test::sending("SelectAnnotationTool{tool=Rectangle}"))) << shown;
    const auto picture = bounds_of(test::of_kind("canvas"));
    ASSERT_TRUE(picture) << shown;
    const Point middle = picture->centre();
    const Point drag_from{middle.x - drag_width / 2, middle.y - drag_height / 2};
    ASSERT_TRUE(pointer(drag_from, {"mousedown", "1"}));
    ASSERT_TRUE(pointer(middle));
    ASSERT_TRUE(pointer({drag_from.x + drag_width, drag_from.y + drag_height}, {"mouseup", "1"}));
    ASSERT_TRUE(click_element("Save")) << shown;

    const auto file = data() / "default" / "issues" / "HL-1.yaml";
    std::vector<Attachment> attachments;
    ASSERT_TRUE(ui::qt::test::process_until([&] {
        auto loaded = load_issue_file(file);
        if (loaded) attachments = loaded->issue.attachments;
        return !attachments.empty();
    }));
    ASSERT_EQ(attachments.size(), 1u);
    const std::string name = attachments[0].filename;
    EXPECT_TRUE(name.starts_with("capture-") && name.ends_with(".png")) << name;
    EXPECT_EQ(attachments[0].description, "Screen capture");
    // Back in the editor, which lists the new file.
    EXPECT_TRUE(dump_until([&](const std::string& tree) {
        return test::shows(tree, "Screenshot saved") && test::shows(tree, name) &&
               tree.find("SaveScreenshot") == std::string::npos;
    })) << shown;

    const auto png = test::read_png(data() / "attachments" / "HL-1" / name);
    ASSERT_TRUE(png.has_value());
    EXPECT_EQ(png->width, 1280u);
    EXPECT_EQ(png->height, 900u);
    // The screen shows at the scale that fits it into 1000 by 700, so the 200 by 150 drag spans
    // about 257 by 193 pixels of the picture: three nested outlines, the outermost that size.
    const float zoom = std::min(1000.0f / 1280.0f, 700.0f / 900.0f);
    const auto span = [&](int drag) { return std::uint32_t(float(drag) / zoom); };
    const std::uint32_t width = span(drag_width);
    const std::uint32_t height = span(drag_height);
    const struct {
        const char* name;
        std::vector<std::uint32_t> lines;
        std::uint32_t extent;
    } edges[] = {
        {"rows", lines_with_run(*png, red, width - 8, false), height},
        {"columns", lines_with_run(*png, red, height - 8, true), width},
    };
    for (const auto& e : edges) {
        SCOPED_TRACE(e.name);
        ASSERT_EQ(e.lines.size(), 6u);
        EXPECT_EQ(e.lines[2] - e.lines[0], 2u);  // one edge three lines thick ...
        EXPECT_EQ(e.lines[5] - e.lines[3], 2u);  // ... and the opposite one
        EXPECT_NEAR(double(e.lines[5] - e.lines[0] + 1), double(e.extent), 3.0);
    }
}

}  // namespace
}  // namespace varnolith
