#pragma once

// The minimum and maximum size a parent offers a child, with iced's operations on them.

#include <algorithm>

#include "ui/length.hpp"

namespace varnolith::ui::layout {

struct Limits {
    Size min{};
    Size max{unbounded, unbounded};

    static Limits loose(Size max) { return {{}, max}; }
    Limits loose() const { return {{}, max}; }

    Limits max_width(float w) const {
        Limits l = *this;
        l.max.width = std::min(l.max.width, w);
        l.min.width = std::min(l.min.width, l.max.width);
        return l;
    }
    Limits max_height(float h) const {
        Limits l = *this;
        l.max.height = std::min(l.max.height, h);
        l.min.height = std::min(l.min.height, l.max.height);
        return l;
    }
    // A fixed length pins both bounds; other lengths leave them.
    Limits width(Length w) const {
        Limits l = *this;
        if (w.kind() == Length::Kind::Fixed)
            l.min.width = l.max.width = std::clamp(w.value(), min.width, max.width);
        return l;
    }
    Limits height(Length h) const {
        Limits l = *this;
        if (h.kind() == Length::Kind::Fixed)
            l.min.height = l.max.height = std::clamp(h.value(), min.height, max.height);
        return l;
    }
    Limits shrink(const Padding& p) const {
        return {
            {std::max(0.0f, min.width - p.horizontal()), std::max(0.0f, min.height - p.vertical())},
            {std::max(0.0f, max.width - p.horizontal()),
             std::max(0.0f, max.height - p.vertical())}};
    }
    // The size a box of these lengths takes, given what its content needs.
    Size resolve(Length w, Length h, Size intrinsic) const {
        return {resolve_axis(w, intrinsic.width, min.width, max.width),
                resolve_axis(h, intrinsic.height, min.height, max.height)};
    }

    static float resolve_axis(Length l, float intrinsic, float lo, float hi) {
        switch (l.kind()) {
            case Length::Kind::Fill:
            case Length::Kind::FillPortion:
                // Filling an unbounded axis (inside a scrollable) falls back to the content.
                return hi == unbounded ? std::max(intrinsic, lo) : hi;
            case Length::Kind::Fixed:
                return std::clamp(l.value(), lo, std::max(lo, hi));
            case Length::Kind::Shrink:
                return std::clamp(intrinsic, lo, std::max(lo, hi));
        }
        return intrinsic;
    }
};

}  // namespace varnolith::ui::layout
