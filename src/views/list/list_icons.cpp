/*
 * Builds the SVG documents behind the list's icons from short shape fragments. Each public
 * function keeps its handles in function statics, so a document is put together on the first call
 * and later calls return a reference to the same handle. The fragments pass through one helper
 * that adds the root element, the view box and the colours.
 */
#include "views/list/list_icons.hpp"

#include <memory>
#include <string>

namespace varnolith::list_icons {
namespace {

// Fill and stroke both start as currentColor, so a body switches off the one it does not want:
// stroke='none' for solid shapes, fill='none' for outlines.
ui::SvgHandle document(const char* body, const char* view_box) {
    return ui::SvgHandle{.data = std::make_shared<const std::string>(
                             std::string("<svg xmlns='http://www.w3.org/2000/svg' viewBox='") +
                             view_box + "' fill='currentColor' stroke='currentColor'>" + body +
                             "</svg>")};
}

}  // namespace

const ui::SvgHandle& grip() {
    static const ui::SvgHandle icon = document(
        "<g stroke='none'><circle cx='5' cy='3' r='1.5'/><circle cx='11' cy='3' r='1.5'/>"
        "<circle cx='5' cy='8' r='1.5'/><circle cx='11' cy='8' r='1.5'/>"
        "<circle cx='5' cy='13' r='1.5'/><circle cx='11' cy='13' r='1.5'/></g>",
        "0 0 16 16");
    return icon;
}

const ui::SvgHandle& eye() {
    static const ui::SvgHandle icon = document(
        "<path fill='none' stroke-width='2' stroke-linecap='round' stroke-linejoin='round' "
        "d='M1 12s4-8 11-8 11 8 11 8-4 8-11 8-11-8-11-8z'/>"
        "<circle fill='none' stroke-width='2' cx='12' cy='12' r='3'/>",
        "0 0 24 24");
    return icon;
}

const ui::SvgHandle& priority(Priority p) {
    // One, two and three bars of rising height; critical is a mark instead.
    static const auto bars = [](int count) {
        // The bars share a bottom edge at y 15.5: 9 + 6.5, 5 + 10.5 and 1 + 14.5. There are three
        // of them, so count must not exceed 3.
        static constexpr const char* bar[] = {
            "<rect x='0.5' y='9' width='4' height='6.5' rx='1'/>",
            "<rect x='6' y='5' width='4' height='10.5' rx='1'/>",
            "<rect x='11.5' y='1' width='4' height='14.5' rx='1'/>"};
        std::string body = "<g stroke='none'>";
        for (int i = 0; i < count; ++i) body += bar[i];
        return document((body + "</g>").c_str(), "0 0 16 16");
    };
    static const ui::SvgHandle low = bars(1), medium = bars(2), high = bars(3);
    static const ui::SvgHandle critical = document(
        "<g stroke='none'><rect x='6.5' y='1' width='3' height='9' rx='1.5'/>"
        "<circle cx='8' cy='13.5' r='1.8'/></g>",
        "0 0 16 16");
    switch (p) {
        case Priority::Low:
            return low;
        case Priority::Medium:
            return medium;
        case Priority::High:
            return high;
        case Priority::Critical:
            return critical;
    }
    // Reached only by a value outside the enumerators, which then shows as low.
    return low;
}

}  // namespace varnolith::list_icons
