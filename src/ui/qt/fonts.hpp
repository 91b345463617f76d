#pragma once

// The fonts every text is drawn with: DejaVu Sans (regular, bold, italic), DejaVu Sans Mono, and
// fallbacks for symbols and emoji so arrows, check marks and pictographs always show.

#include <QFont>

#include "ui/node.hpp"

namespace varnolith::ui::qt {

// Registers the fallback families once; call after the QApplication exists.
void install_font_fallbacks();

QFont make_font(const Font& font, float size);

}  // namespace varnolith::ui::qt
