/*
 * Builds each header icon's SVG text once and hands out light wrappers around it. On an icon's
 * first call `document` wraps its shapes in the svg element and a function-local static keeps the
 * text. Every call then passes that shared pointer through `icon`, so repeated calls differ only
 * in the ui::Svg they return.
 */
#include "views/components/header_icons.hpp"

#include <memory>
#include <string>

namespace varnolith {
namespace {

// One shared document per icon: equal handles let the renderer keep a drawn icon between passes.
ui::Svg icon(const std::shared_ptr<const std::string>& document) {
    // Copies the pointer, not the text, so the handle keeps pointing at the same document.
    return ui::svg(ui::SvgHandle{.data = document});
}

// `body` is inserted as it stands, so it must be well-formed SVG in the 0 to 24 coordinate range.
std::shared_ptr<const std::string> document(const char* body) {
    return std::make_shared<const std::string>(
        std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24">)") + body +
        "</svg>");
}

}  // namespace

ui::Svg close_icon() {
    static const auto doc = document(
        R"(<path fill="currentColor" d="M6.4 4.3 12 9.9l5.6-5.6 2.1 2.1-5.6 5.6 5.6 5.6-2.1 )"
        R"(2.1-5.6-5.6-5.6 5.6-2.1-2.1 5.6-5.6-5.6-5.6z"/>)");
    return icon(doc);
}

ui::Svg gear_icon() {
    // The even-odd rule turns the closing circle, radius 3.5 around the centre, into a hole.
    static const auto doc = document(
        R"(<path fill="currentColor" fill-rule="evenodd" d="M10.3 2h3.4l.5 2.6 1.7.7 2.2-1.5 )"
        R"(2.4 2.4-1.5 2.2.7 1.7 2.6.5v3.4l-2.6.5-.7 1.7 1.5 2.2-2.4 2.4-2.2-1.5-1.7.7-.5 )"
        R"(2.6h-3.4l-.5-2.6-1.7-.7-2.2 1.5-2.4-2.4 1.5-2.2-.7-1.7L2 13.7v-3.4l2.6-.5.7-1.7 )"
        R"(-1.5-2.2 2.4-2.4 2.2 1.5 1.7-.7zM12 8.5a3.5 3.5 0 1 0 0 7 3.5 3.5 0 0 0 0-7z"/>)");
    return icon(doc);
}

ui::Svg dashboard_icon() {
    static const auto doc =
        document(R"(<g fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" )"
                 R"(stroke-linejoin="round"><rect x="3" y="3" width="7" height="7" rx="1"/>)"
                 R"(<rect x="14" y="3" width="7" height="7" rx="1"/>)"
                 R"(<rect x="3" y="14" width="7" height="7" rx="1"/>)"
                 R"(<rect x="14" y="14" width="7" height="7" rx="1"/></g>)");
    return icon(doc);
}

ui::Svg split_icon() {
    // The panes span x 3 to 10 and 14 to 21, leaving a gap of 4 centred on 12.
    static const auto doc =
        document(R"(<rect fill="currentColor" x="3" y="4" width="7" height="16" rx="1"/>)"
                 R"(<rect fill="currentColor" x="14" y="4" width="7" height="16" rx="1"/>)");
    return icon(doc);
}

}  // namespace varnolith
