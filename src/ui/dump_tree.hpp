#pragma once

// Prints an element tree as text, one line per element, so that a view can be checked without a
// screen. The toolkit does not know the application's messages: the caller describes them.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "ui/any_message.hpp"
#include "ui/length.hpp"
#include "ui/node.hpp"

namespace varnolith::ui {

// A message as one line of text: its variant and payload ("OpenRecentProject{index=4}").
using DescribeMessage = std::function<std::string(const AnyMessage&)>;

// An element's box in whole window pixels: its top-left corner and its size.
struct PixelBounds {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const PixelBounds&, const PixelBounds&) = default;
};

// Where a live window draws the tree it shows. Each answer may be empty: `bounds` for an element
// without a drawn widget, `row` for a lazy row not built (it is built afresh and has no bounds),
// `content` for responsive content not built.
struct Placement {
    std::function<std::optional<PixelBounds>(const Node&)> bounds;
    std::function<NodePtr(const Node& lazy, std::size_t row)> row;
    std::function<NodePtr(const Node& responsive)> content;
};

// Each element on its own line, indented two spaces a level below its parent:
//
//     <kind> [#<id>] [<texts>] [(disabled)] [-> <message>] [<handler> -> <message>]...
//         [@<x>,<y> <width>x<height>]
//
// The bounds end the line when a placement gives them: the window pixels of the top-left corner
// (negative when scrolled out above or left) and the size, e.g. `text "Save" @1090,20 80x28`.
// Texts are quoted. Controls that build their message from an input show the message their
// current state would send: an input its value, a pick list its selection (else its first
// option), a checkbox or toggler the flip of its state. Every row of a lazy column is built and
// printed, not only those a viewport would show; responsive content is built at `window`. With a
// placement, rows and content the window built are printed as it holds them.
std::string dump_tree(const Node& root, const DescribeMessage& describe, Size window,
                      const Placement* placement = nullptr);

}  // namespace varnolith::ui
