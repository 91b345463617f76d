#pragma once

// Prints an element tree as text, one line per element, so that a view can be checked without a
// screen. The toolkit does not know the application's messages: the caller describes them.

#include <functional>
#include <string>

#include "ui/any_message.hpp"
#include "ui/length.hpp"
#include "ui/node.hpp"

namespace varnolith::ui {

// A message as one line of text: its variant and payload ("OpenRecentProject{index=4}").
using DescribeMessage = std::function<std::string(const AnyMessage&)>;

// Each element on its own line, indented two spaces a level below its parent:
//
//     <kind> [#<id>] [<texts>] [(disabled)] [-> <message>] [<handler> -> <message>]...
//
// Texts are quoted. Controls that build their message from an input show the message their
// current state would send: an input its value, a pick list its selection (else its first
// option), a checkbox or toggler the flip of its state. Every row of a lazy column is built and
// printed, not only those a viewport would show; responsive content is built at `window`.
std::string dump_tree(const Node& root, const DescribeMessage& describe, Size window);

}  // namespace varnolith::ui
