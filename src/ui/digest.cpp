#include "ui/digest.hpp"

#include <bit>
#include <cstring>
#include <functional>
#include <optional>
#include <string_view>

namespace varnolith::ui {
namespace {

// Mixes two 64-bit words at a time with a folded 128-bit product, as wyhash does: a handful of
// instructions per 16 bytes, and every input bit reaches every output bit.
std::uint64_t mum(std::uint64_t a, std::uint64_t b) {
    using U128 = unsigned __int128;
    const U128 r = U128(a) * U128(b);
    return std::uint64_t(r) ^ std::uint64_t(r >> 64);
}
constexpr std::uint64_t k0 = 0xa0761d6478bd642fULL, k1 = 0xe7037ed1a0b428dbULL;

std::uint64_t load8(const char* p) {
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}
std::uint64_t load4(const char* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
// The last 0..8 bytes without a byte-wise copy: two overlapping words, or three single bytes (the
// length is hashed too, so overlaps cannot make two texts alike).
std::uint64_t load_tail(const char* p, std::size_t n) {
    if (n >= 4) return load4(p) << 32 | load4(p + n - 4);
    if (n == 0) return 0;
    const auto byte = [p](std::size_t i) {
        return std::uint64_t(static_cast<unsigned char>(p[i]));
    };
    return byte(0) << 16 | byte(n / 2) << 8 | byte(n - 1);
}

// Seeded with the hash so far, so that a text costs no extra mixing step of its own.
std::uint64_t hash_text(std::string_view s, std::uint64_t seed) {
    const char* p = s.data();
    std::size_t n = s.size();
    std::uint64_t h = seed ^ k1 ^ n;
    for (; n > 16; p += 16, n -= 16) h = mum(load8(p) ^ k0, load8(p + 8) ^ h);
    if (n <= 8) return mum(load_tail(p, n) ^ k0, h);
    return mum(load8(p) ^ k0, load_tail(p + 8, n - 8) ^ h);
}

// The bits as they are: a -0 where another pass has 0 only costs that subtree a fresh look.
std::uint64_t bits(float f) { return std::bit_cast<std::uint32_t>(f); }
std::uint64_t pair(float a, float b) { return bits(a) << 32 | bits(b); }

class Hasher {
public:
    void words(std::uint64_t a, std::uint64_t b) { h_ = mum(a ^ k0, b ^ h_ ^ k1); }
    void text(std::string_view s) { h_ = hash_text(s, h_); }
    void color(const std::optional<Color>& c) {
        if (!c) return words(0, 0);
        words(pair(c->r, c->g), pair(c->b, c->a) ^ 1);
    }
    static std::uint64_t font(Font f) {
        return std::uint64_t(f.family) | std::uint64_t(f.bold) << 8 | std::uint64_t(f.italic) << 9;
    }
    // A style function: none (0), a plain function (its address), or one that cannot be
    // compared.
    template <class R, class... A>
    std::uint64_t function(const std::function<R(A...)>& f) {
        if (!f) return 0;
        using Plain = R (*)(A...);
        if (const Plain* p = f.template target<Plain>())
            return reinterpret_cast<std::uintptr_t>(*p);
        marks |= digest_mark::opaque;
        return 1;
    }
    template <class F>
    std::uint64_t function(const Rare<F>& f) {
        return f ? function(*f) : 0;
    }
    // Messages are compared, not hashed: their type goes in, the mark says to compare them.
    std::uint64_t message(const AnyMessage& m) {
        if (m.has_value()) marks |= digest_mark::messages;
        return reinterpret_cast<std::uintptr_t>(m.type());
    }

    std::uint64_t value() const { return (h_ & ~digest_mark::all) | digest_mark::taken | marks; }
    std::uint64_t marks = 0;

private:
    std::uint64_t h_ = 0;
};

void hash_props(Hasher& h, const Node& n) {
    switch (n.kind) {
        case Kind::Column:
        case Kind::Row:
        case Kind::WrappingRow:
        case Kind::Stack:
        case Kind::Space:
            return;
        case Kind::Text: {
            const auto& p = n.get<TextProps>();
            h.text(p.content);
            h.words(pair(p.size, p.line_height), Hasher::font(p.font) |
                                                     std::uint64_t(p.wrapping) << 16 |
                                                     std::uint64_t(p.align) << 24);
            if (p.color || p.style) {
                h.color(p.color);
                h.words(h.function(p.style), 2);
            }
            return;
        }
        case Kind::RichText: {
            const auto& p = n.get<RichTextProps>();
            h.words(pair(p.size, p.line_height), Hasher::font(p.font) | p.spans.size() << 16);
            for (const Span& s : p.spans) {
                h.text(s.text);
                h.words(pair(s.size.value_or(0), s.size ? 1 : 0),
                        (s.font ? Hasher::font(*s.font) | 1 << 16 : 0) |
                            std::uint64_t(s.underline) << 17 |
                            std::uint64_t(s.strikethrough) << 18);
                h.color(s.color);
            }
            return;
        }
        case Kind::Container:
            return h.words(h.function(n.get<ContainerProps>().style), 3);
        case Kind::Button: {
            const auto& p = n.get<ButtonProps>();
            return h.words(h.function(p.style), h.message(p.on_press));
        }
        case Kind::MouseArea: {
            const auto& p = n.get<MouseAreaProps>();
            h.words(h.message(p.on_press), h.message(p.on_release));
            h.words(h.message(p.on_enter), h.message(p.on_exit));
            if (p.on_move) h.marks |= digest_mark::opaque;
            return;
        }
        case Kind::Rule: {
            const auto& p = n.get<RuleProps>();
            return h.words(h.function(p.style), p.horizontal ? 5 : 4);
        }
        case Kind::Svg: {
            const auto& p = n.get<SvgProps>();
            h.text(p.handle.resource);
            return h.words(h.function(p.style),
                           reinterpret_cast<std::uintptr_t>(p.handle.data.get()));
        }
        case Kind::Image:
            return h.words(reinterpret_cast<std::uintptr_t>(n.get<ImageProps>().image.get()), 6);
        case Kind::LazyColumn: {
            // The view's version stands for the rows; without one they cannot be compared.
            const auto& p = n.get<LazyColumnProps>();
            if (p.version == 0) h.marks |= digest_mark::opaque;
            return h.words(p.count, p.version);
        }
        default:
            // Message factories or widget state of their own.
            h.marks |= digest_mark::opaque;
            return;
    }
}

}  // namespace

std::uint64_t subtree_digest(const Node& n) {
    if (n.digest) return n.digest;
    Hasher h;
    hash_props(h, n);
    if (h.marks & digest_mark::opaque) return n.digest = h.value();  // unlike anything anyway
    const bool names = !n.key.empty() || !n.id.empty();
    // Most nodes keep the default spacing, padding and bounds: one bit stands for all of them.
    const Padding& pad = n.padding;
    const bool plain = pad.top == 0 && pad.right == 0 && pad.bottom == 0 && pad.left == 0 &&
                       n.spacing == 0 && n.max_width == unbounded && n.max_height == unbounded;
    h.words(std::uint64_t(n.kind) | std::uint64_t(n.align_x) << 8 | std::uint64_t(n.align_y) << 12 |
                std::uint64_t(n.width.kind()) << 16 | std::uint64_t(n.height.kind()) << 20 |
                std::uint64_t(n.clip) << 24 | std::uint64_t(names) << 25 |
                std::uint64_t(plain) << 26 | std::uint64_t(n.children.size()) << 32,
            pair(n.width.value(), n.height.value()));
    if (!plain) {
        h.words(pair(pad.top, pad.right), pair(pad.bottom, pad.left));
        h.words(pair(n.spacing, n.max_width), bits(n.max_height));
    }
    if (names) {
        h.text(n.key);
        h.text(n.id);
    }
    const auto take = [&h](const NodePtr& child) {
        const std::uint64_t d = subtree_digest(*child);
        h.marks |= d & (digest_mark::opaque | digest_mark::messages);
        return d;
    };
    const std::size_t count = n.children.size();
    std::size_t i = 0;
    for (; i + 1 < count; i += 2) h.words(take(n.children[i]), take(n.children[i + 1]));
    if (i < count) h.words(take(n.children[i]), 7);
    return n.digest = h.value();
}

}  // namespace varnolith::ui
