/*
 * Turns the picture offered by the clipboard into tightly packed RGBA bytes, or into an error
 * text. The offered types are tried in turn, each measured and checked before it is decoded and
 * converted. A type that cannot be measured or decoded gives way to the next, while a failed size
 * check ends the search.
 */
#include "app/shell/clipboard_image.hpp"

#include "storage/attachments.hpp"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QMimeData>

#include <cstring>

namespace varnolith::shell {
namespace {

const char* const no_image = "No image in clipboard";

// RGBA rows top to bottom, without the padding Qt may keep at the end of each line.
runtime::ClipboardImage to_rgba(const QImage& image) {
    const QImage converted = image.convertToFormat(QImage::Format_RGBA8888);
    runtime::ClipboardImage out;
    out.width = static_cast<std::uint32_t>(converted.width());
    out.height = static_cast<std::uint32_t>(converted.height());
    // Computed in std::size_t so that row * height is not cut to 32 bits; a picture 3 pixels wide
    // gives rows of 12 bytes.
    const std::size_t row = std::size_t{out.width} * 4;
    out.rgba.resize(row * out.height);
    for (int y = 0; y < converted.height(); ++y)
        std::memcpy(out.rgba.data() + row * static_cast<std::size_t>(y), converted.constScanLine(y),
                    row);
    return out;
}

// The offered types in the order they are tried.
QStringList picture_types(const QMimeData& data) {
    QStringList types;
    if (data.hasFormat(QStringLiteral("image/png"))) types << QStringLiteral("image/png");
    for (const QByteArray& type : QImageReader::supportedMimeTypes()) {
        const QString name = QString::fromLatin1(type);
        // PNG was handled above; skipping it here keeps it from being tried twice.
        if (name != QStringLiteral("image/png") && data.hasFormat(name)) types << name;
    }
    return types;
}

}  // namespace

runtime::ClipboardImageResult read_clipboard_image() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr) return Unexpected{std::string(no_image)};
    for (const QString& type : picture_types(*data)) {
        QByteArray bytes = data->data(type);
        // The buffer reads from `bytes` without owning it, so `bytes` has to outlive the reader.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        const QSize size = reader.size();
        if (!size.isValid()) continue;  // no size without decoding: not taken
        if (auto ok = check_clipboard_image_size(static_cast<std::uint32_t>(size.width()),
                                                 static_cast<std::uint32_t>(size.height()));
            !ok)
            return Unexpected{std::move(ok).error()};
        // A null image means decoding failed despite a readable size; the loop then tries the next
        // type.
        const QImage image = reader.read();
        if (!image.isNull()) return to_rgba(image);
    }
    return Unexpected{std::string(no_image)};
}

}  // namespace varnolith::shell
