/*
 * Lets layout tests call the layout functions on bare boxes, without any widgets. A TestBox hands
 * its props and children to the function for its kind, and the outcome stays in size and position
 * for the test to read. Trees are built with leaf, box and add before layout is called on the
 * root.
 */
#pragma once

// A plain box tree for layout tests: rows, wrapping rows, columns, containers and leaves with a
// fixed content size.

#include <cmath>
#include <memory>
#include <vector>

#include "ui/layout/flex.hpp"
#include "ui/layout/wrap.hpp"

namespace varnolith::ui::test {

struct TestBox final : layout::Item {
    enum class Kind { Leaf, Row, WrappingRow, Column, Container } kind = Kind::Leaf;
    layout::BoxProps props;
    // Read for leaves only; the other kinds get their size from their children and props.
    Size content{};
    // A leaf whose content flows like text: narrower than its content, it takes more lines.
    bool flows = false;
    // A leaf's least width (a text's widest word); fixed leaves take their width.
    float least = 0;
    std::vector<std::unique_ptr<TestBox>> children;
    Point position{};
    Size size{};

    Length width_length() const override { return props.width; }
    Length height_length() const override { return props.height; }
    void place(Point p) override { position = p; }
    // A wrapping row is measured as a column is, because it can put each child on a line of its
    // own. A leaf of fixed width cannot give way, so its width is also its least.
    float min_width() override {
        std::vector<layout::Item*> items;
        // The layout functions get borrowed pointers; children remains the owner, and the list is
        // rebuilt on each call.
        for (auto& c : children) items.push_back(c.get());
        switch (kind) {
            case Kind::Leaf:
                return props.width.kind() == Length::Kind::Fixed ? props.width.value() : least;
            case Kind::Row:
                return layout::flex_min_width(layout::Axis::Horizontal, props, items);
            case Kind::WrappingRow:
            case Kind::Column:
                return layout::flex_min_width(layout::Axis::Vertical, props, items);
            case Kind::Container:
                // A container needs a child before it is measured or laid out: at(0) throws
                // without one, and further children are ignored.
                return layout::container_min_width(props, *items.at(0));
        }
        return 0;
    }
    Size layout(const layout::Limits& limits) override {
        std::vector<layout::Item*> items;
        for (auto& c : children) items.push_back(c.get());
        switch (kind) {
            case Kind::Leaf:
                size = layout::leaf(limits, props.width, props.height, intrinsic(limits));
                break;
            case Kind::Row:
                size = layout::flex(layout::Axis::Horizontal, limits, props, items);
                break;
            case Kind::WrappingRow:
                size = layout::wrap(limits, props, items);
                break;
            case Kind::Column:
                size = layout::flex(layout::Axis::Vertical, limits, props, items);
                break;
            case Kind::Container:
                size = layout::container(limits, props, *items.at(0));
                break;
        }
        return size;
    }
    // Returns the added child, not this box, so a chained add goes one level deeper. The reference
    // survives later adds because each box has its own allocation.
    TestBox& add(std::unique_ptr<TestBox> child) {
        children.push_back(std::move(child));
        return *children.back();
    }

private:
    Size intrinsic(const layout::Limits& limits) const {
        // Flowing content wider than the limit takes the full width and as many lines as it needs:
        // 100 x 10 within 40 makes ceil(2.5) = 3 lines, so 40 x 30.
        if (!flows || content.width <= limits.max.width) return content;
        const float lines = std::ceil(content.width / limits.max.width);
        return {limits.max.width, content.height * lines};
    }
};

// Flowing and a least width are off by default; a test sets them on the result.
inline std::unique_ptr<TestBox> leaf(Length w, Length h, Size content = {}) {
    auto b = std::make_unique<TestBox>();
    b->props.width = w;
    b->props.height = h;
    b->content = content;
    return b;
}
inline std::unique_ptr<TestBox> box(TestBox::Kind kind, layout::BoxProps props) {
    auto b = std::make_unique<TestBox>();
    b->kind = kind;
    b->props = props;
    return b;
}

}  // namespace varnolith::ui::test
