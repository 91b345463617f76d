#include "ui/same_subtree.hpp"

namespace varnolith::ui {
namespace {

bool same_text(const TextProps& a, const TextProps& b) {
    return a.content == b.content && a.size == b.size && a.line_height == b.line_height &&
           a.font == b.font && a.wrapping == b.wrapping && a.align == b.align &&
           a.color == b.color && same_function(a.style, b.style);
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

bool same_props(const Node& a, const Node& b) {
    switch (a.kind) {
        case Kind::Column:
        case Kind::Row:
        case Kind::Stack:
        case Kind::Space:
            return true;
        case Kind::Text:
            return same_text(a.get<TextProps>(), b.get<TextProps>());
        case Kind::RichText:
            return same_spans(a.get<RichTextProps>(), b.get<RichTextProps>());
        case Kind::Container:
            return same_function(a.get<ContainerProps>().style, b.get<ContainerProps>().style);
        case Kind::Rule:
            return a.get<RuleProps>().horizontal == b.get<RuleProps>().horizontal &&
                   same_function(a.get<RuleProps>().style, b.get<RuleProps>().style);
        case Kind::Svg:
            return a.get<SvgProps>().handle == b.get<SvgProps>().handle &&
                   same_function(a.get<SvgProps>().style, b.get<SvgProps>().style);
        case Kind::Image:
            return a.get<ImageProps>().image == b.get<ImageProps>().image;
        default:
            return false;  // holds messages, factories or widget state
    }
}

}  // namespace

bool same_subtree(const Node& a, const Node& b) {
    if (&a == &b) return true;
    if (a.kind != b.kind || a.width != b.width || a.height != b.height || a.padding != b.padding ||
        a.spacing != b.spacing || a.max_width != b.max_width || a.max_height != b.max_height ||
        a.align_x != b.align_x || a.align_y != b.align_y || a.clip != b.clip || a.key != b.key ||
        a.id != b.id || a.children.size() != b.children.size() || !same_props(a, b))
        return false;
    for (std::size_t i = 0; i < a.children.size(); ++i)
        if (!same_subtree(*a.children[i], *b.children[i])) return false;
    return true;
}

}  // namespace varnolith::ui
