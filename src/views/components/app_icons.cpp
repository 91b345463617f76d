/*
 * Assembles SVG documents in memory and hands each icon out as a reference to a function-local
 * static. The first call to an icon function builds its text and wraps it with handle; later calls
 * return the same object, so the document's address stays put.
 */
#include "views/components/app_icons.hpp"

#include <memory>
#include <string>
#include <utility>

namespace varnolith::icons {
namespace {

// The renderer tells icons apart by the document's address, so each drawing is made once.
ui::SvgHandle handle(std::string document) {
    // Two calls with equal text still give two documents at two addresses, so callers keep the
    // result in a static and do not call this per frame.
    return ui::SvgHandle{.data = std::make_shared<const std::string>(std::move(document))};
}

// Leaves the svg element open: whoever uses it must append the shapes and the closing tag.
constexpr const char* outline_open =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24" fill="none" stroke="#000" )svg"
    R"svg(stroke-width="2" stroke-linecap="round" stroke-linejoin="round">)svg";

// Eight teeth round a thick ring, with the axle hole in the middle.
std::string gear_document() {
    std::string svg =
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24"><g fill="#000">)svg";
    // Angles 0 to 315 in steps of 45 give the eight teeth, each turned about the centre (12, 12).
    // A tooth reaches inward to radius 6 and the ring outward to 6.2 + 1.3 = 7.5, so they overlap
    // without a gap.
    for (int angle = 0; angle < 360; angle += 45)
        svg += R"svg(<rect x="10.25" y="1" width="3.5" height="5" rx="1" transform="rotate()svg" +
               std::to_string(angle) + R"svg( 12 12)"/>)svg";
    return svg +
           R"svg(</g><circle cx="12" cy="12" r="6.2" fill="none" stroke="#000" stroke-width="2.6"/>)svg"
           R"svg(<circle cx="12" cy="12" r="2.2" fill="none" stroke="#000" stroke-width="1.8"/></svg>)svg";
}

}  // namespace

const ui::SvgHandle& gear() {
    static const ui::SvgHandle icon = handle(gear_document());
    return icon;
}

const ui::SvgHandle& light_bulb() {
    static const ui::SvgHandle icon = handle(
        std::string(outline_open) +
        R"svg(<path d="M12 2.5a6.5 6.5 0 0 0-3.9 11.7c.6.5.9 1.1.9 1.8v.5h6v-.5c0-.7.3-1.3.9-1.8)svg"
        R"svg(A6.5 6.5 0 0 0 12 2.5z"/><path d="M9.5 19h5M10.5 21.5h3"/></svg>)svg");
    return icon;
}

const ui::SvgHandle& folder_open() {
    static const ui::SvgHandle icon = handle(
        std::string(outline_open) +
        R"svg(<path d="M3 18.5V5.5a1 1 0 0 1 1-1h5l2 2.5h8a1 1 0 0 1 1 1V10"/>)svg"
        R"svg(<path d="M3 18.5l2.6-7.3a1 1 0 0 1 .9-.7h14.6a.8.8 0 0 1 .8 1L19.5 18.5z"/></svg>)svg");
    return icon;
}

const ui::SvgHandle& check_circle() {
    static const ui::SvgHandle icon =
        handle(std::string(outline_open) +
               R"svg(<circle cx="12" cy="12" r="9.5"/><path d="M7.5 12.5l3 3 6-6.5"/></svg>)svg");
    return icon;
}

const ui::SvgHandle& open_circle() {
    // The same circle as in check_circle, so swapping the two icons does not shift the outline.
    static const ui::SvgHandle icon =
        handle(std::string(outline_open) + R"svg(<circle cx="12" cy="12" r="9.5"/></svg>)svg");
    return icon;
}

}  // namespace varnolith::icons
