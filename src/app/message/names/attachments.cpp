// The names of the attachment messages, for printed views.

#include "app/message/attachments.hpp"
#include "app/message/names/attachment_name.hpp"
#include "app/message/names/naming.hpp"

namespace varnolith::names {

// Gives the attachment messages their printed form. Fields bind by position, so swapping item_id
// and filename in RemoveAttachment could still compile but would print each value under the
// other's label.
VARNOLITH_NAME(msg::AddAttachment, item_id)
VARNOLITH_NAME(msg::AttachmentFilePicked, item_id, path)
VARNOLITH_NAME(msg::AttachmentFileCopied, item_id, result)
VARNOLITH_NAME(msg::RemoveAttachment, item_id, filename)
VARNOLITH_NAME(msg::OpenAttachment, item_id, filename)
VARNOLITH_NAME(msg::PasteImageAttachment, item_id)
VARNOLITH_NAME(msg::ClipboardImagePasted, item_id, result)

VARNOLITH_NAME_AREA(msg::attachments::Any)

}  // namespace varnolith::names
