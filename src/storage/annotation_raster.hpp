#pragma once

// Burns annotation shapes into an RGBA picture with fixed raster rules: one-pixel Bresenham
// lines, thick strokes as parallel offset lines, outlines that grow inwards, an unnormalised
// Gaussian blur and text blended by glyph coverage. Everything is clipped to the picture.

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "models/annotation.hpp"

namespace varnolith {

class AnnotationFont;

// Rows top to bottom, 4 bytes a pixel; `pixels` holds at least width * height * 4 bytes.
struct RgbaCanvas {
    std::uint32_t width = 0, height = 0;
    std::span<std::uint8_t> pixels;
};

using Rgba8 = std::array<std::uint8_t, 4>;

// The annotation colour of a shape's index; none above the six colours.
std::optional<Rgba8> annotation_pixel_colour(std::uint8_t index);

// Draws the shape over what is there. Without a font, text comes out as one block a character.
void draw_annotation(RgbaCanvas canvas, const AnnotationShape& shape, const AnnotationFont* font);

// Bresenham between the points truncated towards zero; each pixel inside is replaced.
void draw_pixel_line(RgbaCanvas canvas, ImagePoint a, ImagePoint b, Rgba8 colour);

// One-pixel lines from a + k·n to b + k·n for k = -half .. half, n the unit normal.
void draw_thick_segment(RgbaCanvas canvas, ImagePoint a, ImagePoint b, Rgba8 colour, int half);

// The part of the region inside the picture, blurred with a Gaussian of sigma 10 * strength.
void blur_region(RgbaCanvas canvas, const shape::Blur& blur);

}  // namespace varnolith
