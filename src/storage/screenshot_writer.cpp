/*
 * Draws annotations onto a copy of a captured picture and stores the result as a PNG attachment.
 * The shorter overload only supplies the font; the other checks the folder and the buffer, copies,
 * draws and stores, in that order.
 */
#include "storage/screenshot_writer.hpp"

#include <vector>

#include "storage/annotation_font.hpp"
#include "storage/annotation_raster.hpp"
#include "storage/attachments.hpp"
#include "storage/png_file.hpp"

namespace varnolith {

Result<Attachment, StorageError> save_annotated_screenshot(
    const std::filesystem::path& hidden_folder, std::string_view item_id, std::uint32_t width,
    std::uint32_t height, std::span<const std::uint8_t> rgba,
    std::span<const AnnotationShape> shapes, Timestamp now) {
    return save_annotated_screenshot(hidden_folder, item_id, width, height, rgba, shapes, now,
                                     annotation_font());
}

Result<Attachment, StorageError> save_annotated_screenshot(
    const std::filesystem::path& hidden_folder, std::string_view item_id, std::uint32_t width,
    std::uint32_t height, std::span<const std::uint8_t> rgba,
    std::span<const AnnotationShape> shapes, Timestamp now, const AnnotationFont* font) {
    // Only success matters here: the folder itself is dropped, since store_png_attachment is given
    // the same two arguments.
    if (auto folder = attachments_dir(hidden_folder, item_id); !folder)
        return Unexpected{std::move(folder).error()};
    // Checked before anything is created: a short buffer leaves no trace.
    if (auto ok = check_rgba_dimensions(width, height, rgba.size()); !ok)
        return Unexpected{std::move(ok).error()};
    // The check above has passed, so the byte count can be dereferenced and the copy stays inside
    // `rgba`; 2 by 3 pixels take 24 bytes.
    const std::size_t size = static_cast<std::size_t>(*rgba_byte_count(width, height));
    std::vector<std::uint8_t> pixels(rgba.begin(),
                                     rgba.begin() + static_cast<std::ptrdiff_t>(size));
    const RgbaCanvas canvas{width, height, pixels};
    // Shapes are drawn in the order given, so a later one goes over an earlier one.
    for (const AnnotationShape& shape : shapes) draw_annotation(canvas, shape, font);
    return store_png_attachment(hidden_folder, item_id, "capture", width, height, pixels,
                                "Screen capture", now);
}

}  // namespace varnolith
