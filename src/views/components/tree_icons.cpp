/*
 * Makes the tree icons as SVG documents held in memory. Each accessor builds its document through
 * drawing on its first call and returns a reference to that same static handle afterwards, so
 * callers may keep the reference and repeated draws share one document.
 */
#include "views/components/tree_icons.hpp"

#include <memory>
#include <string>

namespace varnolith::icons {
namespace {

// The root element sets a 24 by 24 canvas with black outlines and no fill, which the body's shapes
// inherit unless they override it.
ui::SvgHandle drawing(const char* body) {
    std::string doc =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24" )"
        R"(fill="none" stroke="#000" stroke-width="2" stroke-linecap="round" )"
        R"(stroke-linejoin="round">)";
    doc += body;
    doc += "</svg>";
    return ui::SvgHandle{.data = std::make_shared<const std::string>(std::move(doc))};
}

}  // namespace

const ui::SvgHandle& chevron_down() {
    static const ui::SvgHandle icon = drawing(R"(<path d="m6 9 6 6 6-6"/>)");
    return icon;
}

const ui::SvgHandle& chevron_right() {
    static const ui::SvgHandle icon = drawing(R"(<path d="m9 6 6 6-6 6"/>)");
    return icon;
}

// The corner is cut out of the filled page, so it reads as folded on any background.
const ui::SvgHandle& file_page() {
    // Under the even-odd rule the small triangle, lying inside the page outline, counts as outside
    // and stays unpainted.
    static const ui::SvgHandle icon = drawing(
        R"(<path fill="#000" stroke="none" fill-rule="evenodd" d="M6 2h8l6 6v12a2 2 0 0 1-2 2H6)"
        R"(a2 2 0 0 1-2-2V4a2 2 0 0 1 2-2zm7 1.5V9h5.5z"/>)");
    return icon;
}

const ui::SvgHandle& folder_closed() {
    // The path sets its own fill and turns the stroke off, overriding the outline defaults of the
    // root.
    static const ui::SvgHandle icon = drawing(
        R"(<path fill="#000" stroke="none" d="M3 6a2 2 0 0 1 2-2h4.6l2 2.5H19a2 2 0 0 1 2 2V18a2 )"
        R"(2 0 0 1-2 2H5a2 2 0 0 1-2-2z"/>)");
    return icon;
}

}  // namespace varnolith::icons
