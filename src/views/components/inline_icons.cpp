#include "views/components/inline_icons.hpp"

#include <memory>
#include <string>

namespace varnolith::icons {
namespace {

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

}  // namespace varnolith::icons
