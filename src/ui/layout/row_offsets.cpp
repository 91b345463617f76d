#include "ui/layout/row_offsets.hpp"

#include <algorithm>
#include <cmath>

namespace varnolith::ui::layout {

void RowOffsets::assign(std::size_t count, const std::function<float(std::size_t)>& height_of,
                        float spacing) {
    tops_.resize(count);
    heights_.resize(count);
    // The sums a column takes, in its order, so that every place matches it to the bit.
    float at = 0, sum = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const float h = height_of(i);
        heights_[i] = std::isnan(h) || h < 0 ? 0 : h;
        if (i > 0) at += spacing;
        tops_[i] = at;
        at += heights_[i];
        sum += heights_[i];
    }
    total_ = sum + (count > 1 ? spacing * float(count - 1) : 0);
}

RowRange RowOffsets::rows_in(float from, float to) const {
    if (!(from < to)) return {};
    const std::size_t n = count();
    // Tops and bottoms both rise with the index when no height or spacing is negative.
    std::size_t lo = 0, hi = n;
    while (lo < hi) {  // the first row whose bottom is below `from`
        const std::size_t mid = lo + (hi - lo) / 2;
        if (tops_[mid] + heights_[mid] > from)
            hi = mid;
        else
            lo = mid + 1;
    }
    const std::size_t first = lo;
    const auto past = std::lower_bound(tops_.begin() + std::ptrdiff_t(first), tops_.end(), to);
    return {first, std::size_t(past - tops_.begin())};
}

}  // namespace varnolith::ui::layout
