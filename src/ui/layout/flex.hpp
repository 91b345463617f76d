#pragma once

// Iced's layout rules for rows, columns, containers and stacks, over any tree of items: the
// renderer's widgets in the application, plain boxes in tests.

#include <span>

#include "ui/layout/limits.hpp"

namespace varnolith::ui::layout {

// One node of the tree being laid out.
class Item {
public:
    virtual Length width_length() const = 0;
    virtual Length height_length() const = 0;
    // Lays out the item's own subtree inside `limits` and returns the item's size.
    virtual Size layout(const Limits& limits) = 0;
    // Places the item relative to its parent's top-left corner.
    virtual void place(Point position) = 0;
    // The narrowest the item can be without breaking a word or a label: a row never gives a
    // child less, so what may give way is what cuts or fills.
    virtual float min_width() = 0;
    // The narrowest without breaking a word: a row too narrow for every label whole lets
    // labels wrap between words before it breaks one.
    virtual float word_min_width() { return min_width(); }

protected:
    ~Item() = default;
};

enum class Axis { Horizontal, Vertical };

struct BoxProps {
    Length width = Shrink, height = Shrink;
    Padding padding{};
    float spacing = 0;
    float max_width = unbounded, max_height = unbounded;
    Alignment align_x = Alignment::Start, align_y = Alignment::Start;
};

// A row (horizontal) or column (vertical): spacing stands between all children, also empty ones;
// fixed and shrinking children are laid out first, filling ones share what remains by factor.
Size flex(Axis axis, const Limits& limits, const BoxProps& props, std::span<Item* const> children);

// One child inside the padding, aligned inside the box; max width/height bound the box.
Size container(const Limits& limits, const BoxProps& props, Item& content);

// The first layer sizes the stack; the others are laid out inside that size.
Size stack(const Limits& limits, const BoxProps& props, std::span<Item* const> layers);

// A leaf of the given lengths whose content needs `intrinsic`.
inline Size leaf(const Limits& limits, Length w, Length h, Size intrinsic) {
    return limits.width(w).height(h).resolve(w, h, intrinsic);
}

float align_offset(Alignment alignment, float space, float size);

// The narrowest a row, column or container can be: its fixed width, else its children's least
// widths (side by side or the widest) with padding and spacing, never above its max width.
float flex_min_width(Axis axis, const BoxProps& props, std::span<Item* const> children);
float container_min_width(const BoxProps& props, Item& content);

}  // namespace varnolith::ui::layout
