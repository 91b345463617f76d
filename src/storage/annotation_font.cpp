/*
 * Loads one scalable font through FreeType and turns lines of text into pixel coverage handed to a
 * callback. load_first builds the face from bytes held in memory, and metrics and render_line
 * share it afterwards. Setting a size alters the face, so both take its lock and set their own
 * size before reading anything from it. annotation_font keeps a single instance for the process.
 */
#include "storage/annotation_font.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <fstream>
#include <iterator>
#include <mutex>

namespace varnolith {
namespace {

// Decodes one code point, U+FFFD for a broken sequence.
char32_t next_code_point(std::string_view text, std::size_t& i) {
    // At least this byte is consumed on every call, so a loop over broken text still ends.
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) return lead;
    // Counts the bytes that follow the lead. A stray continuation byte, 0x80 to 0xBF, gives -1.
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0 || i + static_cast<std::size_t>(extra) > text.size()) return U'\uFFFD';
    // The mask keeps the lead's payload bits, 0x0F for two extra bytes. E2 82 AC starts as 2,
    // becomes 0x82 and ends as 0x20AC.
    char32_t cp = lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The offending byte is not consumed, so it is decoded next as a character of its own.
        if ((b & 0xC0) != 0x80) return U'\uFFFD';
        cp = (cp << 6) | (b & 0x3F);
        ++i;
    }
    return cp;
}

std::vector<unsigned char> read_whole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

struct AnnotationFont::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    std::vector<unsigned char> bytes;  // FreeType reads the face from here
    mutable std::mutex lock;

    ~Face() {
        // The face must go before its library, since closing the library frees its faces too.
        // Either may still be null after a failed load.
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }

    // Sets the scale at which ascent minus descent spans `size` pixels.
    bool set_size(float size) const {
        FT_Size_RequestRec request{};
        request.type = FT_SIZE_REQUEST_TYPE_REAL_DIM;
        // FreeType takes the height in 64ths of a pixel: size 20 is passed as 1280.
        request.height = static_cast<FT_Long>(std::lround(size * 64.0f));
        return FT_Request_Size(face, &request) == 0;
    }
    float ascent_pixels() const {
        // Scaled from the font's design value, because FreeType's ready-made size metrics can be
        // rounded to whole pixels.
        return static_cast<float>(FT_MulFix(face->ascender, face->size->metrics.y_scale)) / 64.0f;
    }
    float descent_pixels() const {
        return static_cast<float>(FT_MulFix(face->descender, face->size->metrics.y_scale)) / 64.0f;
    }
};

AnnotationFont::AnnotationFont(std::unique_ptr<Face> face) : face_(std::move(face)) {}
AnnotationFont::~AnnotationFont() = default;

std::unique_ptr<AnnotationFont> AnnotationFont::load_first(
    std::span<const std::filesystem::path> files) {
    for (const auto& file : files) {
        // Each file gets a fresh Face, so every `continue` below releases what the failed attempt
        // had opened.
        auto face = std::make_unique<Face>();
        face->bytes = read_whole(file);
        if (face->bytes.empty() || FT_Init_FreeType(&face->library) != 0) continue;
        if (FT_New_Memory_Face(face->library, face->bytes.data(),
                               static_cast<FT_Long>(face->bytes.size()), 0, &face->face) != 0)
            continue;
        // set_size scales by ascender minus descender, so that span has to be positive.
        if (!FT_IS_SFNT(face->face) || !FT_IS_SCALABLE(face->face) ||
            face->face->ascender - face->face->descender <= 0)
            continue;
        // Only the pointer moves; the bytes stay at the address FreeType was given.
        return std::unique_ptr<AnnotationFont>(new AnnotationFont(std::move(face)));
    }
    return nullptr;
}

AnnotationFont::LineMetrics AnnotationFont::metrics(float size) const {
    std::lock_guard guard(face_->lock);
    if (!face_->set_size(size)) return {};
    return {face_->ascent_pixels(), face_->descent_pixels()};
}

void AnnotationFont::render_line(std::string_view utf8, float size, std::int64_t left,
                                 std::int64_t top, const Cover& cover) const {
    // The negated test also turns away NaN. The upper bound limits how large a glyph bitmap can
    // get.
    if (!(size > 0) || size > 4096) return;
    std::lock_guard guard(face_->lock);
    if (!face_->set_size(size)) return;
    FT_Face face = face_->face;
    const float baseline = static_cast<float>(top) + face_->ascent_pixels();
    float pen = static_cast<float>(left);
    // Glyph 0 stands both for "nothing before" and for a character the font lacks; neither is
    // kerned with what follows.
    FT_UInt previous = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const FT_UInt glyph = FT_Get_Char_Index(face, next_code_point(utf8, i));
        if (previous != 0 && FT_HAS_KERNING(face)) {
            FT_Vector kern{};
            if (FT_Get_Kerning(face, previous, glyph, FT_KERNING_UNFITTED, &kern) == 0)
                pen += static_cast<float>(kern.x) / 64.0f;
        }
        previous = glyph;
        // A glyph that fails to load is skipped without moving the pen.
        if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) continue;
        FT_GlyphSlot slot = face->glyph;
        // The unhinted advance in 16.16 fixed point, hence the division by 65536.
        const float advance = static_cast<float>(slot->linearHoriAdvance) / 65536.0f;
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) == 0) {
            const FT_Bitmap& bitmap = slot->bitmap;
            // Rounding is for placement only, while the pen keeps its fraction. Advances of 7.4
            // put glyphs at 0, 7 and 15; a rounded pen would drift to 14.
            const std::int64_t x0 = std::lround(pen) + slot->bitmap_left;
            // bitmap_top counts upwards from the baseline while y grows downwards, so it is
            // subtracted.
            const std::int64_t y0 = std::lround(baseline) - slot->bitmap_top;
            for (unsigned row = 0; row < bitmap.rows; ++row) {
                const unsigned char* line =
                    bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
                for (unsigned col = 0; col < bitmap.width; ++col)
                    if (line[col] != 0) cover(x0 + col, y0 + row, line[col]);
            }
        }
        pen += advance;
    }
}

std::span<const std::filesystem::path> annotation_font_files() {
    static const std::filesystem::path files[] = {
        "/System/Library/Fonts/Helvetica.ttc",
        "/System/Library/Fonts/SFNS.ttf",
        "/System/Library/Fonts/Supplemental/Arial.ttf",
        "/Library/Fonts/Arial.ttf",
        "C:\\Windows\\Fonts\\arial.ttf",
        "C:\\Windows\\Fonts\\segoeui.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/TTF/DejaVuSans.ttf",
    };
    return files;
}

const AnnotationFont* annotation_font() {
    // Loaded once, then only read; the face inside locks itself.
    static const std::unique_ptr<AnnotationFont> font =
        AnnotationFont::load_first(annotation_font_files());
    return font.get();
}

}  // namespace varnolith
