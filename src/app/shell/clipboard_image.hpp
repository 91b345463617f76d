#pragma once

// The picture on the system clipboard, read on the main thread: PNG first, then the other
// picture types Qt decodes. A picture is measured from its header before it is decoded, so an
// oversized one is refused without allocating it.

#include "app/runtime/task.hpp"

namespace varnolith::shell {

runtime::ClipboardImageResult read_clipboard_image();

}  // namespace varnolith::shell
