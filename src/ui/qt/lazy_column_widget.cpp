#include "ui/qt/lazy_column_widget.hpp"

#include <utility>
#include <vector>

#include "ui/qt/reconciler.hpp"
#include "ui/qt/scrollable_widget.hpp"
#include "ui/qt/surface.hpp"

namespace varnolith::ui::qt {
namespace {

// Whether the rows of `next` are those of `prev`: the view said so with an unchanged version.
bool same_rows(const Node& prev, const Node& next) {
    const auto &a = prev.get<LazyColumnProps>(), &b = next.get<LazyColumnProps>();
    return a.version != 0 && a.version == b.version && a.count == b.count;
}

}  // namespace

LazyColumnWidget::LazyColumnWidget(Surface& surface, QWidget* parent)
    : NodeWidget(surface, parent) {
    surface_.watch_lazy(this, true);
}

LazyColumnWidget::~LazyColumnWidget() { surface_.watch_lazy(this, false); }

bool LazyColumnWidget::layout_changed(const Node& prev, const Node& next) const {
    return !same_rows(prev, next);
}

void LazyColumnWidget::on_apply(const Node* prev) {
    const auto& p = node_->get<LazyColumnProps>();
    rows_.assign(p.count, p.height_of, node_->spacing);
    if (prev && same_rows(*prev, *node_)) return;  // the nodes built stay what they were
    // The stretch the last update kept, now of these rows: rows whose keys stay in it keep their
    // widgets and state.
    const layout::RowRange range = rows_.rows_in(window_from_, window_to_);
    NodeList nodes;
    nodes.reserve(range.size());
    for (std::size_t i = range.first; i < range.last; ++i) nodes.push_back(p.build(i));
    built_ = std::move(nodes);
    first_ = range.first;
}

Size LazyColumnWidget::measure(const layout::Limits& limits) {
    const Node& n = *node_;
    const layout::Limits inner = limits.max_width(n.max_width)
                                     .max_height(n.max_height)
                                     .width(n.width)
                                     .height(n.height)
                                     .shrink(n.padding);
    row_width_ = inner.max.width;
    // As wide as it may be: the widest row is not known without building every row.
    const float widest = inner.max.width == unbounded ? 0 : inner.max.width;
    const Size own = inner.resolve(n.width, n.height, {widest, rows_.total()});
    cross_space_ = own.width;
    for (std::size_t k = 0; k < kids().size(); ++k) lay_out_row(*kids()[k], first_ + k);
    return {own.width + n.padding.horizontal(), own.height + n.padding.vertical()};
}

// At its given height whatever it holds, so that every row below stays where the heights say.
void LazyColumnWidget::lay_out_row(NodeWidget& row, std::size_t index) {
    const float h = rows_.height(index);
    const Size s = row.layout({{0, h}, {row_width_, h}});
    row.place({node_->padding.left + layout::align_offset(node_->align_x, cross_space_, s.width),
               node_->padding.top + rows_.top(index)});
}

std::pair<float, float> LazyColumnWidget::wanted_window() const {
    const QWidget* view = &surface_;
    for (const QWidget* w = parentWidget(); w && w != &surface_; w = w->parentWidget()) {
        const auto* s = dynamic_cast<const ScrollableWidget*>(w);
        if (s && s->scrolls_vertically()) {
            view = s;
            break;
        }
    }
    const QRect seen = QRect(view->mapTo(&surface_, QPoint(0, 0)), view->size()) & surface_.rect();
    if (seen.isEmpty()) return {0, 0};
    const float top = float(mapFrom(&surface_, seen.topLeft()).y()) - node_->padding.top;
    const float page = float(seen.height());
    return {top - page, top + 2 * page};
}

void LazyColumnWidget::update_rows() {
    std::tie(window_from_, window_to_) = wanted_window();
    const layout::RowRange want = rows_.rows_in(window_from_, window_to_);
    const layout::RowRange have = built();
    if (want == have) return;
    const auto& build = node_->get<LazyColumnProps>().build;
    std::vector<NodeWidget*>& old = kids();
    std::vector<NodeWidget*> leaving;
    for (std::size_t k = 0; k < old.size(); ++k)
        if (!want.contains(have.first + k)) leaving.push_back(old[k]);
    std::vector<NodeWidget*> widgets;
    NodeList nodes;
    widgets.reserve(want.size());
    nodes.reserve(want.size());
    std::size_t from = 0;
    for (std::size_t i = want.first; i < want.last; ++i) {
        if (have.contains(i)) {
            widgets.push_back(old[i - have.first]);
            nodes.push_back(std::move(built_[i - have.first]));
            continue;
        }
        NodePtr node = build(i);
        NodeWidget* spare = take_spare(leaving, from, node->kind);
        NodeWidget* row =
            spare ? reuse(surface_, *spare, node) : build_widget(surface_, this, node);
        // Laid out here and now, and snapped below: nothing else about the column changes.
        lay_out_row(*row, i);
        widgets.push_back(row);
        nodes.push_back(std::move(node));
    }
    for (NodeWidget* gone : leaving) delete gone;
    old = std::move(widgets);
    built_ = std::move(nodes);
    first_ = want.first;
    snap_kids();
}

}  // namespace varnolith::ui::qt
