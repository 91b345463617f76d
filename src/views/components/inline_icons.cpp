#include "views/components/inline_icons.hpp"

#include <memory>
#include <string>

namespace varnolith::icons {

ui::SvgHandle drawing(const std::string& body) {
    std::string doc =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24" )"
        R"(fill="none" stroke="#000" stroke-width="2" stroke-linecap="round" )"
        R"(stroke-linejoin="round">)";
    doc += body;
    doc += "</svg>";
    return ui::SvgHandle{.data = std::make_shared<const std::string>(std::move(doc))};
}

// An open circle whose end carries an arrow head.
const ui::SvgHandle& refresh() {
    static const ui::SvgHandle icon =
        drawing(R"(<path d="M20 12a8 8 0 1 1-2.34-5.66"/><path d="M20 4v5h-5"/>)");
    return icon;
}

// A beetle: head, body split down the middle, three legs a side and two feelers.
const ui::SvgHandle& bug() {
    static const ui::SvgHandle icon = drawing(
        R"(<path d="M9 7.5a3 3 0 0 1 6 0"/><rect x="7" y="8" width="10" height="12" rx="5"/>)"
        R"(<path d="M12 11v9M7 12H3M7 16H3.5M17 12h4M17 16h3.5M7.5 9.5 5 7.5M16.5 9.5 19 7.5)"
        R"(M10 5 8.5 2.5M14 5l1.5-2.5"/>)");
    return icon;
}

// A ring around a dot: one open piece of work.
const ui::SvgHandle& issue() {
    static const ui::SvgHandle icon =
        drawing(R"(<circle cx="12" cy="12" r="9"/><circle cx="12" cy="12" r="2.5" fill="#000"/>)");
    return icon;
}

// Three stacked layers: a body of work that holds others.
const ui::SvgHandle& epic() {
    static const ui::SvgHandle icon = drawing(
        R"(<path d="M12 3 3 8l9 5 9-5z"/><path d="m3 12 9 5 9-5"/><path d="m3 16 9 5 9-5"/>)");
    return icon;
}

// Filled: one closed outline of a ×.
const ui::SvgHandle& close() {
    static const ui::SvgHandle icon =
        drawing(R"(<path fill="#000" stroke="none" d="M6.4 4.3 12 9.9l5.6-5.6 2.1 2.1-5.6 5.6 5.6 )"
                R"(5.6-2.1 2.1-5.6-5.6-5.6 5.6-2.1-2.1 5.6-5.6-5.6-5.6z"/>)");
    return icon;
}

// Filled: eight teeth around a hub with a hole.
const ui::SvgHandle& gear() {
    static const ui::SvgHandle icon = drawing(
        R"(<path fill="#000" stroke="none" fill-rule="evenodd" d="M10.3 2h3.4l.5 2.6 1.7.7 )"
        R"(2.2-1.5 2.4 2.4-1.5 2.2.7 1.7 2.6.5v3.4l-2.6.5-.7 1.7 1.5 2.2-2.4 2.4-2.2-1.5-1.7 )"
        R"(.7-.5 2.6h-3.4l-.5-2.6-1.7-.7-2.2 1.5-2.4-2.4 1.5-2.2-.7-1.7L2 13.7v-3.4l2.6-.5.7 )"
        R"(-1.7-1.5-2.2 2.4-2.4 2.2 1.5 1.7-.7zM12 8.5a3.5 3.5 0 1 0 0 7 3.5 3.5 0 0 0 0-7z"/>)");
    return icon;
}

const ui::SvgHandle& dashboard() {
    static const ui::SvgHandle icon =
        drawing(R"(<rect x="3" y="3" width="7" height="7" rx="1"/><rect x="14" y="3" width="7" )"
                R"(height="7" rx="1"/><rect x="3" y="14" width="7" height="7" rx="1"/>)"
                R"(<rect x="14" y="14" width="7" height="7" rx="1"/>)");
    return icon;
}

const ui::SvgHandle& split() {
    static const ui::SvgHandle icon =
        drawing(R"(<g fill="#000" stroke="none"><rect x="3" y="4" width="7" height="16" rx="1"/>)"
                R"(<rect x="14" y="4" width="7" height="16" rx="1"/></g>)");
    return icon;
}

// A bulb over its screw base.
const ui::SvgHandle& light_bulb() {
    static const ui::SvgHandle icon = drawing(
        R"(<path d="M12 2.5a6.5 6.5 0 0 0-3.9 11.7c.6.5.9 1.1.9 1.8v.5h6v-.5c0-.7.3-1.3.9-1.8)"
        R"(A6.5 6.5 0 0 0 12 2.5z"/><path d="M9.5 19h5M10.5 21.5h3"/>)");
    return icon;
}

