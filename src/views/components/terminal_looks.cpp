#include "views/components/terminal_looks.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace varnolith {
namespace {

ui::SvgHandle outline(const char* body) {
    std::string doc =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24" )"
        R"(fill="none" stroke="#000" stroke-width="2" stroke-linecap="round" )"
        R"(stroke-linejoin="round">)";
    doc += body;
    doc += "</svg>";
    return ui::SvgHandle{.data = std::make_shared<const std::string>(std::move(doc))};
}

struct IconLook {
    const char* label;
    const char* body;
};

// In the order of TerminalIcon.
constexpr IconLook icon_looks[] = {
    // A browser window with two dots in its title bar.
    {"Frontend", R"(<rect x="3" y="3" width="18" height="18" rx="2"/><path d="M3 9h18"/>)"
                 R"(<circle cx="7" cy="6" r="1" fill="#000" stroke="none"/>)"
                 R"(<circle cx="10" cy="6" r="1" fill="#000" stroke="none"/>)"},
    // Two stacked servers, a light on each.
    {"Backend",
     R"(<rect x="2" y="2" width="20" height="8" rx="2"/><rect x="2" y="14" width="20" height="8" rx="2"/>)"
     R"(<circle cx="6" cy="6" r="1" fill="#000" stroke="none"/>)"
     R"(<circle cx="6" cy="18" r="1" fill="#000" stroke="none"/>)"},
    // Angle brackets.
    {"Coding", R"(<polyline points="16 18 22 12 16 6"/><polyline points="8 6 2 12 8 18"/>)"},
    // A pen from the lower left to a rounded cap.
    {"Writing",
     R"(<path d="M2 22l3.5-1L20 6.5a2.1 2.1 0 0 0-3-3L2.5 18 2 22z"/><path d="M15 5l4 4"/>)"},
    // A palette with three paint spots.
    {"Design", R"(<circle cx="12" cy="12" r="10"/><circle cx="12" cy="8" r="2"/>)"
               R"(<circle cx="8" cy="14" r="2"/><circle cx="16" cy="14" r="2"/>)"},
    // A cylinder.
    {"Database",
     R"(<ellipse cx="12" cy="5" rx="9" ry="3"/><path d="M3 5v14c0 1.66 4 3 9 3s9-1.34 9-3V5"/>)"
     R"(<path d="M3 12c0 1.66 4 3 9 3s9-1.34 9-3"/>)"},
    // A flask with liquid in it.
    {"Testing",
     R"(<path d="M9 2h6"/><path d="M10 2v7L4.5 19a1.5 1.5 0 0 0 1.3 2h12.4a1.5 1.5 0 0 0 1.3-2L14 9V2"/>)"
     R"(<path d="M6.5 17h11"/>)"},
    // An infinity loop.
    {"DevOps",
     R"(<path d="M12 12c-2-2.67-4-4-6-4a4 4 0 1 0 0 8c2 0 4-1.33 6-4zm0 0c2 2.67 4 4 6 4a4 4 0 0 0 0-8c-2 0-4 1.33-6 4z"/>)"},
    // A shield with a tick.
    {"Security",
     R"(<path d="M12 2l8 3v6c0 5-3.5 9-8 11-4.5-2-8-6-8-11V5l8-3z"/><path d="M9 12l2 2 4-4"/>)"},
    // A magnifier with a cross in its glass.
    {"Review",
     R"(<circle cx="11" cy="11" r="8"/><path d="M16.7 16.7L21 21"/><path d="M8 8l6 6M14 8l-6 6"/>)"},
    // A waving flag on its pole.
    {"Critic",
     R"(<path d="M4 15s1-1 4-1 5 2 8 2 4-1 4-1V3s-1 1-4 1-5-2-8-2-4 1-4 1z"/><path d="M4 15v7"/>)"},
    // A prompt: chevron and cursor line.
    {"General", R"(<polyline points="4 17 10 11 4 5"/><path d="M12 19h8"/>)"},
};

}  // namespace

ui::Color terminal_colour_value(TerminalColour colour) {
    // In the order of TerminalColour.
    static constexpr std::uint32_t values[] = {0xEF4444, 0xF97316, 0xEAB308, 0x22C55E,
                                               0x3B82F6, 0x8B5CF6, 0xEC4899, 0x6B7280};
    return ui::Color::from_hex(values[static_cast<std::size_t>(colour)]);
}

const ui::SvgHandle& terminal_icon_glyph(TerminalIcon icon) {
    static const auto glyphs = [] {
        std::array<ui::SvgHandle, std::size(icon_looks)> all;
        for (std::size_t i = 0; i < all.size(); ++i) all[i] = outline(icon_looks[i].body);
        return all;
    }();
    return glyphs[static_cast<std::size_t>(icon)];
}

std::string_view terminal_icon_label(TerminalIcon icon) {
    return icon_looks[static_cast<std::size_t>(icon)].label;
}

}  // namespace varnolith
