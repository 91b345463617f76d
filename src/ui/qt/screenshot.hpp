#pragma once

// Renders an element tree offscreen to a PNG file at a given size and theme. Needs a
// QApplication (the offscreen platform is enough).

#include <filesystem>
#include <string>

#include "base/result.hpp"
#include "ui/node.hpp"
#include "ui/theme/theme.hpp"

namespace varnolith::ui::qt {

Result<void, std::string> render_png(const NodePtr& root, Size size, ThemeKind theme,
                                     const std::filesystem::path& file);

}  // namespace varnolith::ui::qt