// A folder whose front flap falls open.
const ui::SvgHandle& folder_open() {
    static const ui::SvgHandle icon =
        drawing(R"(<path d="M3 18.5V5.5a1 1 0 0 1 1-1h5l2 2.5h8a1 1 0 0 1 1 1V10"/>)"
                R"(<path d="M3 18.5l2.6-7.3a1 1 0 0 1 .9-.7h14.6a.8.8 0 0 1 .8 1L19.5 18.5z"/>)");
    return icon;
}

// A closed folder: a tab on the back, the front over it.
const ui::SvgHandle& folder() {
    static const ui::SvgHandle icon =
        drawing(R"(<path d="M3 6.5a1.5 1.5 0 0 1 1.5-1.5H9l2 2.5h8.5A1.5 1.5 0 0 1 21 9v9.5)"
                R"(a1.5 1.5 0 0 1-1.5 1.5h-15A1.5 1.5 0 0 1 3 18.5z"/>)");
    return icon;
}

const ui::SvgHandle& chevron_down() {
    static const ui::SvgHandle icon = drawing(R"(<path d="M6 9l6 6 6-6"/>)");
    return icon;
}

const ui::SvgHandle& chevron_right() {
    static const ui::SvgHandle icon = drawing(R"(<path d="M9 6l6 6-6 6"/>)");
    return icon;
}

// A done step: a tick in a ring.
const ui::SvgHandle& check_circle() {
    static const ui::SvgHandle icon =
        drawing(R"(<circle cx="12" cy="12" r="9.5"/><path d="M7.5 12.5l3 3 6-6.5"/>)");
    return icon;
}

// An open step: the ring alone.
const ui::SvgHandle& open_circle() {
    static const ui::SvgHandle icon = drawing(R"(<circle cx="12" cy="12" r="9.5"/>)");
    return icon;
}

// Filled: six dots of a 16 by 16 grid, at x 5 and 11 and y 3, 8 and 13.
const ui::SvgHandle& grip() {
    static const ui::SvgHandle icon = drawing(
        R"svg(<g fill="#000" stroke="none" transform="scale(1.5)"><circle cx="5" cy="3" r="1.5"/>)svg"
        R"(<circle cx="11" cy="3" r="1.5"/><circle cx="5" cy="8" r="1.5"/>)"
        R"(<circle cx="11" cy="8" r="1.5"/><circle cx="5" cy="13" r="1.5"/>)"
        R"(<circle cx="11" cy="13" r="1.5"/></g>)");
    return icon;
}

// An almond outline around a round pupil.
const ui::SvgHandle& eye() {
    static const ui::SvgHandle icon =
        drawing(R"(<path d="M1 12s4-8 11-8 11 8 11 8-4 8-11 8-11-8-11-8z"/>)"
                R"(<circle cx="12" cy="12" r="3"/>)");
    return icon;
}

