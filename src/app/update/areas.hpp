#pragma once

// Every area of Message with its arms, for the dispatch of app_update. Only update.cpp includes
// this: every other file includes just the area headers it uses.
//
// Adding an area `<area>`:
//   1. app/message/<area>.hpp declares its variant structs in namespace msg and lists them in
//      `namespace msg::<area> { using Any = std::variant<...>; }`; its includes are only what
//      its payloads need (large records travel as std::shared_ptr<const T>).
//   2. app/update/<area>.cpp defines `Task update::area(App&, msg::<area>::Any,
//      const UpdateContext&)`: one `on` arm per variant, no catch-all, so a missing arm fails to
//      compile.
//   3. Here: its header, its arms' declaration and its place in `MessageAreas`.
//   4. app/message/names/<area>.cpp names its variants for printed views (see naming.hpp); the
//      file joins the list in app/message/names/CMakeLists.txt.

#include <variant>

#include "app/message/agents.hpp"
#include "app/message/archiving.hpp"
#include "app/message/attachments.hpp"
#include "app/message/capture.hpp"
#include "app/message/channels.hpp"
#include "app/message/create_item.hpp"
#include "app/message/dashboard.hpp"
#include "app/message/external_changes.hpp"
#include "app/message/feature_request.hpp"
#include "app/message/files.hpp"
#include "app/message/global_settings.hpp"
#include "app/message/invalid_files.hpp"
#include "app/message/item_editor.hpp"
#include "app/message/item_fields.hpp"
#include "app/message/item_status.hpp"
#include "app/message/items.hpp"
#include "app/message/knowledge.hpp"
#include "app/message/new_project.hpp"
#include "app/message/notes.hpp"
#include "app/message/notifications.hpp"
#include "app/message/onboarding.hpp"
#include "app/message/palette.hpp"
#include "app/message/project_lists.hpp"
#include "app/message/project_opening.hpp"
#include "app/message/project_settings.hpp"
#include "app/message/terminals.hpp"
#include "app/message/view_filters.hpp"
#include "app/message/window.hpp"
#include "app/update/context.hpp"

namespace varnolith {

namespace update {
Task area(App& app, msg::window::Any message, const UpdateContext& ctx);
Task area(App& app, msg::project_opening::Any message, const UpdateContext& ctx);
Task area(App& app, msg::palette::Any message, const UpdateContext& ctx);
Task area(App& app, msg::items::Any message, const UpdateContext& ctx);
Task area(App& app, msg::create_item::Any message, const UpdateContext& ctx);
Task area(App& app, msg::item_fields::Any message, const UpdateContext& ctx);
Task area(App& app, msg::item_editor::Any message, const UpdateContext& ctx);
Task area(App& app, msg::capture::Any message, const UpdateContext& ctx);
Task area(App& app, msg::item_status::Any message, const UpdateContext& ctx);
Task area(App& app, msg::archiving::Any message, const UpdateContext& ctx);
Task area(App& app, msg::external_changes::Any message, const UpdateContext& ctx);
Task area(App& app, msg::new_project::Any message, const UpdateContext& ctx);
Task area(App& app, msg::notifications::Any message, const UpdateContext& ctx);
Task area(App& app, msg::project_settings::Any message, const UpdateContext& ctx);
Task area(App& app, msg::terminals::Any message, const UpdateContext& ctx);
Task area(App& app, msg::knowledge::Any message, const UpdateContext& ctx);
Task area(App& app, msg::channels::Any message, const UpdateContext& ctx);
Task area(App& app, msg::invalid_files::Any message, const UpdateContext& ctx);
Task area(App& app, msg::onboarding::Any message, const UpdateContext& ctx);
Task area(App& app, msg::dashboard::Any message, const UpdateContext& ctx);
Task area(App& app, msg::view_filters::Any message, const UpdateContext& ctx);
Task area(App& app, msg::project_lists::Any message, const UpdateContext& ctx);
Task area(App& app, msg::global_settings::Any message, const UpdateContext& ctx);
Task area(App& app, msg::feature_request::Any message, const UpdateContext& ctx);
Task area(App& app, msg::agents::Any message, const UpdateContext& ctx);
Task area(App& app, msg::attachments::Any message, const UpdateContext& ctx);
Task area(App& app, msg::files::Any message, const UpdateContext& ctx);
Task area(App& app, msg::notes::Any message, const UpdateContext& ctx);
}  // namespace update

template <class... Areas>
struct AreaList {};

// The areas in the order of the message index.
using MessageAreas =
    AreaList<msg::window::Any, msg::project_opening::Any, msg::palette::Any, msg::items::Any,
             msg::create_item::Any, msg::item_fields::Any, msg::item_editor::Any, msg::capture::Any,
             msg::item_status::Any, msg::archiving::Any, msg::external_changes::Any,
             msg::new_project::Any, msg::notifications::Any, msg::project_settings::Any,
             msg::terminals::Any, msg::knowledge::Any, msg::channels::Any, msg::invalid_files::Any,
             msg::onboarding::Any, msg::dashboard::Any, msg::view_filters::Any,
             msg::project_lists::Any, msg::global_settings::Any, msg::feature_request::Any,
             msg::agents::Any, msg::attachments::Any, msg::files::Any, msg::notes::Any>;

}  // namespace varnolith
