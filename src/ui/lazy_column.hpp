#pragma once

// A column of many rows that builds only those near the viewport. Included by element.hpp.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "ui/widget_builder.hpp"

namespace varnolith::ui {

// `count` rows; `height_of(i)` is row i's exact height, `build(i)` its element. Layout calls
// `build` only for the rows within a viewport's height of what the enclosing scrollable (else the
// window) shows; the others are empty space of their height, so sizes, scroll offsets and scroll
// bars are those of the full column. Each row is laid out at its given height and the column's
// width (it fills across, as a column of filling rows does). The functions are values the view
// hands over: they must capture what they read (a shared_ptr to const data, say), since the
// renderer calls them after the view has returned, while scrolling.
template <class M>
class LazyColumn : public TypedBuilder<LazyColumn<M>, M> {
public:
    using Self = LazyColumn<M>;
    template <class H, class B>
    requires std::invocable<const H&, std::size_t> && std::invocable<const B&, std::size_t>
    LazyColumn(std::size_t count, H height_of, B build)
        : TypedBuilder<LazyColumn<M>, M>(Kind::LazyColumn) {
        Node& n = this->mut();
        n.props = Box<LazyColumnProps>(LazyColumnProps{
            .count = count,
            .height_of = [h = std::move(height_of)](std::size_t i) { return float(h(i)); },
            .build = [b = std::move(build)](
                         std::size_t i) { return detail::adopt(Element<M>(b(i)).take()); }});
        n.width = Fill;
    }
    VARNOLITH_UI_SETTER(spacing, float, n.spacing = value)
    // A value that changes whenever a row or a height may have (a revision counter or a digest of
    // the data): a pass with the same version leaves the rows alone without calling anything.
    VARNOLITH_UI_SETTER(version, std::uint64_t,
                        this->template props<LazyColumnProps>().version = value)
};

template <class M, class H, class B>
LazyColumn<M> lazy_column(std::size_t count, H height_of, B build) {
    return LazyColumn<M>(count, std::move(height_of), std::move(build));
}

}  // namespace varnolith::ui
