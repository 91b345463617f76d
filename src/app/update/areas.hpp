#pragma once

// Every area of Message with its arms, for the dispatch of app_update. Only update.cpp includes
// this: every other file includes just the area headers it uses.
//
// Adding an area `<area>`:
//   1. app/message/<area>.hpp declares its variant structs in namespace msg and lists them in
//      `namespace msg::<area> { using Any = std::variant<...>; }`; its includes are only what
//      its payloads need (large records travel as std::shared_ptr<const T>).
//   2. app/update/<area>.cpp defines `update::area(AreaTag<msg::<area>::Any>, App&, Message&,
//      const UpdateContext&)`: one `on` arm per variant, handed the message by `apply_arms`, no
//      catch-all, so a missing arm fails to compile.
//   3. Here: its header, its arms' declaration and its place in `MessageAreas`.
//   4. app/message/names/<area>.cpp names its variants for printed views (see naming.hpp); the
//      file joins the list in app/message/names/CMakeLists.txt.

#include <optional>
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
#include "app/update/area_arms.hpp"
#include "app/update/context.hpp"

namespace varnolith {

namespace update {
std::optional<Task> area(AreaTag<msg::window::Any>, App& app, Message& message,
                         const UpdateContext& ctx);
std::optional<Task> area(AreaTag<msg::project_opening::Any>, App& app, Message& message,
                         const UpdateContext& ctx);
std::optional<Task> area(AreaTag<msg::palette::Any>, App& app, Message& message,
                         const UpdateContext& ctx);
std::optional<Task> area(AreaTag<msg::items::Any>, App& app, Message& message,
                         const UpdateContext& ctx);
std::optional<Task> area(AreaTag<msg::create_item::Any>, App& app, Message& message,
                         const UpdateContext& ctx);
std::optional<Task> area(AreaTag<msg::item_fields::Any>, App& app, Message& message,
                         const UpdateContext& ctx);
std::optional<Task> area(AreaTag<msg::item_editor::Any>, App& app, Message& message,
                         const UpdateContext& ctx);
std::optional<Task> area(AreaTag<msg::capture::Any>, App& app, Message& message,
                         const UpdateContext& ctx);
std::optional<Task> area(AreaTag<msg::item_status::Any>, App& app, Message& message,
                         const UpdateContext& ctx);
std::optional<Task> area(AreaTag<msg::archiving::Any>, App& app, Message& message,
                         const UpdateContext& ctx);
std::optional<Task> area(AreaTag<msg::external_changes::Any>, App& app, Message& message,
                         const UpdateContext& ctx);
std::optional<Task> area(AreaTag<msg::new_project::Any>, App& app, Message& message,
                         const UpdateContext& ctx);
std::optional<Task> area(AreaTag<msg::notifications::Any>, App& app, Message& message,
                         const UpdateContext& ctx);
std::optional<Task> area(AreaTag<msg::project_settings::Any>, App& app, Message& message,
                         const UpdateContext& ctx);
std::optional<Task> area(AreaTag<msg::terminals::Any>, App& app, Message& message,
                         const UpdateContext& ctx);
std::optional<Task> area(AreaTag<msg::knowledge::Any>, App& app, Message& message,
                         const UpdateContext& ctx);
std::optional<Task> area(AreaTag<msg::channels::Any>, App& app, Message& message,
                         const UpdateContext& ctx);
std::optional<Task> area(AreaTag<msg::invalid_files::Any>, App& app, Message& message,
                         const UpdateContext& ctx);
std::optional<Task> area(AreaTag<msg::onboarding::Any>, App& app, Message& message,
                         const UpdateContext& ctx);
std::optional<Task> area(AreaTag<msg::dashboard::Any>, App& app, Message& message,
                         const UpdateContext& ctx);
std::optional<Task> area(AreaTag<msg::view_filters::Any>, App& app, Message& message,
                         const UpdateContext& ctx);
std::optional<Task> area(AreaTag<msg::project_lists::Any>, App& app, Message& message,
                         const UpdateContext& ctx);
std::optional<Task> area(AreaTag<msg::global_settings::Any>, App& app, Message& message,
                         const UpdateContext& ctx);
std::optional<Task> area(AreaTag<msg::feature_request::Any>, App& app, Message& message,
                         const UpdateContext& ctx);
std::optional<Task> area(AreaTag<msg::agents::Any>, App& app, Message& message,
                         const UpdateContext& ctx);
std::optional<Task> area(AreaTag<msg::attachments::Any>, App& app, Message& message,
                         const UpdateContext& ctx);
std::optional<Task> area(AreaTag<msg::files::Any>, App& app, Message& message,
                         const UpdateContext& ctx);
std::optional<Task> area(AreaTag<msg::notes::Any>, App& app, Message& message,
                         const UpdateContext& ctx);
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
