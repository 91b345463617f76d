// The names of the notifications messages, for printed views.

#include "app/message/notifications.hpp"
#include "app/message/names/naming.hpp"

namespace varnolith::names {

VARNOLITH_NAME(msg::ShowToast, text, level)
VARNOLITH_NAME(msg::DismissToast, id)
VARNOLITH_NAME(msg::ExpireToasts)
VARNOLITH_NAME(msg::ToggleThemeMode)
VARNOLITH_NAME(msg::AnimationTick)
VARNOLITH_NAME(msg::ConfirmInputChanged, text)
VARNOLITH_NAME(msg::ConfirmDialogConfirmed)
VARNOLITH_NAME(msg::ConfirmDialogCancelled)

VARNOLITH_NAME_AREA(msg::notifications::Any)

}  // namespace varnolith::names
