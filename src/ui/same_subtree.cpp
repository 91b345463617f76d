/*
 * Decides whether two trees are equal by the cheapest test that settles it: address, then digest,
 * then messages. Different digests or an opaque mark end it with a no; the trees are walked only
 * if the digest says they hold messages, and branches without any are skipped. Debug builds follow
 * each yes with a full comparison of fields, which shows when two unequal trees share a digest.
 */
#include "ui/same_subtree.hpp"

#include <cassert>

#include "ui/digest.hpp"

namespace varnolith::ui {
namespace {

// With equal digests the two subtrees have the same shape: what is left are their messages.
bool same_messages(const Node& a, const Node& b) {
    // Reading a's mark is enough, as callers come here only after the digests of the whole trees
    // matched. A node shared by both trees needs no walk.
    if (&a == &b || !(subtree_digest(a) & digest_mark::messages)) return true;
    if (a.kind == Kind::Button &&
        !a.get<ButtonProps>().on_press.same_as(b.get<ButtonProps>().on_press))
        return false;
    if (a.kind == Kind::MouseArea) {
        const auto &x = a.get<MouseAreaProps>(), &y = b.get<MouseAreaProps>();
        if (!x.on_press.same_as(y.on_press) || !x.on_release.same_as(y.on_release) ||
            !x.on_enter.same_as(y.on_enter) || !x.on_exit.same_as(y.on_exit))
            return false;
    }
    // Equal digests already imply equal counts; this keeps the indexing below within b should two
    // digests collide.
    if (a.children.size() != b.children.size()) return false;
    for (std::size_t i = 0; i < a.children.size(); ++i)
        if (!same_messages(*a.children[i], *b.children[i])) return false;
    return true;
}

#ifndef NDEBUG
// Field by field, to check in debug builds that equal digests stand for equal subtrees.
bool same_float(float a, float b) { return a == b || (a != a && b != b); }

// same_float lets two NaN sizes match, where == would call a text different from its own copy.
bool same_text(const TextProps& a, const TextProps& b) {
    return a.content == b.content && same_float(a.size, b.size) &&
           same_float(a.line_height, b.line_height) && a.font == b.font &&
           a.wrapping == b.wrapping && a.align == b.align && a.color == b.color &&
           same_function(a.style, b.style);
}

bool same_spans(const RichTextProps& a, const RichTextProps& b) {
    if (a.size != b.size || a.line_height != b.line_height || !(a.font == b.font) ||
        a.spans.size() != b.spans.size())
        return false;
    for (std::size_t i = 0; i < a.spans.size(); ++i) {
        const Span &x = a.spans[i], &y = b.spans[i];
        if (x.text != y.text || x.size != y.size || x.color != y.color || x.font != y.font ||
            x.underline != y.underline || x.strikethrough != y.strikethrough)
            return false;
    }
    return true;
}

// Reads b with the props type of a's kind, so the kinds must have been compared before, as
// exactly_same does.
bool same_props(const Node& a, const Node& b) {
    switch (a.kind) {
        case Kind::Column:
        case Kind::Row:
        case Kind::WrappingRow:
        case Kind::Stack:
        case Kind::Space:
            return true;
        case Kind::Text:
            return same_text(a.get<TextProps>(), b.get<TextProps>());
        case Kind::RichText:
            return same_spans(a.get<RichTextProps>(), b.get<RichTextProps>());
        case Kind::Container:
            return same_function(a.get<ContainerProps>().style, b.get<ContainerProps>().style);
        case Kind::Button:
            return same_function(a.get<ButtonProps>().style, b.get<ButtonProps>().style) &&
                   a.get<ButtonProps>().on_press.same_as(b.get<ButtonProps>().on_press);
        case Kind::MouseArea: {
            const auto &x = a.get<MouseAreaProps>(), &y = b.get<MouseAreaProps>();
            // A move handler on either side means different, since the two functions are not
            // compared.
            return !x.on_move && !y.on_move && x.on_press.same_as(y.on_press) &&
                   x.on_release.same_as(y.on_release) && x.on_enter.same_as(y.on_enter) &&
                   x.on_exit.same_as(y.on_exit);
        }
        case Kind::Rule:
            return a.get<RuleProps>().horizontal == b.get<RuleProps>().horizontal &&
                   same_function(a.get<RuleProps>().style, b.get<RuleProps>().style);
        case Kind::Svg:
            return a.get<SvgProps>().handle == b.get<SvgProps>().handle &&
                   same_function(a.get<SvgProps>().style, b.get<SvgProps>().style);
        case Kind::Image:
            return a.get<ImageProps>().image == b.get<ImageProps>().image;
        // Kinds without a comparison here never count as same. Two separate nodes of such a kind
        // must therefore be kept from a yes by their digest, or the assert in same_subtree fails.
        default:
            return false;
    }
}

bool exactly_same(const Node& a, const Node& b) {
    if (&a == &b) return true;
    // The order matters: kind comes before same_props, and the number of children before the loop
    // that indexes both lists.
    if (a.kind != b.kind || a.width != b.width || a.height != b.height || a.padding != b.padding ||
        !same_float(a.spacing, b.spacing) || !same_float(a.max_width, b.max_width) ||
        !same_float(a.max_height, b.max_height) || a.align_x != b.align_x ||
        a.align_y != b.align_y || a.clip != b.clip || a.key != b.key || a.id != b.id ||
        a.children.size() != b.children.size() || !same_props(a, b))
        return false;
    for (std::size_t i = 0; i < a.children.size(); ++i)
        if (!exactly_same(*a.children[i], *b.children[i])) return false;
    return true;
}
#endif

}  // namespace

bool same_subtree(const Node& a, const Node& b) {
    if (&a == &b) return true;
    const std::uint64_t digest = subtree_digest(a);
    // The opaque mark overrules equal digests: it stands for content that cannot be compared.
    if (digest != subtree_digest(b) || (digest & digest_mark::opaque)) return false;
    const bool same = !(digest & digest_mark::messages) || same_messages(a, b);
    // Checks a yes only. A needless no is harmless to correctness, as the caller just treats the
    // trees as different.
    assert(!same || exactly_same(a, b));
    return same;
}

}  // namespace varnolith::ui
