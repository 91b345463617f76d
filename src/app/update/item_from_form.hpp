#pragma once

// Turning the create dialog's form into a new epic, issue or bug on disk and in the lists.

namespace varnolith {

struct App;
struct UpdateContext;

// Refuses a blank title silently and a closed project with a notice. The new ID takes the first
// number above the kind's counter that no loaded item and no file of that kind (active or
// archived, in any channel folder) holds; project.yaml is written with it before the item, and the
// item's file is only ever created, never replaced. On success the dialog closes.
void create_item_from_form(App& app, const UpdateContext& ctx);

}  // namespace varnolith
