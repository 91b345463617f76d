/*
 * Holds the tool icons as SVG text and hands out the one for a tool. The texts are built once, on
 * the first request, and shared afterwards, so rebuilding the palette does not assemble them
 * again.
 */
#include "views/capture/tool_icons.hpp"

#include <array>
#include <memory>
#include <string>

namespace varnolith {
namespace {

// 24 by 24 outlines; the palette tints them, so their own colour does not matter.
std::string icon(const char* body) {
    // The trailing spaces inside the literals keep the attributes apart once the pieces are
    // joined.
    return std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24" )"
                       R"(width="24" height="24" fill="none" stroke="#000" stroke-width="2" )"
                       R"(stroke-linecap="round" stroke-linejoin="round">)") +
           body + "</svg>";
}

// The position in this array is the tool's enum value, so the order must follow the enum, not the
// order of the palette buttons. The outer element sets no fill, so shapes meant to be solid, such
// as the pointer and the dots, name their own.
const std::array<std::shared_ptr<const std::string>, 7>& icons() {
    static const std::array<std::shared_ptr<const std::string>, 7> all{
        std::make_shared<const std::string>(
            icon(R"(<path d="M5 3l14 8-6 1.5L10 19z" fill="#000"/>)")),
        std::make_shared<const std::string>(icon(R"(<path d="M5 5h14M12 5v15M9 20h6"/>)")),
        std::make_shared<const std::string>(icon(R"(<path d="M5 19L19 5M10 5h9v9"/>)")),
        std::make_shared<const std::string>(
            icon(R"(<rect x="4" y="6" width="16" height="12" rx="1"/>)")),
        std::make_shared<const std::string>(icon(R"(<ellipse cx="12" cy="12" rx="9" ry="6"/>)")),
        std::make_shared<const std::string>(
            icon(R"(<path d="M3 17c3-6 5-9 7-6s2 6 5 3 3-8 6-9"/>)")),
        std::make_shared<const std::string>(icon(
            R"(<circle cx="6" cy="6" r="1.5" fill="#000"/><circle cx="12" cy="6" r="1.5" fill="#000"/>)"
            R"(<circle cx="18" cy="6" r="1.5" fill="#000"/><circle cx="6" cy="12" r="1.5" fill="#000"/>)"
            R"(<circle cx="12" cy="12" r="1.5" fill="#000"/><circle cx="18" cy="12" r="1.5" fill="#000"/>)"
            R"(<circle cx="6" cy="18" r="1.5" fill="#000"/><circle cx="12" cy="18" r="1.5" fill="#000"/>)"
            R"(<circle cx="18" cy="18" r="1.5" fill="#000"/>)")),
    };
    return all;
}

}  // namespace

// The index is not checked: a tool added to the enum needs its icon here first, or the read goes
// past the end.
ui::SvgHandle annotation_tool_icon(AnnotationTool tool) {
    return ui::SvgHandle{.resource = {}, .data = icons()[std::size_t(tool)]};
}

}  // namespace varnolith
