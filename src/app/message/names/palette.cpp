// The names of the palette and global key messages, for printed views.

#include "app/message/palette.hpp"
#include "app/message/names/naming.hpp"

namespace varnolith::names {

VARNOLITH_NAME(msg::OpenCommandPalette)
VARNOLITH_NAME(msg::EscapePressed)
VARNOLITH_NAME(msg::SearchQueryChanged, text)
VARNOLITH_NAME(msg::SelectPreviousResult)
VARNOLITH_NAME(msg::SelectNextResult)
VARNOLITH_NAME(msg::FocusNext)
VARNOLITH_NAME(msg::FocusPrevious)
VARNOLITH_NAME(msg::ActivateSelectedResult)
VARNOLITH_NAME(msg::EnterPressed)
VARNOLITH_NAME(msg::SearchResultClicked, item_id)

VARNOLITH_NAME_AREA(msg::palette::Any)

}  // namespace varnolith::names
