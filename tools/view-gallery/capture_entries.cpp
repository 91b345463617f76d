// The capture layer: the picker, the countdown and the annotator with shapes drawn.

#include <array>
#include <memory>
#include <vector>

#include "app/state/capture_annotation.hpp"
#include "gallery.hpp"
#include "views/capture/capture_view.hpp"

namespace varnolith::gallery {
namespace {

// A made-up screen: a window with a title bar and a few text lines on a blue desktop.
std::shared_ptr<const CapturedImage> screen(std::uint32_t width, std::uint32_t height) {
    // Pixels are stored row by row with four bytes each, so 1600 by 900 takes 5,760,000 bytes. The
    // cast to size_t comes first so that the product is not computed in 32 bits.
    auto image = std::make_shared<CapturedImage>();
    image->width = width;
    image->height = height;
    image->rgba.resize(std::size_t(width) * height * 4);
    for (std::uint32_t y = 0; y < height; ++y)
        for (std::uint32_t x = 0; x < width; ++x) {
            std::uint8_t* p = &image->rgba[(std::size_t(y) * width + x) * 4];
            // The bounds are exclusive: the window covers columns 161 to 1299 and rows 101 to 759,
            // and its title bar ends at row 139.
            const bool window = x > 160 && x < 1300 && y > 100 && y < 760;
            const bool title = window && y < 140;
            // From row 180 down, ten rows of each forty carry text: 180 to 189, 220 to 229 and so
            // on. The right edge changes with the row to look ragged: row 180 stops before column
            // 300 + 5 * 120 = 900, row 182 before 300.
            const bool line = window && !title && (y - 180) % 40 < 10 && x < 300 + (y % 7) * 120;
            using Rgb = std::array<std::uint8_t, 3>;
            // Text and title pixels are also window pixels, so the narrower cases must be tested
            // first. The desktop's red value grows from 40 by one every 12 rows and fits a byte
            // for heights up to 2592.
            const Rgb c = line     ? Rgb{120, 120, 130}
                          : title  ? Rgb{220, 222, 228}
                          : window ? Rgb{250, 250, 252}
                                   : Rgb{std::uint8_t(40 + y / 12), 90, 160};
            p[0] = c[0], p[1] = c[1], p[2] = c[2], p[3] = 255;
        }
    return image;
}

// Leaves picking at its default. The countdown and capturing entries start from this session and
// switch picking off.
CaptureSession picker() {
    CaptureSession s;
    s.item_id = "PQ-12";
    s.monitors = {{"DELL U2720Q", 0, 3840, 2160, true, 1}, {"eDP-1", 1, 1920, 1200, false, 2}};
    s.windows = {{"Varnolith - Project Quartz", "varnolith", 0, 1200, 800, 10},
                 {"Inbox (3) - mail.example.org - a rather long page title that goes on", "Firefox",
                  1, 1600, 1000, 11},
                 {"~/src/quartz", "Terminal", 2, 900, 600, 12}};
    return s;
}

CaptureSession annotated() {
    CaptureSession s;
    s.item_id = "PQ-12";
    s.picking = false;
    s.image = screen(1600, 900);
    // Made from the pixels and dimensions of the image, so the image has to be set first, as it
    // does for the zoom below.
    s.preview = std::make_shared<const ui::RgbaImage>(
        ui::RgbaImage{int(s.image->width), int(s.image->height), s.image->rgba});
    s.zoom = capture_fit_zoom(s.image->width, s.image->height);
    s.tool = AnnotationTool::Arrow;
    s.colour_index = 0;
    // Coordinates are in image pixels and stay within 1600 by 900. The arrow runs from beside the
    // text at (920, 530) to just outside the rectangle's corner at (700, 320), so the three read
    // as one remark.
    s.shapes = {shape::Rectangle{{180, 160}, {700, 320}, 3, 0, false},
                shape::Arrow{{900, 520}, {720, 330}, 4, 0},
                shape::Ellipse{{1100, 250}, 90, 50, 3, 3, false},
                shape::Freehand{{{300, 600}, {340, 620}, {380, 590}, {420, 640}, {470, 600}}, 3, 2},
                shape::Blur{{900, 600}, {1250, 700}, 0.8f},
                shape::Text{"Crashes here", {920, 530}, 16, 1}};
    return s;
}

}  // namespace

Entries capture_entries() {
    return {
        {"capture-picker",
         {1200, 800},
         [] { return capture_view(picker(), TextSize::Medium, std::nullopt); }},
        {"capture-countdown",
         {1200, 800},
         [] {
             // Picking off, a target set and a number of seconds passed as the last argument
             // together make the countdown state. The other entries pass nullopt there.
             CaptureSession s = picker();
             s.picking = false;
             s.target = CaptureTarget{CaptureTarget::Kind::Monitor, 0, 1};
             return capture_view(s, TextSize::Medium, 3u);
         }},
        {"capture-annotator",
         {1200, 800},
         [] { return capture_view(annotated(), TextSize::Medium, std::nullopt); }},
        {"capture-annotator-text-entry",
         {1200, 800},
         [] {
             CaptureSession s = annotated();
             s.tool = AnnotationTool::Text;
             // The open text box needs the point where the text will go as well as the flag and
             // the typed words, so the three are set together with the Text tool.
             s.shape_in_progress = in_progress::TextPoint{{400, 420}};
             s.text_entry_open = true;
             s.text_input = "Wrong total";
             return capture_view(s, TextSize::Medium, std::nullopt);
         }},
        {"capture-annotator-capturing",
         {1200, 800},
         [] {
             // Differs from the countdown by having no target and no seconds, and from the
             // annotator by having no image.
             CaptureSession s = picker();
             s.picking = false;
             return capture_view(s, TextSize::Medium, std::nullopt);
         }},
    };
}

}  // namespace varnolith::gallery
