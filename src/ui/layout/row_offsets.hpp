#pragma once

// Where the rows of a lazy column lie, from their heights alone: the same places a column gives
// the same rows, found for any stretch of the list without building them.

#include <cstddef>
#include <functional>
#include <vector>

namespace varnolith::ui::layout {

// The rows [first, last).
struct RowRange {
    std::size_t first = 0, last = 0;
    std::size_t size() const { return last - first; }
    bool contains(std::size_t i) const { return i >= first && i < last; }
    friend bool operator==(const RowRange&, const RowRange&) = default;
};

class RowOffsets {
public:
    // `count` rows of `height_of(i)` with `spacing` between them. A negative or NaN height counts
    // as 0, so the rows always lie in order.
    void assign(std::size_t count, const std::function<float(std::size_t)>& height_of,
                float spacing);

    std::size_t count() const { return heights_.size(); }
    // Row i's top, measured from the first row's top.
    float top(std::size_t i) const { return tops_[i]; }
    float height(std::size_t i) const { return heights_[i]; }
    // Every row and the spacing between them.
    float total() const { return total_; }
    // The rows that reach into [from, to): the first whose bottom lies below `from` up to the
    // first whose top lies at or below `to`.
    RowRange rows_in(float from, float to) const;

private:
    std::vector<float> tops_, heights_;
    float total_ = 0;
};

}  // namespace varnolith::ui::layout
