#include "ui/layout/wrap.hpp"

#include <algorithm>
#include <vector>

#include "ui/block_cache.hpp"

namespace varnolith::ui::layout {

Size wrap(const Limits& outer, const BoxProps& p, std::span<Item* const> children) {
    const Limits limits =
        outer.max_width(p.max_width).max_height(p.max_height).width(p.width).height(p.height);
    const Limits inner = limits.shrink(p.padding);
    const float line_max = inner.max.width;

    struct Line {
        std::size_t first = 0, end = 0;
        float width = 0, height = 0;
    };
    std::vector<Size, detail::CachingAllocator<Size>> sizes(children.size());
    std::vector<Line, detail::CachingAllocator<Line>> lines;
    // Every child may take the whole line, as a flex item that may shrink to its container: one
    // wider than the line is limited to its width (a text wraps inside it, a fixed width is cut
    // to it) and stands on a line of its own, so nothing is drawn outside the row.
    const Limits child_limits = inner.loose();
    for (std::size_t i = 0; i < children.size(); ++i) {
        sizes[i] = children[i]->layout(child_limits);
        const bool starts_line =
            lines.empty() || (lines.back().end > lines.back().first &&
                              lines.back().width + p.spacing + sizes[i].width > line_max);
        if (starts_line) lines.push_back({i, i, 0, 0});
        Line& line = lines.back();
        line.width += (line.end > line.first ? p.spacing : 0) + sizes[i].width;
        line.height = std::max(line.height, sizes[i].height);
        line.end = i + 1;
    }

    Size content{};
    for (const Line& line : lines) {
        content.width = std::max(content.width, line.width);
        content.height += line.height;
    }
    if (lines.size() > 1) content.height += p.spacing * float(lines.size() - 1);
    const Size own = inner.resolve(p.width, p.height, content);

    float y = 0;
    for (const Line& line : lines) {
        float x = align_offset(p.align_x, own.width, line.width);
        for (std::size_t i = line.first; i < line.end; ++i) {
            const float dy = align_offset(p.align_y, line.height, sizes[i].height);
            children[i]->place({p.padding.left + x, p.padding.top + y + dy});
            x += sizes[i].width + p.spacing;
        }
        y += line.height + p.spacing;
    }
    return {own.width + p.padding.horizontal(), own.height + p.padding.vertical()};
}

}  // namespace varnolith::ui::layout
