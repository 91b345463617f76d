/*
 * Wraps fixed path data in small SVG documents and keeps one handle per icon. A public function
 * builds its icon through `filled` on the first call and later returns a reference to that same
 * static, so views can ask for icons in each pass without new text being built.
 */
#include "views/agents/template_icons.hpp"

#include <memory>
#include <string>

namespace varnolith::template_icons {
namespace {

// `path` goes into the attribute as it is, so it must hold no double quote.
ui::SvgHandle filled(const char* path) {
    std::string doc =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24">)";
    doc += R"(<path fill="#000" d=")";
    doc += path;
    doc += R"("/></svg>)";
    // Copies of the handle share this one string.
    return ui::SvgHandle{.data = std::make_shared<const std::string>(std::move(doc))};
}

}  // namespace

// An X.
const ui::SvgHandle& close() {
    static const ui::SvgHandle icon = filled(
        "M19 6.41L17.59 5 12 10.59 6.41 5 5 6.41 10.59 12 5 17.59 6.41 19 12 13.41 17.59 "
        "19 19 17.59 13.41 12 19 6.41z");
    return icon;
}

const ui::SvgHandle& plus() {
    static const ui::SvgHandle icon = filled("M19 13h-6v6h-2v-6H5v-2h6V5h2v6h6v2z");
    return icon;
}

// A bin with its lid.
const ui::SvgHandle& trash() {
    static const ui::SvgHandle icon =
        filled("M6 19c0 1.1.9 2 2 2h8c1.1 0 2-.9 2-2V7H6v12zM19 4h-3.5l-1-1h-5l-1 1H5v2h14V4z");
    return icon;
}

// A diagonal pencil with its tip cap apart in the upper right.
const ui::SvgHandle& pencil() {
    static const ui::SvgHandle icon = filled(
        "M3 17.25V21h3.75L17.81 9.94l-3.75-3.75L3 17.25zM20.71 7.04a1 1 0 0 0 0-1.41l-2.34"
        "-2.34a1 1 0 0 0-1.41 0l-1.83 1.83 3.75 3.75 1.83-1.83z");
    return icon;
}

}  // namespace varnolith::template_icons
