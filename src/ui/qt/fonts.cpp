/*
 * Turns a family, size and style flags into a QFont over two base families, whose substitutes
 * supply glyphs they lack.
 */
#include "ui/qt/fonts.hpp"

#include <QStringList>

#include <cmath>

namespace varnolith::ui::qt {
namespace {
const QString sans = QStringLiteral("DejaVu Sans");
const QString mono = QStringLiteral("DejaVu Sans Mono");
}  // namespace

void install_font_fallbacks() {
    const QStringList fallbacks{
        QStringLiteral("Noto Sans Symbols2"), QStringLiteral("Noto Sans Symbols"),
        QStringLiteral("Noto Color Emoji"), QStringLiteral("Symbola"), QStringLiteral("Noto Sans")};
    QFont::insertSubstitutions(sans, fallbacks);
    // Monospace text tries the sans family before the symbol fonts.
    QFont::insertSubstitutions(mono, QStringList{sans} + fallbacks);
}

QFont make_font(const Font& font, float size) {
    QFont f(font.family == Font::Family::Monospace ? mono : sans);
    // Qt needs a positive whole pixel size: 13.5 becomes 14, and 0.3 rounds to 0 and is raised to
    // 1.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

}  // namespace varnolith::ui::qt
