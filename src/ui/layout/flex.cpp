/*
 * Measures and places the children of rows, columns, containers and stacks. Each layout function
 * narrows the offered limits by the box's own lengths and maxima, lays out the children, settles
 * its own size and places them relative to its top-left corner. flex does this in passes that
 * share one slot per child: least widths, fixed and shrinking children, filling children, then a
 * second layout for children filling across. A child may thus be laid out twice, and its last size
 * is the one used for placing.
 */
#include "ui/layout/flex.hpp"

#include <vector>

#include "ui/block_cache.hpp"

namespace varnolith::ui::layout {
namespace {

float main_of(Axis a, Size s) { return a == Axis::Horizontal ? s.width : s.height; }
float cross_of(Axis a, Size s) { return a == Axis::Horizontal ? s.height : s.width; }
// Inverse of main_of and cross_of: pack(Axis::Vertical, 30, 10) is 10 wide and 30 high.
Size pack(Axis a, float main, float cross) {
    return a == Axis::Horizontal ? Size{main, cross} : Size{cross, main};
}
Length main_len(Axis a, const Item& i) {
    return a == Axis::Horizontal ? i.width_length() : i.height_length();
}
Length cross_len(Axis a, const Item& i) {
    return a == Axis::Horizontal ? i.height_length() : i.width_length();
}

// A fixed width is returned as it is, already including padding. Otherwise content 80 with padding
// 20 and a maximum of 90 gives 90.
float own_min_width(const BoxProps& p, float content) {
    if (p.width.kind() == Length::Kind::Fixed) return p.width.value();
    return std::min(content + p.padding.horizontal(), p.max_width);
}

}  // namespace

// With space 100 and size 40, Center gives 30 and End 60. A size larger than the space gives a
// negative offset.
float align_offset(Alignment alignment, float space, float size) {
    switch (alignment) {
        case Alignment::Start:
            return 0;
        case Alignment::Center:
            return (space - size) / 2;
        case Alignment::End:
            return space - size;
    }
    return 0;
}

Size flex(Axis axis, const Limits& outer, const BoxProps& p, std::span<Item* const> children) {
    // Maxima come before the lengths, so a fixed width is clamped to them: 300 under a maximum of
    // 200 becomes 200.
    const Limits limits =
        outer.max_width(p.max_width).max_height(p.max_height).width(p.width).height(p.height);
    const Limits inner = limits.shrink(p.padding);
    const std::size_t n = children.size();
    // The guard matters for n == 0, where the unsigned n - 1 would wrap round.
    const float total_spacing = n > 1 ? p.spacing * float(n - 1) : 0;
    const float max_cross = cross_of(axis, inner.max);
    const Length own_main = axis == Axis::Horizontal ? p.width : p.height;
    const Length own_cross = axis == Axis::Horizontal ? p.height : p.width;

    // Scratch per child; a long list re-laid on every pass reuses the blocks of the last one.
    struct Slot {
        Size size{};
        float main_limit = 0, main_min = 0;
    };
    std::vector<Slot, detail::CachingAllocator<Slot>> slots(n);
    float available = main_of(axis, inner.max) - total_spacing;
    float fill_sum = 0;
    float cross = 0;

    // Across a row every child keeps its least width: an earlier child gets only what leaves the
    // later ones (and the filling ones) theirs.
    float reserved = 0;
    if (axis == Axis::Horizontal) {
        for (std::size_t i = 0; i < n; ++i) {
            slots[i].main_min = children[i]->min_width();
            reserved += slots[i].main_min;
        }
        // Least widths of 120 and 100 do not fit into 200, so both fall back to their word widths.
        // `reserved` starts again from 0.
        if (reserved > available + 0.5f) {  // sums in another order may differ by rounding
            reserved = 0;
            for (std::size_t i = 0; i < n; ++i) {
                slots[i].main_min = children[i]->word_min_width();
                reserved += slots[i].main_min;
            }
        }
    }

    // Fixed and shrinking children first: what they take is gone for the filling ones.
    for (std::size_t i = 0; i < n; ++i) {
        if (main_len(axis, *children[i]).is_fill()) {
            fill_sum += main_len(axis, *children[i]).fill_factor();
            continue;
        }
        // A child's own minimum is released first, so `reserved` covers only the others. With 200
        // available and minimums 50, 60 and a filling 40, the first may take up to 100; if it
        // takes 80, the second may take up to 80.
        reserved -= slots[i].main_min;
        slots[i].main_limit = std::max(slots[i].main_min, available - reserved);
        slots[i].size =
            children[i]->layout(Limits::loose(pack(axis, slots[i].main_limit, max_cross)));
        available -= main_of(axis, slots[i].size);
        cross = std::max(cross, cross_of(axis, slots[i].size));
    }
    // A shrinking box gives its filling children nothing beyond what they need.
    const float remaining = own_main.kind() == Length::Kind::Shrink ? 0 : std::max(0.0f, available);
    for (std::size_t i = 0; i < n; ++i) {
        const float factor = main_len(axis, *children[i]).fill_factor();
        if (factor == 0) continue;
        // With 300 remaining, factors 1 and 2 get 100 and 200. In a row a share never drops below
        // the child's least width.
        slots[i].main_limit = remaining == unbounded
                                  ? unbounded
                                  : std::max(slots[i].main_min, remaining * factor / fill_sum);
        // Minimum equals maximum, which stretches the child to its share; on an unbounded axis its
        // content decides.
        slots[i].main_min = slots[i].main_limit == unbounded ? 0 : slots[i].main_limit;
        slots[i].size = children[i]->layout(
            {pack(axis, slots[i].main_min, 0), pack(axis, slots[i].main_limit, max_cross)});
        cross = std::max(cross, cross_of(axis, slots[i].size));
    }
    // A box that shrinks across gives its cross-filling children the size of the others.
    if (own_cross.kind() == Length::Kind::Shrink) {
        float others = 0;
        bool some_fill = false;
        for (std::size_t i = 0; i < n; ++i) {
            if (cross_len(axis, *children[i]).is_fill())
                some_fill = true;
            else
                others = std::max(others, cross_of(axis, slots[i].size));
        }
        if (some_fill) {
            // Drops the earlier maximum, which filling children may have raised to the full limit:
            // beside a label 20 high, a divider offered 500 is laid out again at 20.
            cross = others;
            for (std::size_t i = 0; i < n; ++i) {
                if (!cross_len(axis, *children[i]).is_fill()) continue;
                slots[i].size = children[i]->layout(
                    {pack(axis, slots[i].main_min, 0), pack(axis, slots[i].main_limit, cross)});
            }
        }
    }

    float main = 0;
    for (std::size_t i = 0; i < n; ++i) main += main_of(axis, slots[i].size);
    main += total_spacing;
    // Sizes here exclude padding, which the return adds back: a fixed 100 with padding 20 resolves
    // to 80 and returns 100.
    const Size own = inner.resolve(p.width, p.height, pack(axis, main, cross));
    const float cross_space = cross_of(axis, own);
    // Alignment acts across the axis only; along it, children are packed from the start.
    const Alignment cross_align = axis == Axis::Horizontal ? p.align_y : p.align_x;

    float at = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0) at += p.spacing;
        const float c = align_offset(cross_align, cross_space, cross_of(axis, slots[i].size));
        const Size pos = pack(axis, at, c);
        children[i]->place({p.padding.left + pos.width, p.padding.top + pos.height});
        at += main_of(axis, slots[i].size);
    }
    return {own.width + p.padding.horizontal(), own.height + p.padding.vertical()};
}

