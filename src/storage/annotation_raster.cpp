/*
 * Draws annotation shapes straight into an RGBA buffer and blurs rectangular parts of it.
 * draw_annotation picks the routine by shape type; solid shapes end in put, which overwrites a
 * pixel, while text from a font goes through blend, which mixes by coverage. Float coordinates
 * pass through truncated, and thick strokes are built from parallel one-pixel lines. put and blend
 * drop pixels outside the canvas, so shapes may reach beyond it. A blur clips its region first,
 * works on a float copy and writes the result back.
 */
#include "storage/annotation_raster.hpp"

#include "storage/annotation_font.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <variant>
#include <vector>

namespace varnolith {
namespace {

// Each component of the six annotation colours times 255, truncated.
constexpr std::array<Rgba8, 6> colours = [] {
    std::array<Rgba8, 6> out{};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const AnnotationColour& c = ANNOTATION_COLOURS[i];
        // Colours are opaque, and a component of 0.5 becomes 127, not 128.
        out[i] = {static_cast<std::uint8_t>(c.red * 255), static_cast<std::uint8_t>(c.green * 255),
                  static_cast<std::uint8_t>(c.blue * 255), 255};
    }
    return out;
}();

// Keeps float-to-integer conversions defined for any coordinate; far beyond every picture.
constexpr float coordinate_limit = 1 << 24;

// Cuts towards zero, so 0.9 and -0.9 both give 0. NaN is tested first because clamp would pass it
// on, and converting it to an integer is undefined.
std::int64_t truncated(float v) {
    if (std::isnan(v)) return 0;
    return static_cast<std::int64_t>(std::clamp(v, -coordinate_limit, coordinate_limit));
}

// Line thickness: the width raised to 1 and truncated.
int thickness(float width) {
    // A width of 2.7 draws as 2, and 0 or NaN as 1. The upper bound keeps the loops over the
    // thickness short.
    return static_cast<int>(std::clamp(std::isnan(width) ? 1.0f : width, 1.0f, 1024.0f));
}

void put(RgbaCanvas c, std::int64_t x, std::int64_t y, Rgba8 colour) {
    if (x < 0 || y < 0 || x >= c.width || y >= c.height) return;
    std::copy(colour.begin(), colour.end(), c.pixels.begin() + (y * c.width + x) * 4);
}

void line(RgbaCanvas c, std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
          Rgba8 colour) {
    // Bresenham's algorithm for every direction: dx is kept positive and dy negative, so one error
    // term serves both axes. From (0,0) to (3,1) the error starts at 2 and the pixels are (0,0),
    // (1,0), (2,1) and (3,1).
    const std::int64_t dx = std::llabs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const std::int64_t dy = -std::llabs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    std::int64_t err = dx + dy;
    for (;;) {
        put(c, x0, y0, colour);
        // Tested after drawing, so both ends are included and a line of zero length still gives
        // one pixel.
        if (x0 == x1 && y0 == y1) return;
        // Both tests below use this value from before the step. When both hold, the move is
        // diagonal.
        const std::int64_t e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void fill(RgbaCanvas c, std::int64_t x0, std::int64_t y0, std::int64_t w, std::int64_t h,
          Rgba8 colour) {
    // Clipping before the loops ties the cost to the canvas and not to the size of the shape.
    const std::int64_t left = std::max<std::int64_t>(x0, 0), top = std::max<std::int64_t>(y0, 0);
    const std::int64_t right = std::min<std::int64_t>(x0 + w, c.width);
    const std::int64_t bottom = std::min<std::int64_t>(y0 + h, c.height);
    for (std::int64_t y = top; y < bottom; ++y)
        for (std::int64_t x = left; x < right; ++x) put(c, x, y, colour);
}

void rectangle_outline(RgbaCanvas c, std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h,
                       Rgba8 colour) {
    // The right and bottom edges are inclusive: x = 10 with w = 5 ends at 14.
    const std::int64_t right = x + w - 1, bottom = y + h - 1;
    line(c, x, y, right, y, colour);
    line(c, x, bottom, right, bottom, colour);
    line(c, x, y, x, bottom, colour);
    line(c, right, y, right, bottom, colour);
}

void draw(RgbaCanvas c, const shape::Rectangle& r, Rgba8 colour) {
    const std::int64_t x0 = truncated(r.min.x), y0 = truncated(r.min.y);
    // The maximum is exclusive: 10.2 to 15.9 gives x0 = 10 and w = 5, columns 10 to 14. An empty
    // or reversed rectangle is drawn one pixel wide.
    const std::int64_t w = std::max<std::int64_t>(truncated(r.max.x) - x0, 1);
    const std::int64_t h = std::max<std::int64_t>(truncated(r.max.y) - y0, 1);
    if (r.filled) return fill(c, x0, y0, w, h, colour);
    // Thickness grows inwards as nested outlines, each inset by one more pixel. The third ring of
    // a 10 by 6 box is 6 by 2.
    for (std::int64_t i = 0; i < thickness(r.width); ++i)
        rectangle_outline(c, x0 + i, y0 + i, std::max<std::int64_t>(w - 2 * i, 1),
                          std::max<std::int64_t>(h - 2 * i, 1), colour);
}

void circle_outline(RgbaCanvas c, std::int64_t cx, std::int64_t cy, std::int64_t r, Rgba8 colour) {
    // The midpoint circle, walked over one eighth and mirrored. For r = 3 the error starts at -2
    // and the offsets are (3,0), (3,1) and (2,2).
    std::int64_t x = r, y = 0, err = 1 - r;
    while (x >= y) {
        // The swapped pair and the four signs together give the eight mirrored points.
        for (auto [px, py] : {std::pair{x, y}, std::pair{y, x}}) {
            put(c, cx + px, cy + py, colour);
            put(c, cx - px, cy + py, colour);
            put(c, cx + px, cy - py, colour);
            put(c, cx - px, cy - py, colour);
        }
        ++y;
        if (err < 0) {
            err += 2 * y + 1;
        } else {
            --x;
            err += 2 * (y - x) + 1;
        }
    }
}

// An ellipse mirrors only across its two axes, so there is no swapped pair as for the circle. An
// offset of 0 draws a pixel twice, which is harmless because put overwrites.
void put4(RgbaCanvas c, std::int64_t cx, std::int64_t cy, std::int64_t x, std::int64_t y,
          Rgba8 colour) {
    put(c, cx + x, cy + y, colour);
    put(c, cx - x, cy + y, colour);
    put(c, cx + x, cy - y, colour);
    put(c, cx - x, cy - y, colour);
}

// The midpoint ellipse algorithm in integers, both regions.
void ellipse_outline(RgbaCanvas c, std::int64_t cx, std::int64_t cy, std::int64_t rx,
                     std::int64_t ry, Rgba8 colour) {
    const std::int64_t rx2 = rx * rx, ry2 = ry * ry;
    std::int64_t x = 0, y = ry;
    // px and py follow 2·ry²·x and 2·rx²·y. While px is smaller, the curve is flatter than 45
    // degrees and x advances on every step; afterwards y does.
    std::int64_t px = 0, py = 2 * rx2 * y;
    // Region 1, scaled by 4 to stay in integers: p = ry² - rx²·ry + rx²/4.
    std::int64_t p = 4 * ry2 - 4 * rx2 * ry + rx2;
    while (px < py) {
        put4(c, cx, cy, x, y, colour);
        ++x;
        px += 2 * ry2;
        // A negative p means the midpoint between the two candidate pixels lies inside the
        // ellipse, so y stays. With rx = 4 and ry = 2, p starts at -96 and the points are (0,2),
        // (1,2), (2,2) and (3,1), with (4,0) left to the second region.
        if (p < 0) {
            p += 4 * (ry2 + px);
        } else {
            --y;
            py -= 2 * rx2;
            p += 4 * (ry2 + px - py);
        }
    }
    // Region 2: p = ry²(x + 1/2)² + rx²(y - 1)² - rx²ry², scaled by 4.
    p = ry2 * (2 * x + 1) * (2 * x + 1) + 4 * rx2 * (y - 1) * (y - 1) - 4 * rx2 * ry2;
    while (y >= 0) {
        put4(c, cx, cy, x, y, colour);
        --y;
        py -= 2 * rx2;
        // Here a positive p means the midpoint lies outside, so x stays and only y moves.
        if (p > 0) {
            p += 4 * (rx2 - py);
        } else {
            ++x;
            px += 2 * ry2;
            p += 4 * (rx2 - py + px);
        }
    }
}

void fill_ellipse(RgbaCanvas c, std::int64_t cx, std::int64_t cy, std::int64_t rx, std::int64_t ry,
                  Rgba8 colour) {
    for (std::int64_t dy = -ry; dy <= ry; ++dy) {
        // ry must be at least 1, which the caller ensures, or this would divide by zero. For rx =
        // 10, ry = 5 and dy = 2, t is 0.84 and half is 9, a run of 19 pixels.
        const double t = 1.0 - static_cast<double>(dy * dy) / static_cast<double>(ry * ry);
        const auto half =
            static_cast<std::int64_t>(static_cast<double>(rx) * std::sqrt(std::max(t, 0.0)));
        line(c, cx - half, cy + dy, cx + half, cy + dy, colour);
    }
}

void draw(RgbaCanvas c, const shape::Ellipse& e, Rgba8 colour) {
    const std::int64_t cx = truncated(e.centre.x), cy = truncated(e.centre.y);
    const std::int64_t rx = truncated(e.radius_x), ry = truncated(e.radius_y);
    // Radii far beyond any picture draw nothing on it; the loops stay short.
    constexpr std::int64_t radius_limit = 1 << 15;  // keeps the midpoint terms in 64 bits
    // At the limit 4·rx²·ry² is 2^62, which still fits a signed 64-bit integer. Zero and negative
    // radii within the limit are raised to 1 below.
    if (std::llabs(rx) > radius_limit || std::llabs(ry) > radius_limit) return;
    if (e.filled)
        return fill_ellipse(c, cx, cy, std::max<std::int64_t>(rx, 1), std::max<std::int64_t>(ry, 1),
                            colour);
    for (std::int64_t i = 0; i < thickness(e.width); ++i) {
        const std::int64_t rxi = std::max<std::int64_t>(rx - i, 1);
        const std::int64_t ryi = std::max<std::int64_t>(ry - i, 1);
        // The choice is made for each ring: a 3 by 2 ellipse of thickness 3 ends with a ring of 1
        // by 1, drawn as a circle.
        if (rxi == ryi)
            circle_outline(c, cx, cy, rxi, colour);
        else
            ellipse_outline(c, cx, cy, rxi, ryi, colour);
    }
}

void draw(RgbaCanvas c, const shape::Arrow& a, Rgba8 colour) {
    // Strokes are 2 · half + 1 lines, so widths 4 and 5 both give five lines and width 1 gives
    // one.
    const int half = thickness(a.width) / 2;
    draw_thick_segment(c, a.start, a.end, colour, half);
    // Adding pi turns the direction back from the tip towards the start; the wings open half a
    // radian to either side. With start and end equal the shaft is not drawn, atan2 gives 0 and
    // the head points right.
    const float angle =
        std::atan2(a.end.y - a.start.y, a.end.x - a.start.x) + std::numbers::pi_v<float>;
    // The head is 15 pixels long up to a width of 2 and grows from there: width 4 gives 30.
    const float head = 15.0f * std::max(a.width * 0.5f, 1.0f);
    for (float side : {-0.5f, 0.5f}) {
        const ImagePoint wing{a.end.x + head * std::cos(angle + side),
                              a.end.y + head * std::sin(angle + side)};
        draw_thick_segment(c, a.end, wing, colour, half);
    }
}

void draw(RgbaCanvas c, const shape::Freehand& f, Rgba8 colour) {
    const int half = thickness(f.width) / 2;
    // Starting at 1 means that no points, or a single one, draw nothing.
    for (std::size_t i = 1; i < f.points.size(); ++i)
        draw_thick_segment(c, f.points[i - 1], f.points[i], colour, half);
}

void blend(RgbaCanvas c, std::int64_t x, std::int64_t y, Rgba8 colour, std::uint8_t coverage) {
    // The bounds are tested before the pointer is formed, since glyphs may reach past any edge.
    if (x < 0 || y < 0 || x >= c.width || y >= c.height) return;
    const float k = static_cast<float>(coverage) / 255.0f;
    std::uint8_t* p = c.pixels.data() + (y * c.width + x) * 4;
    for (std::size_t ch = 0; ch < 4; ++ch) {
        // Alpha moves towards opaque, whatever the colour's own alpha is. Coverage 128 takes a
        // channel from 0 towards 200 to 100, and coverage 255 gives the colour itself.
        const float target = ch == 3 ? 255.0f : static_cast<float>(colour[ch]);
        const float mixed = static_cast<float>(p[ch]) * (1.0f - k) + target * k;
        p[ch] = static_cast<std::uint8_t>(std::clamp(mixed, 0.0f, 255.0f));
    }
}

void draw(RgbaCanvas c, const shape::Text& t, Rgba8 colour, const AnnotationFont* font) {
    const std::int64_t x = truncated(t.position.x), y = truncated(t.position.y);
    if (font) {
        font->render_line(t.text, t.size, x, y,
                          [&](std::int64_t px, std::int64_t py, std::uint8_t coverage) {
                              blend(c, px, py, colour, coverage);
                          });
        return;
    }
    // Without a font each character becomes a solid block. Size 20 gives a step of 12 and blocks
    // 10 wide and 18 high, which leaves a gap of 2.
    const std::int64_t step = truncated(0.6f * t.size);
    const std::int64_t w = std::max<std::int64_t>(step - 2, 1);
    const std::int64_t h = std::max<std::int64_t>(truncated(t.size) - 2, 1);
    std::int64_t left = x;
    for (std::size_t i = 0; i < t.text.size(); ++i) {
        if ((static_cast<unsigned char>(t.text[i]) & 0xC0) == 0x80) continue;  // inside a character
        fill(c, left, y, w, h, colour);
        left += step;
    }
}

// The blur's passes: the kernel is used as it is, each result clamped and truncated, and reads
// beyond an edge take the edge pixel.
float to_channel(float sum) { return std::trunc(std::clamp(sum, 0.0f, 255.0f)); }

// `in` and `out` must be different buffers, because later pixels still read neighbours that have
// already been written. The kernel has an odd length, 2r + 1, with its centre at index r.
void blur_rows(const std::vector<float>& in, std::vector<float>& out, std::int64_t w,
               std::int64_t h, std::span<const float> kernel) {
    const auto r = static_cast<std::int64_t>(kernel.size() / 2);
    for (std::int64_t y = 0; y < h; ++y) {
        const float* src = in.data() + y * w * 4;
        float* dst = out.data() + y * w * 4;
        for (std::int64_t x = 0; x < w; ++x) {
            float sum[4] = {0, 0, 0, 0};
            for (std::int64_t k = -r; k <= r; ++k) {
                const float* s = src + std::clamp<std::int64_t>(x + k, 0, w - 1) * 4;
                const float weight = kernel[static_cast<std::size_t>(k + r)];
                for (int ch = 0; ch < 4; ++ch) sum[ch] += s[ch] * weight;
            }
            for (int ch = 0; ch < 4; ++ch) dst[x * 4 + ch] = to_channel(sum[ch]);
        }
    }
}

// Row by row, so every read runs along memory.
void blur_columns(const std::vector<float>& in, std::vector<float>& out, std::int64_t w,
                  std::int64_t h, std::span<const float> kernel) {
    const auto r = static_cast<std::int64_t>(kernel.size() / 2);
    const std::int64_t row = w * 4;
    // One running sum for each channel of a row. It is cleared for every y, or the row above would
    // leak into the next.
    std::vector<float> sum(static_cast<std::size_t>(row));
    for (std::int64_t y = 0; y < h; ++y) {
        std::fill(sum.begin(), sum.end(), 0.0f);
        for (std::int64_t k = -r; k <= r; ++k) {
            const float* s = in.data() + std::clamp<std::int64_t>(y + k, 0, h - 1) * row;
            const float weight = kernel[static_cast<std::size_t>(k + r)];
            for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += s[i] * weight;
        }
        float* dst = out.data() + y * row;
        for (std::size_t i = 0; i < sum.size(); ++i) dst[i] = to_channel(sum[i]);
    }
}

}  // namespace

std::optional<Rgba8> annotation_pixel_colour(std::uint8_t index) {
    // An unknown index gives no colour, and draw_annotation then leaves the canvas as it is.
    if (index >= colours.size()) return std::nullopt;
    return colours[index];
}

void draw_pixel_line(RgbaCanvas canvas, ImagePoint a, ImagePoint b, Rgba8 colour) {
    line(canvas, truncated(a.x), truncated(a.y), truncated(b.x), truncated(b.y), colour);
}

void draw_thick_segment(RgbaCanvas canvas, ImagePoint a, ImagePoint b, Rgba8 colour, int half) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float length = std::hypot(dx, dy);
    // Written as a negation so that NaN ends here too. A shorter segment has no usable direction,
    // and the division below could be by zero.
    if (!(length >= 0.001f)) return;
    // The unit vector at right angles to the segment. From (0,0) to (10,0) it points along y, so
    // half = 1 draws lines at y = -1, 0 and 1.
    const float nx = -dy / length, ny = dx / length;
    for (int k = -half; k <= half; ++k) {
        const float kf = static_cast<float>(k);
        draw_pixel_line(canvas, {a.x + kf * nx, a.y + kf * ny}, {b.x + kf * nx, b.y + kf * ny},
                        colour);
    }
}

void blur_region(RgbaCanvas canvas, const shape::Blur& blur) {
    // Takes the corners in either order and gives a half-open range within the canvas: 120.7 and
    // -5 on a width of 100 become 0 to 100.
    const auto clip = [](float a, float b, std::uint32_t size) {
        const std::int64_t low = std::max<std::int64_t>(truncated(std::min(a, b)), 0);
        const std::int64_t high =
            std::min<std::int64_t>(std::max<std::int64_t>(truncated(std::max(a, b)), 0), size);
        return std::pair{low, high};
    };
    const auto [x0, x1] = clip(blur.min.x, blur.max.x, canvas.width);
    const auto [y0, y1] = clip(blur.min.y, blur.max.y, canvas.height);
    const float sigma = 10.0f * blur.strength;
    // The negated test stops NaN as well as zero and negative strengths. The bound on sigma limits
    // the kernel to 4001 weights.
    if (x0 >= x1 || y0 >= y1 || !(sigma > 0) || sigma > 1000) return;

    // The kernel reaches two sigma to each side: strength 1 gives sigma 10, r = 20 and 41 weights.
    const auto r = static_cast<std::int64_t>(std::ceil(2.0f * sigma));
    std::vector<float> kernel;
    // This is the integral of the whole Gaussian, and the cut-off weights are not rescaled
    // afterwards. At strength 1 they add up to about 0.96.
    const double norm = static_cast<double>(sigma) * std::sqrt(2.0 * std::numbers::pi);
    for (std::int64_t k = -r; k <= r; ++k)
        kernel.push_back(static_cast<float>(
            std::exp(-static_cast<double>(k * k) / (2.0 * sigma * sigma)) / norm));

    const std::int64_t w = x1 - x0, h = y1 - y0;
    // Blurring a copy of the region alone means that edge pixels repeat the region's own border
    // and nothing around it bleeds in.
    std::vector<float> crop(static_cast<std::size_t>(w * h * 4)), pass(crop.size());
    // `row` is the width of the copy and `stride` that of the canvas, both in channel values;
    // mixing them up would shear the picture.
    const std::int64_t row = w * 4, stride = std::int64_t{canvas.width} * 4;
    std::uint8_t* const region = canvas.pixels.data() + (y0 * canvas.width + x0) * 4;
    for (std::int64_t y = 0; y < h; ++y) {
        const std::uint8_t* from = region + y * stride;
        float* to = crop.data() + y * row;
        for (std::int64_t i = 0; i < row; ++i) to[i] = from[i];
    }
    // Blurring rows and then columns equals the two-dimensional blur apart from rounding, at far
    // less cost. The second pass writes into `crop`, which is read back below.
    blur_rows(crop, pass, w, h, kernel);
    blur_columns(pass, crop, w, h, kernel);
    for (std::int64_t y = 0; y < h; ++y) {
        const float* from = crop.data() + y * row;
        std::uint8_t* to = region + y * stride;
        // to_channel has already cut the values to whole numbers from 0 to 255, so this conversion
        // loses nothing.
        for (std::int64_t i = 0; i < row; ++i) to[i] = static_cast<std::uint8_t>(from[i]);
    }
}

void draw_annotation(RgbaCanvas canvas, const AnnotationShape& shape, const AnnotationFont* font) {
    std::visit(
        [&](const auto& s) {
            using S = std::decay_t<decltype(s)>;
            // Blur is handled before the colour lookup because it uses no colour. The branches are
            // chosen at compile time, since only the draw for text takes a font.
            if constexpr (std::is_same_v<S, shape::Blur>) {
                blur_region(canvas, s);
            } else if (const auto colour = annotation_pixel_colour(s.colour)) {
                if constexpr (std::is_same_v<S, shape::Text>)
                    draw(canvas, s, *colour, font);
                else
                    draw(canvas, s, *colour);
            }
        },
        shape);
}

}  // namespace varnolith
