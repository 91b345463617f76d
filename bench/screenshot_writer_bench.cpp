// Saving an annotated 3840x2160 capture (ten shapes, one of them a 1000x1000 blur) against libpng
// encoding the same pixels alone, in the same run. Not run by CI:
// `build/bench/screenshot_writer_bench`; fails when the save takes more than three times the
// bare encoding.

#include <png.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "storage/annotation_font.hpp"
#include "storage/screenshot_writer.hpp"

namespace {

using namespace varnolith;
using Clock = std::chrono::steady_clock;

// Both sides use these dimensions: the bare encoding, and the save that is given the same buffer.
constexpr std::uint32_t width = 3840, height = 2160;

// A desktop-like picture: flat panels, lines of small glyph-sized marks, a gradient header.
std::vector<std::uint8_t> screen_pixels() {
    // Four bytes per pixel in RGBA order, rows packed without padding: 3840 * 2160 * 4 =
    // 33,177,600 bytes.
    std::vector<std::uint8_t> rgba(std::size_t{width} * height * 4);
    // A fixed seed gives the same picture in every process, so timings from separate runs compare.
    std::uint32_t seed = 12345;
    for (std::uint32_t y = 0; y < height; ++y)
        for (std::uint32_t x = 0; x < width; ++x) {
            std::uint8_t* p = &rgba[(std::size_t{y} * width + x) * 4];
            std::uint8_t grey = x < 600 ? 235 : 250;
            // Replaces the panel grey across the full width: 40 at the top row, 159 at row 119,
            // which still fits a byte.
            if (y < 120) grey = static_cast<std::uint8_t>(40 + y);
            // Marks fill 14 of every 28 rows, in columns 641 to 899 of each 900, which makes four
            // text columns across the width.
            const bool text_row = y % 28 >= 8 && y % 28 < 22 && x % 900 > 640;
            if (text_row) {
                // Unsigned arithmetic wraps, so the step is well defined. The seed moves only on
                // text pixels, and the test below uses its higher bits, darkening about one pixel
                // in three.
                seed = seed * 1103515245 + 12345;
                if ((seed >> 16) % 3 == 0) grey = 30;
            }
            p[0] = grey;
            p[1] = grey;
            p[2] = static_cast<std::uint8_t>(std::min(255, grey + 5));
            p[3] = 255;
        }
    return rgba;
}

std::vector<AnnotationShape> ten_shapes() {
    std::vector<ImagePoint> stroke;
    // A sawtooth: x runs from 1200 to 1998 while y climbs from 900 to 1017 and drops back every 40
    // points.
    for (int i = 0; i < 400; ++i)
        stroke.push_back({1200.0f + float(i) * 2.0f, 900.0f + float(i % 40) * 3.0f});
    return {
        shape::Arrow{{100, 100}, {900, 600}, 3, 0},
        shape::Arrow{{3000, 2000}, {2500, 1500}, 3, 2},
        shape::Rectangle{{400, 300}, {1400, 900}, 3, 1, false},
        shape::Rectangle{{2000, 200}, {3600, 700}, 3, 3, false},
        shape::Ellipse{{2800, 1200}, 400, 250, 3, 0, false},
        shape::Ellipse{{600, 1600}, 200, 200, 3, 4, false},
        shape::Freehand{stroke, 3, 5},
        shape::Text{"Totals overlap the button here", {420, 260}, 16, 0},
        shape::Text{"Second note", {2100, 720}, 16, 3},
        shape::Blur{{1500, 1000}, {2500, 2000}, 0.8f},
    };
}

double encode_alone(const std::vector<std::uint8_t>& rgba) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.format = PNG_FORMAT_RGBA;
    image.width = width;
    image.height = height;
    // A worst-case size computed from the format, width and height, so those must be set first.
    // The write call then replaces it with the bytes used.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::unique_ptr<std::uint8_t[]> buffer(new std::uint8_t[size]);
    const auto start = Clock::now();
    // A row stride of 0 tells libpng that the rows are tightly packed, as screen_pixels lays them
    // out.
    if (!png_image_write_to_memory(&image, buffer.get(), &size, 0, rgba.data(), 0, nullptr))
        std::fprintf(stderr, "libpng: %s\n", image.message);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double save(const std::filesystem::path& hidden, const std::vector<std::uint8_t>& rgba,
            const std::vector<AnnotationShape>& shapes, int run) {
    const auto start = Clock::now();
    // Each run passes a time one second later, so no two saves here share a timestamp.
    auto saved = save_annotated_screenshot(hidden, "BENCH-1", width, height, rgba, shapes,
                                           Timestamp{1'700'000'000 + run, 0}, annotation_font());
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (!saved) std::fprintf(stderr, "save: %s\n", saved.error().display().c_str());
    return seconds;
}

// Sorts its own copy and needs at least one value; with five runs it returns the third smallest.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main() {
    // mkdtemp overwrites the six X characters in place, so the pattern must be a writable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "vn-shot-XXXXXX").string();
    const std::filesystem::path dir = ::mkdtemp(pattern.data());
    const auto rgba = screen_pixels();
    const auto shapes = ten_shapes();
    (void)annotation_font();  // loaded once per process, outside the timing
    std::vector<double> bare, full;
    for (int run = 0; run < 5; ++run) {
        // Alternating the two measurements lets a slow spell of the machine fall on both.
        bare.push_back(encode_alone(rgba));
        full.push_back(save(dir / ".varnolith", rgba, shapes, run));
    }
    std::filesystem::remove_all(dir);
    const double ratio = median(full) / median(bare);
    std::printf("libpng alone %.3f s, annotated save %.3f s, ratio %.2f (limit 3)\n", median(bare),
                median(full), ratio);
    return ratio <= 3.0 ? 0 : 1;
}