// Row minimums 40 and 60 with spacing 5 and padding 20 give 125; a column gives 80.
float flex_min_width(Axis axis, const BoxProps& p, std::span<Item* const> children) {
    if (p.width.kind() == Length::Kind::Fixed) return p.width.value();
    float content = 0;
    for (Item* child : children)
        content = axis == Axis::Horizontal ? content + child->min_width()
                                           : std::max(content, child->min_width());
    if (axis == Axis::Horizontal && children.size() > 1)
        content += p.spacing * float(children.size() - 1);
    return own_min_width(p, content);
}

// Testing for a fixed width first avoids asking the content for its minimum.
float container_min_width(const BoxProps& p, Item& content) {
    if (p.width.kind() == Length::Kind::Fixed) return p.width.value();
    return own_min_width(p, content.min_width());
}

Size container(const Limits& outer, const BoxProps& p, Item& content) {
    const Limits limits =
        outer.max_width(p.max_width).max_height(p.max_height).width(p.width).height(p.height);
    const Limits inner = limits.shrink(p.padding);
    // Loose limits let the child be smaller than the box, leaving room for alignment.
    const Size child = content.layout(inner.loose());
    const Size own = inner.resolve(p.width, p.height, child);
    content.place({p.padding.left + align_offset(p.align_x, own.width, child.width),
                   p.padding.top + align_offset(p.align_y, own.height, child.height)});
    return {own.width + p.padding.horizontal(), own.height + p.padding.vertical()};
}

// Padding, spacing and alignment are not read; all layers start at the top-left corner.
Size stack(const Limits& outer, const BoxProps& p, std::span<Item* const> layers) {
    const Limits limits =
        outer.max_width(p.max_width).max_height(p.max_height).width(p.width).height(p.height);
    if (layers.empty()) return limits.resolve(p.width, p.height, {});
    const Size base = layers[0]->layout(limits);
    layers[0]->place({});
    const Size own = limits.resolve(p.width, p.height, base);
    for (std::size_t i = 1; i < layers.size(); ++i) {
        // The returned size is ignored, so later layers cannot enlarge the stack.
        layers[i]->layout(Limits::loose(own));
        layers[i]->place({});
    }
    return own;
}

}  // namespace varnolith::ui::layout
