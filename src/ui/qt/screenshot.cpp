/*
 * Shows the tree in a temporary surface that lives only for this call, lets Qt settle it, and
 * saves what it paints; failures come back as an error string.
 */
#include "ui/qt/screenshot.hpp"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "ui/qt/surface.hpp"

namespace varnolith::ui::qt {

Result<void, std::string> render_png(const NodePtr& root, Size size, ThemeKind theme,
                                     const std::filesystem::path& file) {
    if (!qApp) return Unexpected{std::string("no QApplication to render with")};
    Surface surface;
    // Qt then treats the surface as shown and lays it out and paints it, yet no window appears on
    // the screen.
    surface.setAttribute(Qt::WA_DontShowOnScreen);
    surface.resize(static_cast<int>(size.width), static_cast<int>(size.height));
    surface.set_theme(Theme::of(theme));
    surface.show();
    surface.show_view(root);
    QApplication::processEvents();  // queued layout requests and first paints
    surface.relayout();
    const QImage image = surface.grab().toImage();
    if (!image.save(QString::fromStdString(file.string()), "PNG"))
        return Unexpected{"could not write " + file.string()};
    return {};
}

}  // namespace varnolith::ui::qt
