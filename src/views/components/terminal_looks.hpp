#pragma once

// How a terminal's or template's colour and icon are drawn wherever they appear: the colour of
// each `TerminalColour`, and the glyph and label of each `TerminalIcon`.

#include <array>
#include <string_view>

#include "models/enums.hpp"
#include "ui/color.hpp"
#include "ui/node.hpp"

namespace varnolith {

inline constexpr std::array<TerminalColour, 8> all_terminal_colours{
    TerminalColour::Red,  TerminalColour::Orange, TerminalColour::Yellow, TerminalColour::Green,
    TerminalColour::Blue, TerminalColour::Purple, TerminalColour::Pink,   TerminalColour::Grey};

inline constexpr std::array<TerminalIcon, 12> all_terminal_icons{
    TerminalIcon::Frontend,   TerminalIcon::Backend,        TerminalIcon::Coding,
    TerminalIcon::Writing,    TerminalIcon::Design,         TerminalIcon::Database,
    TerminalIcon::Testing,    TerminalIcon::DevOps,         TerminalIcon::Security,
    TerminalIcon::CodeReview, TerminalIcon::DevilsAdvocate, TerminalIcon::General};

ui::Color terminal_colour_value(TerminalColour colour);

// A 24 by 24 outline drawing in one colour; an icon style tints it. The same document on every
// call, so a redrawn view keeps its rendered glyph.
const ui::SvgHandle& terminal_icon_glyph(TerminalIcon icon);

// "Frontend", "Review", "Critic" ...
std::string_view terminal_icon_label(TerminalIcon icon);

}  // namespace varnolith
