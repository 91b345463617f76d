#pragma once

// The name of an attachment, which the attachment and capture messages both carry: one header,
// so that a unit compiling both names files defines it once.

#include "app/message/names/naming.hpp"
#include "models/work_items/relationship_blocks.hpp"

namespace varnolith::names {

VARNOLITH_NAME_BY(Attachment, filename)

}  // namespace varnolith::names
