#include "ui/qt/text_widget.hpp"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>

#include <cmath>

#include "ui/qt/fonts.hpp"
#include "ui/qt/paint.hpp"
#include "ui/qt/surface.hpp"
#include "ui/qt/text_line.hpp"

namespace varnolith::ui::qt {
namespace {

QString to_layout_text(std::string_view s) {
    QString text = QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);  // explicit line breaks are kept
    return text;
}

bool same_text(const TextProps& a, const TextProps& b) {
    return a.content == b.content && a.size == b.size && a.line_height == b.line_height &&
           a.font == b.font && a.wrapping == b.wrapping && a.align == b.align;
}

bool same_spans(const RichTextProps& a, const RichTextProps& b) {
    if (a.size != b.size || a.line_height != b.line_height || !(a.font == b.font) ||
        a.spans.size() != b.spans.size())
        return false;
    for (std::size_t i = 0; i < a.spans.size(); ++i) {
        const Span &x = a.spans[i], &y = b.spans[i];
        if (x.text != y.text || x.size != y.size || x.font != y.font ||
            x.underline != y.underline || x.strikethrough != y.strikethrough)
            return false;
    }
    return true;
}

}  // namespace

Color inherited_text_color(const NodeWidget& from, const Theme& theme) {
    for (const QWidget* w = from.parentWidget(); w; w = w->parentWidget()) {
        if (const QObject* owner = w->property("varnolith_owner").value<QObject*>())
            w = static_cast<const QWidget*>(owner);
        if (const auto* node = dynamic_cast<const NodeWidget*>(w))
            if (auto c = node->text_color()) return *c;
    }
    return theme.toolkit.text;
}

bool TextWidget::layout_changed(const Node& prev, const Node& next) const {
    if (next.kind == Kind::Text) return !same_text(prev.get<TextProps>(), next.get<TextProps>());
    return !same_spans(prev.get<RichTextProps>(), next.get<RichTextProps>());
}

void TextWidget::on_apply(const Node* prev) {
    if (!prev || layout_changed(*prev, *node_)) {
        build_layout();
        update();
        return;
    }
    if (kind() == Kind::Text) {
        const auto &a = prev->get<TextProps>(), &b = node_->get<TextProps>();
        if (a.color != b.color || bool(a.style) || bool(b.style)) update();
    } else {
        update();  // span colours may have changed
    }
}

void TextWidget::build_layout() {
    float size = 0, line_height = 0;
    bool wrap = true;
    if (kind() == Kind::Text) {
        const auto& p = node_->get<TextProps>();
        const QFont font = make_font(p.font, p.size);
        text_ = std::make_unique<QTextLayout>(to_layout_text(p.content), font);
        size = p.size, line_height = p.line_height, wrap = p.wrapping == Wrapping::Word;
        const QFontMetricsF metrics(font);
        ascent_ = metrics.ascent(), descent_ = metrics.descent();
    } else {
        const auto& p = node_->get<RichTextProps>();
        QString all;
        QList<QTextLayout::FormatRange> formats;
        const QFontMetricsF base(make_font(p.font, p.size));
        ascent_ = base.ascent(), descent_ = base.descent();
        for (const Span& s : p.spans) {
            QTextLayout::FormatRange range;
            range.start = static_cast<int>(all.size());
            all += to_layout_text(s.text);
            range.length = static_cast<int>(all.size()) - range.start;
            const QFont font = make_font(s.font.value_or(p.font), s.size.value_or(p.size));
            const QFontMetricsF metrics(font);
            ascent_ = std::max(ascent_, metrics.ascent());
            descent_ = std::max(descent_, metrics.descent());
            range.format.setFont(font);
            if (s.color) range.format.setForeground(to_qcolor(*s.color));
            range.format.setFontUnderline(s.underline);
            range.format.setFontStrikeOut(s.strikethrough);
            formats.push_back(range);
        }
        text_ = std::make_unique<QTextLayout>(all, make_font(p.font, p.size));
        text_->setFormats(formats);
        size = p.size, line_height = p.line_height;
    }
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    text_->setTextOption(option);
    text_->setCacheEnabled(true);
    line_px_ = size * line_height;
    wrap_width_ = -1;
}

Size TextWidget::measure(const layout::Limits& limits) {
    const float width = limits.max.width;
    if (width != wrap_width_) {
        text_->beginLayout();
        float widest = 0;
        int lines = 0;
        for (QTextLine line = text_->createLine(); line.isValid(); line = text_->createLine()) {
            if (width != unbounded)
                line.setLineWidth(width);
            else
                line.setNumColumns(1 << 24);
            // Each line sits in the middle of its own `line height` box, placed by the metrics
            // of its own fonts: a fallback font's taller ones would push the baseline down.
            const qreal ascent = std::min(line.ascent(), ascent_);
            const qreal descent = std::min(line.descent(), descent_);
            const qreal baseline = centred_baseline(ascent, descent, lines * line_px_, line_px_);
            line.setPosition(QPointF(0, baseline - line.ascent()));
            widest = std::max(widest, static_cast<float>(line.naturalTextWidth()));
            ++lines;
        }
        text_->endLayout();
        natural_ = {std::ceil(widest), std::max(1, lines) * line_px_};
        wrap_width_ = width;
    }
    return layout::leaf(limits, node_->width, node_->height, natural_);
}

void TextWidget::paintEvent(QPaintEvent*) {
    if (!text_) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(to_qcolor(resolve_color()));
    const Alignment align = kind() == Kind::Text ? node_->get<TextProps>().align : Alignment::Start;
    // Lines were broken at the width given; align each inside the widget's own width.
    for (int i = 0; i < text_->lineCount(); ++i) {
        QTextLine line = text_->lineAt(i);
        line.draw(&painter, QPointF(layout::align_offset(align, float(width()),
                                                         float(line.naturalTextWidth())),
                                    0));
    }
}

Color TextWidget::resolve_color() const {
    if (kind() == Kind::Text) {
        const auto& p = node_->get<TextProps>();
        if (p.color) return *p.color;
        if (p.style)
            if (auto c = (*p.style)(surface_.theme()).color) return *c;
    }
    return inherited_text_color(*this, surface_.theme());
}

}  // namespace varnolith::ui::qt