namespace {
// Filled: the first `count` of three bars of rising height.
ui::SvgHandle priority_bars(int count) {
    static constexpr const char* bars[] = {
        R"(<rect x="1" y="13.5" width="6" height="9.5" rx="1.5"/>)",
        R"(<rect x="9" y="7.5" width="6" height="15.5" rx="1.5"/>)",
        R"(<rect x="17" y="1.5" width="6" height="21.5" rx="1.5"/>)"};
    std::string body = R"(<g fill="#000" stroke="none">)";
    for (int i = 0; i < count; ++i) body += bars[i];
    return drawing(body + "</g>");
}
}  // namespace

const ui::SvgHandle& priority_low() {
    static const ui::SvgHandle icon = priority_bars(1);
    return icon;
}
const ui::SvgHandle& priority_medium() {
    static const ui::SvgHandle icon = priority_bars(2);
    return icon;
}
const ui::SvgHandle& priority_high() {
    static const ui::SvgHandle icon = priority_bars(3);
    return icon;
}

// Filled: an exclamation mark.
const ui::SvgHandle& priority_critical() {
    static const ui::SvgHandle icon = drawing(
        R"(<g fill="#000" stroke="none"><rect x="9.75" y="1.5" width="4.5" height="13.5" rx="2.25"/>)"
        R"(<circle cx="12" cy="20" r="2.7"/></g>)");
    return icon;
}

const ui::SvgHandle& arrow_right() {
    static const ui::SvgHandle icon =
        drawing(R"(<line x1="5" y1="12" x2="19" y2="12"/><polyline points="12 5 19 12 12 19"/>)");
    return icon;
}

const ui::SvgHandle& arrow_down() {
    static const ui::SvgHandle icon =
        drawing(R"(<line x1="12" y1="5" x2="12" y2="19"/><polyline points="19 12 12 19 5 12"/>)");
    return icon;
}

// Down from the top, then left, the head pointing left.
const ui::SvgHandle& wrap_arrow_upper() {
    static const ui::SvgHandle icon =
        drawing(R"(<path d="M12 4v12H4"/><polyline points="8 12 4 16 8 20"/>)");
    return icon;
}

// In from the right, then down, the head pointing down.
const ui::SvgHandle& wrap_arrow_lower() {
    static const ui::SvgHandle icon =
        drawing(R"(<path d="M20 12H12v8"/><polyline points="8 16 12 20 16 16"/>)");
    return icon;
}

// The corner is cut out of the filled page, so it reads as folded on any background.
const ui::SvgHandle& file_page() {
    static const ui::SvgHandle icon = drawing(
        R"(<path fill="#000" stroke="none" fill-rule="evenodd" d="M6 2h8l6 6v12a2 2 0 0 1-2 2H6)"
        R"(a2 2 0 0 1-2-2V4a2 2 0 0 1 2-2zm7 1.5V9h5.5z"/>)");
    return icon;
}

const ui::SvgHandle& folder_closed() {
    static const ui::SvgHandle icon = drawing(
        R"(<path fill="#000" stroke="none" d="M3 6a2 2 0 0 1 2-2h4.6l2 2.5H19a2 2 0 0 1 2 2V18a2 )"
        R"(2 0 0 1-2 2H5a2 2 0 0 1-2-2z"/>)");
    return icon;
}

const ui::SvgHandle& plus() {
    static const ui::SvgHandle icon = drawing(R"(<path d="M12 5v14M5 12h14"/>)");
    return icon;
}

const ui::SvgHandle& note() {
    static const ui::SvgHandle icon =
        drawing(R"(<path d="M14 3H6a1 1 0 0 0-1 1v16a1 1 0 0 0 1 1h12a1 1 0 0 0 1-1V8z"/>)"
                R"(<path d="M14 3v5h5M8.5 13h7M8.5 17h7"/>)");
    return icon;
}

// A bin with a lid and two grooves.
const ui::SvgHandle& trash() {
    static const ui::SvgHandle icon =
        drawing(R"(<path d="M4 6.5h16M9.5 6.5V4h5v2.5"/>)"
                R"(<path d="M6 6.5l1 13.5h10l1-13.5M10 10.5v6M14 10.5v6"/>)");
    return icon;
}

}  // namespace varnolith::icons
