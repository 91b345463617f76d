#pragma once

// The user's name and e-mail address, edited in the global settings and sent with a feature
// request. Each edit keeps the text in the state and saves both in the background.

#include "app/message/global_settings.hpp"
#include "app/update/context.hpp"

namespace varnolith::update {

Task on(App& app, msg::UserNameChanged m, const UpdateContext& ctx);
Task on(App& app, msg::UserEmailChanged m, const UpdateContext& ctx);
Task on(App& app, msg::UserDetailsSaved m, const UpdateContext& ctx);

}  // namespace varnolith::update
