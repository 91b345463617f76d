#pragma once

// The item editor side panel: one epic, issue or bug read and changed in place.

#include "app/message/message.hpp"
#include "app/state/app.hpp"
#include "app/state/work_item.hpp"
#include "ui/element.hpp"

namespace varnolith {

// The panel's frame. Split: the content fills the pane. Otherwise a dimming backdrop that
// closes the panel when pressed, under the panel 540 wide at the right edge.
ui::Element<Message> offcanvas_view(const App& app, const WorkItem& item, bool split);

// The panel's content: header, scrolling body of sections by the item's kind, and footer.
ui::Element<Message> item_editor(const App& app, const WorkItem& item);

}  // namespace varnolith
