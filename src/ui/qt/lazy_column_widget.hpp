#pragma once

// A column that keeps live widgets only for the rows near what can be seen. Its size, and every
// row's place, come from the rows' heights; which rows are built is decided once the whole tree
// is placed (and again after each scroll), from where the enclosing scrollable or the window
// shows the column.

#include <utility>

#include "ui/layout/row_offsets.hpp"
#include "ui/qt/node_widget.hpp"

namespace varnolith::ui::qt {

class LazyColumnWidget final : public NodeWidget {
public:
    LazyColumnWidget(Surface& surface, QWidget* parent);
    ~LazyColumnWidget() override;

    NodeList& child_nodes() override { return built_; }
    // Builds the rows within a viewport's height of the visible part, drops the others.
    void update_rows();
    // The rows that have live widgets.
    layout::RowRange built() const { return {first_, first_ + built_.size()}; }

protected:
    Size measure(const layout::Limits& limits) override;
    bool layout_changed(const Node& prev, const Node& next) const override;
    void on_apply(const Node* prev) override;

private:
    // The stretch [from, to) of the rows, measured from the first row's top, to keep built.
    std::pair<float, float> wanted_window() const;
    void lay_out_row(NodeWidget& row, std::size_t index);

    layout::RowOffsets rows_;
    std::size_t first_ = 0;
    NodeList built_;
    // What the last update kept built, so that a new pass builds the same stretch.
    float window_from_ = 0, window_to_ = 0;
    float row_width_ = 0;    // the width rows are laid out within
    float cross_space_ = 0;  // the width rows are aligned in
};

}  // namespace varnolith::ui::qt
