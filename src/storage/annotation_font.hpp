#pragma once

// The TrueType font that text annotations are drawn with, read once per process from the first
// of the system's font files that loads. FreeType gives only the unhinted glyph coverage and the
// kerning; layout and blending are the writer's.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace varnolith {

class AnnotationFont {
public:
    // The first file that reads whole and parses as a TrueType or OpenType font (the first face of
    // a collection); none when no file does.
    static std::unique_ptr<AnnotationFont> load_first(std::span<const std::filesystem::path> files);

    ~AnnotationFont();
    AnnotationFont(const AnnotationFont&) = delete;
    AnnotationFont& operator=(const AnnotationFont&) = delete;

    // At a pixel scale where ascent minus descent spans `size` pixels (descent is negative).
    struct LineMetrics {
        float ascent = 0, descent = 0;
    };
    LineMetrics metrics(float size) const;

    // One line of text at scale `size`, its top at `top` and its pen starting at `left`: `cover`
    // gets every pixel a glyph touches with its coverage (1 to 255). Safe from any thread: the
    // face is used under a lock.
    using Cover = std::function<void(std::int64_t x, std::int64_t y, std::uint8_t coverage)>;
    void render_line(std::string_view utf8, float size, std::int64_t left, std::int64_t top,
                     const Cover& cover) const;

private:
    struct Face;
    explicit AnnotationFont(std::unique_ptr<Face> face);
    std::unique_ptr<Face> face_;
};

// The font files tried, in order.
std::span<const std::filesystem::path> annotation_font_files();

// Loaded from annotation_font_files() on the first call, from any thread; none when no file
// loads. Never changes afterwards.
const AnnotationFont* annotation_font();

}  // namespace varnolith
